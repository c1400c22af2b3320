/*
 * Between Enable and Disable, an enemy's death raises one of three kill counters in the run's
 * data, picked by the status that the event carries. Both calls name the same handler, since
 * Disable removes the subscription by it.
 */
#include "battle/rules/flow/BattleStatisticsManager.h"

#include "battle/rules/data/BattleRoleData.h"
#include "battle/rules/events/BattleEvents.h"
#include "config/ConfigUtil.h"
#include "startup/launch/GameEntry.h"

namespace battle::BattleStatisticsManager {

void Enable() {
    startup::GameEntry::Event()->Subscribe<EnemyDieStatisticsEvent>(&OnEnemyDie);
}

void Disable() {
    startup::GameEntry::Event()->Unsubscribe<EnemyDieStatisticsEvent>(&OnEnemyDie);
}

void OnEnemyDie(const EnemyDieStatisticsEvent& event) {
    switch (config::ConfigUtil::ToEnum<config::EnemyStatus>(event.EnemyType)) {
    case config::EnemyStatus::Normal: ++RoleData().KillEnemy; break;
    case config::EnemyStatus::Boss: ++RoleData().KillBoss; break;
    case config::EnemyStatus::Warden: ++RoleData().KillWarden; break;
    }
}

} // namespace battle::BattleStatisticsManager
