/*
 * Expands a chapter's wave steps into single enemies with their own times, then puts them in
 * order. The result replaces whatever the caller's list held.
 */
#include "battle/rules/generation/TDMapGenerator.h"

#include "battle/rules/data/BattleRoleData.h"
#include "config/content/DefenceTables.h"
#include "config/loading/GameTables.h"

#include <algorithm>

namespace battle {

using config::Tb;

void TDMapGenerator::Create(int tdId, std::vector<TDSpawnEnemy>& resultList) {
    resultList.clear();
    const config::TDChapterConfig* chapter = Tb().TbTDChapter->GetOrDefault(tdId);
    const auto* waves = chapter ? base::Find(Tb().TbWaveSpawnStrategy->IdWaveDict, chapter->StrategyId) : nullptr;
    if (!waves) return;
    for (const auto& [wave, steps] : *waves)
        for (const config::WaveSpawnStrategyConfig* step : steps) {
            // EnemyIndex counts from 1, and a step that points outside the chapter's enemies is
            // skipped. A start of 2 with interval 0.5 and amount 3 gives times 2, 2.5 and 3.
            if (step->EnemyIndex < 1 || step->EnemyIndex > std::ssize(chapter->EnemyIdList)) continue;
            for (int i = 0; i < step->EnemyAmount; ++i)
                resultList.push_back({wave, step->StartTime + step->Interval * static_cast<float>(i),
                                      chapter->EnemyIdList[step->EnemyIndex - 1], step->Status});
        }
    // Steps of one wave can overlap in time, so they are merged here. Being stable, the sort keeps
    // enemies with equal times in step order.
    std::ranges::stable_sort(resultList, {},
                             [](const TDSpawnEnemy& enemy) { return std::pair(enemy.Wave, enemy.Time); });
}

} // namespace battle
