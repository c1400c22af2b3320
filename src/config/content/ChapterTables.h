// The stages of a run: the chapters, the enemies on each stretch of their track, and the ground they lie on.
#pragma once

#include "config/Enums.h"
#include "config/table/RowIndexes.h"
#include "config/table/Table.h"

#include <optional>
#include <queue>

namespace config {

struct ChapterConfig : ConfigRowBase {
    VORLEK_COLUMNS(ChapterConfig, (int, Id), (std::string, ChapterName), (int, TerrainId), (int, MoneyThreshold),
                   (int, Item1), (int, ItemAmount1), (int, Item2), (int, ItemAmount2), (int, Item3), (int, ItemAmount3),
                   (int, Item4), (int, ItemAmount4), (int, Item5), (int, ItemAmount5), (int, Item6), (int, ItemAmount6),
                   (int, Item7), (int, ItemAmount7), (int, Item8), (int, ItemAmount8), (int, IdleItem1),
                   (int, IdleAmount1), (int, IdleItem2), (int, IdleAmount2), (int, IdleItem3), (int, IdleAmount3));
};

// Needs at least one row.
class TbChapter : public Table<ChapterConfig> {
public:
    explicit TbChapter(ConfigByteBuffer& buffer);

    const ChapterConfig& MaxChapterConfig() const { return *m_maxChapterConfig; }
    const ChapterConfig& GetChapterConfigById(int id) const { return Get(id); }
    // The idle amount number `index` (1 to 3) of a chapter; 0 for any other index.
    int GetIdleAmoutsByChapter(int id, int index) const;
    RewardList GetIdleAwards(const ChapterConfig& config) const;

private:
    const ChapterConfig* m_maxChapterConfig = nullptr;
};

// One stretch of a chapter's track. It starts where the chapter's previous row ends.
struct ChapterSpawnConfig : ConfigRowBase {
    VORLEK_COLUMNS(ChapterSpawnConfig, (int, Id), (int, ChpaterId), (int, RangeStart), (int, RangeEnd),
                   (EnemyStatus, Status), (int, SpecialEnemyId), (int, Density), (int, EnemyId1), (int, Weight1),
                   (int, EnemyId2), (int, Weight2), (int, EnemyId3), (int, Weight3), (int, EnemyId4), (int, Weight4));

    WeightList WeightTuple;
    int TotalWeight = 0;

    int WeightCount() const { return static_cast<int>(WeightTuple.size()); }
    void PostInit() override;
};

class TbChapterSpawn : public Table<ChapterSpawnConfig> {
public:
    explicit TbChapterSpawn(ConfigByteBuffer& buffer);

    std::optional<std::queue<const ChapterSpawnConfig*>> GetSpawnRangeQueue(int chapter) const;
    // The length of the chapter's run in meters; 0 when it has no ranges.
    int GetSpawnDistance(int chapter) const;

private:
    RowGroups<int, ChapterSpawnConfig> m_spawnDict;
};

struct TerrainConfig : ConfigRowBase {
    VORLEK_COLUMNS(TerrainConfig, (int, Id), (std::string, Name), (std::string, MainTerrainIcon),
                   (std::string, MainShadowIcon), (std::string, RandomTerrainIcon1), (std::string, RandomShadowIcon1),
                   (std::string, RandomTerrainIcon2), (std::string, RandomShadowIcon2),
                   (std::string, RandomTerrainIcon3), (std::string, RandomShadowIcon3),
                   (std::string, RandomTerrainIcon4), (std::string, RandomShadowIcon4),
                   (std::string, RandomTerrainIcon5), (std::string, RandomShadowIcon5));

    std::vector<std::pair<std::string, std::string>> RandomList; // (tile, shadow)

    // One of RandomList; two empty names when there is none.
    void GetRandomIcon(std::string& terrainIcon, std::string& shadowIcon) const;
    void PostInit() override;
};

class TbTerrain : public Table<TerrainConfig> {
public:
    using Table::Table;
};

} // namespace config
