/*
 * Gathers the numbered attribute columns of enemies and behaviours, and the behaviours' weighted
 * drops, into containers.
 */
#include "config/content/EnemyTables.h"

#include "config/ConfigUtil.h"

namespace config {

void EnemyConfig::PostInit() {
    AttributeDict = GatherAttributes(*this);
}

void EnemyLogicConfig::PostInit() {
    WeightTuple = ConfigUtil::GetWeight(*this, PropertyName::BattleItemId, PropertyName::BattleItemWeight, TotalWeight);
    AttributeDict = GatherAttributes(*this);
}

} // namespace config
