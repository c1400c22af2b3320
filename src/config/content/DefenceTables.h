// The stages and enemy waves of the tower-defence mode.
#pragma once

#include "config/Enums.h"
#include "config/table/RowIndexes.h"
#include "config/table/Table.h"

namespace config {

struct TDChapterConfig : ConfigRowBase {
    VORLEK_COLUMNS(TDChapterConfig, (int, Id), (int, TdChpaterId), (int, TerrainId), (int, StrategyId), (int, EnemyId1),
                   (int, EnemyId2), (int, EnemyId3), (int, EnemyId4));

    std::vector<int> EnemyIdList; // zeros kept, so that slot N is entry N - 1

    void PostInit() override;
};

class TbTDChapter : public Table<TDChapterConfig> {
public:
    using Table::Table;
};

struct WaveSpawnStrategyConfig : ConfigRowBase {
    VORLEK_COLUMNS(WaveSpawnStrategyConfig, (int, Id), (int, StrategyId), (int, Wave), (float, StartTime),
                   (float, Interval), (EnemyStatus, Status), (int, EnemyIndex), (int, EnemyAmount));
};

class TbWaveSpawnStrategy : public Table<WaveSpawnStrategyConfig> {
public:
    // The most enemies that one step of a wave sends, each of which is made as the stage is set up: eight times the
    // content's most, 8. A row that asks for more is refused, naming it.
    static constexpr int kMostEnemies = 64;

    explicit TbWaveSpawnStrategy(ConfigByteBuffer& buffer);

    base::OrderedMap<int, RowGroups<int, WaveSpawnStrategyConfig>> IdWaveDict; // strategy, then wave
};

} // namespace config
