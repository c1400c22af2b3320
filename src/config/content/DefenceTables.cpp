#include "config/content/DefenceTables.h"

#include "config/ConfigUtil.h"

namespace config {

void TDChapterConfig::PostInit() {
    EnemyIdList = ConfigUtil::GetEvenDefault<int>(*this, PropertyName::EnemyId);
}

TbWaveSpawnStrategy::TbWaveSpawnStrategy(ConfigByteBuffer& buffer) : Table(buffer) {
    for (const Row* row : DataList())
        IdWaveDict[row->StrategyId][row->Wave].push_back(row);
}

} // namespace config
