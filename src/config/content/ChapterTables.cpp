/*
 * Finds the last chapter, the idle rewards, the stretches of a chapter's track and a random look
 * for the ground. The rows gather their numbered columns in PostInit, while the table constructors
 * pick or group whole rows. The spawn lookups use a chapter's rows in the order they are grouped,
 * so those rows have to follow the track.
 */
#include "config/content/ChapterTables.h"

#include "base/Log.h"
#include "base/Random.h"
#include "config/ConfigUtil.h"
#include "config/table/RowQueries.h"

namespace config {

// The base class is built first, so DataList is already filled when the member is set.
TbChapter::TbChapter(ConfigByteBuffer& buffer) : Table(buffer), m_maxChapterConfig(RowWithMax(DataList(), &Row::Id)) {
    // MaxChapterConfig dereferences this pointer without a test, so an empty table has to fail
    // here.
    if (!m_maxChapterConfig) throw RowException("Sequence contains no elements", 0, "Id");
    base::LogLine(base::LogLevel::Debug, "TbChapter:MaxChapterConfig.ID:" + std::to_string(m_maxChapterConfig->Id));
}

int TbChapter::GetIdleAmoutsByChapter(int id, int index) const {
    const ChapterConfig& chapter = Get(id);
    switch (index) {
    case 1: return chapter.IdleAmount1;
    case 2: return chapter.IdleAmount2;
    case 3: return chapter.IdleAmount3;
    default: return 0;
    }
}

RewardList TbChapter::GetIdleAwards(const ChapterConfig& config) const {
    return ConfigUtil::Get<int, int>(config, PropertyName::IdleItem, PropertyName::IdleAmount);
}

void ChapterSpawnConfig::PostInit() {
    // The same call sets TotalWeight, which belongs with this list.
    WeightTuple = ConfigUtil::GetWeight(*this, PropertyName::EnemyId, PropertyName::Weight, TotalWeight);
}

TbChapterSpawn::TbChapterSpawn(ConfigByteBuffer& buffer) : Table(buffer) {
    GroupBy(m_spawnDict, DataList(), &Row::ChpaterId);
}

std::optional<std::queue<const ChapterSpawnConfig*>> TbChapterSpawn::GetSpawnRangeQueue(int chapter) const {
    const auto* ranges = base::Find(m_spawnDict, chapter);
    // An unknown chapter gives no queue at all, not an empty one.
    if (!ranges) return std::nullopt;
    // The queue is a copy, so the caller can pop stretches without changing the table.
    return std::queue(std::deque(ranges->begin(), ranges->end()));
}

int TbChapterSpawn::GetSpawnDistance(int chapter) const {
    const auto* ranges = base::Find(m_spawnDict, chapter);
    // A group exists only once it has a row, so back is valid. Stretches that end at 100, 250 and
    // 400 give 400.
    return ranges ? ranges->back()->RangeEnd : 0;
}

void TerrainConfig::PostInit() {
    RandomList = ConfigUtil::Get<std::string, std::string>(*this, PropertyName::RandomTerrainIcon,
                                                           PropertyName::RandomShadowIcon);
}

void TerrainConfig::GetRandomIcon(std::string& terrainIcon, std::string& shadowIcon) const {
    // Cleared first, so that an empty RandomList does not leave the caller's old names in place.
    terrainIcon = shadowIcon = "";
    if (!RandomList.empty())
        std::tie(terrainIcon, shadowIcon) = RandomList[base::Rng().Range(0, static_cast<int>(RandomList.size()))];
}

} // namespace config
