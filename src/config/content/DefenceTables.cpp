/*
 * Lists the enemy slots of a stage and groups the wave steps by strategy and then by wave.
 */
#include "config/content/DefenceTables.h"

#include "config/ConfigUtil.h"

#include <fmt/format.h>

namespace config {

void TDChapterConfig::PostInit() {
    EnemyIdList = ConfigUtil::GetEvenDefault<int>(*this, PropertyName::EnemyId);
}

TbWaveSpawnStrategy::TbWaveSpawnStrategy(ConfigByteBuffer& buffer) : Table(buffer) {
    for (const Row* row : DataList()) {
        // A step of 64 enemies passes and one of 65 throws, which leaves the whole table unbuilt.
        if (row->EnemyAmount > kMostEnemies)
            throw RowException(fmt::format("{} enemies, more than the {} that a step of a wave may send",
                                           row->EnemyAmount, kMostEnemies),
                               IndexOf(*row), "EnemyAmount");
        // Missing strategies and waves are created on the way, and steps keep their table order.
        IdWaveDict[row->StrategyId][row->Wave].push_back(row);
    }
}

} // namespace config
