// Counts the kills of a fight into the run's data.
#pragma once

namespace battle {

struct EnemyDieStatisticsEvent;

namespace BattleStatisticsManager {
void Enable();
void Disable();
void OnEnemyDie(const EnemyDieStatisticsEvent& event);
} // namespace BattleStatisticsManager

} // namespace battle
