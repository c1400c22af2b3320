// The templates that battles spawn by id, the buffs put on characters, and the pickups on the track.
#pragma once

#include "config/Enums.h"
#include "config/table/AttributeMap.h"
#include "config/table/Table.h"

namespace config {

struct EntityConfig : ConfigRowBase {
    VORLEK_COLUMNS(EntityConfig, (int, Id), (std::string, AssetName), (float, LifeTime));
};

class TbEntity : public Table<EntityConfig> {
public:
    using Table::Table;
};

// Duration and EffectInterval are milliseconds; a Duration of 0 or less is permanent.
struct BuffConfig : ConfigRowBase {
    VORLEK_COLUMNS(BuffConfig, (int, Id), (std::string, Name), (std::string, Icon), (std::string, Describe),
                   (int, EffectEntityId), (int, BuffLogicType), (int, Duration), (int, EffectInterval),
                   (bool, IsEffectImmediate), (std::string, AttributeName1), (float, AttributeValue1),
                   (std::string, AttributeName2), (float, AttributeValue2));

    AttributeMap AttributeDict;

    void PostInit() override;
};

class TbBuff : public Table<BuffConfig> {
public:
    using Table::Table;
};

struct BattleItemConfig : ConfigRowBase {
    VORLEK_COLUMNS(BattleItemConfig, (int, Id), (std::string, Name), (BattleItemType, ItemType), (int, EntityId),
                   (BattleItemEffectType, EffectType), (float, EffectValue), (int, EffectValueMin),
                   (int, EffectValueMax));
};

class TbBattleItem : public Table<BattleItemConfig> {
public:
    using Table::Table;
};

} // namespace config
