// Enemies and the behaviours they share. An enemy starts with the sum of both rows' attributes.
#pragma once

#include "config/Enums.h"
#include "config/table/AttributeMap.h"
#include "config/table/Table.h"

namespace config {

// One enemy with the attributes of its own. LogicId leads to the behaviour row, which other
// enemies may use too.
struct EnemyConfig : ConfigRowBase {
    VORLEK_COLUMNS(EnemyConfig, (int, Id), (int, Chapter), (int, LogicId), (std::string, Name),
                   (std::string, AttributeName1), (float, AttributeValue1), (std::string, AttributeName2),
                   (float, AttributeValue2), (std::string, AttributeName3), (float, AttributeValue3),
                   (std::string, AttributeName4), (float, AttributeValue4), (std::string, AttributeName5),
                   (float, AttributeValue5));

    // Holds this row's share only; the behaviour's attributes have to be added to get the starting
    // values.
    AttributeMap AttributeDict;

    // Reads the numbered columns, so they have to be filled before it runs.
    void PostInit() override;
};

class TbEnemy : public Table<EnemyConfig> {
public:
    using Table::Table;
};

// A change to one of these rows reaches each enemy whose LogicId names it.
struct EnemyLogicConfig : ConfigRowBase {
    // Each BattleItemId goes with the BattleItemWeight of the same number, 1 to 4, and each
    // AttributeName with its AttributeValue, 1 and 2.
    VORLEK_COLUMNS(EnemyLogicConfig, (int, Id), (std::string, Name), (int, EntityId), (float, MoveSpeed),
                   (EnemyActiveBehaviourType, ActiveBehaviorType), (bool, StartCooldown), (int, HorizontalRange),
                   (float, VerticalRange), (float, PrecastTime), (float, AttackInterval),
                   (EnemyHurtBehaviourType, HurtHehaviorType), (int, ChestSilverCoin), (int, BulletId),
                   (float, BulletSpeed), (int, AttackEffectId), (EffectPosition, AttackEffectPostion),
                   (int, AttackWaringId), (float, DropBattleItemRatio), (int, BattleItemId1), (int, BattleItemWeight1),
                   (int, BattleItemId2), (int, BattleItemWeight2), (int, BattleItemId3), (int, BattleItemWeight3),
                   (int, BattleItemId4), (int, BattleItemWeight4), (std::string, AttributeName1),
                   (float, AttributeValue1), (std::string, AttributeName2), (float, AttributeValue2));

    WeightList WeightTuple; // the battle items it may drop
    // Set by the same call that fills WeightTuple, so the two have to change together.
    int TotalWeight = 0;
    // Kept apart from the map in EnemyConfig; neither row's PostInit reads the other.
    AttributeMap AttributeDict;

    // 0 until PostInit has filled the list.
    int WeightCount() const { return static_cast<int>(WeightTuple.size()); }
    void PostInit() override;
};

class TbEnemyLogic : public Table<EnemyLogicConfig> {
public:
    using Table::Table;
};

} // namespace config
