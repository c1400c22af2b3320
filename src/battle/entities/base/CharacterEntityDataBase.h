// The health, attributes and buffs of the hero or an enemy, for one showing. The damage and buff rules work on it.
#pragma once

#include "battle/entities/base/CustomEntityDataBase.h"
#include "battle/rules/data/Writeable.h"
#include "config/table/AttributeMap.h"

namespace battle {

class BuffRuntimeData;

class CharacterEntityDataBase : public CustomEntityDataBase {
public:
    static std::shared_ptr<CharacterEntityDataBase> Create(std::string assetName);

    Writeable<int> MaxHealth;
    Writeable<int> CurHp;
    Writeable<int> Shield;
    config::AttributeMap AttrDict;
    std::vector<std::shared_ptr<BuffRuntimeData>> BuffList;
    config::AttributeMap OriginAttrDict; // Before buffs.
    base::OrderedMap<int, float> DamageReduceFixedOfTypes;
    base::OrderedMap<int, float> DamageReducePercentOfTypes;
    bool IsDie = false;

    int MaxShield() const { return MaxHealth.Value(); }
    // Full health, by the attribute "life".
    void ApplyDataFromAttrDict();

    void Clear() override;
};

} // namespace battle
