/*
 * Gives access to chapter boxes, chapter challenges, ranking targets and handbook entries by the
 * number that callers know them by. The constructors build one grouping for each table, and the
 * lookups answer null or no value for a number without rows, so callers must check before use.
 */
#include "config/content/ProgressTables.h"

#include "config/ConfigUtil.h"
#include "config/table/RowQueries.h"

namespace config {

TbChapterBox::TbChapterBox(ConfigByteBuffer& buffer) : Table(buffer) {
    GroupBy(m_chapterBoxDic, DataList(), &Row::Chapter);
    // Fixes the order that GetChapterBox and GetChapterBoxId pass on.
    SortGroupsBy(m_chapterBoxDic, &Row::BoxId);
}

const RowList<ChapterBoxConfig>* TbChapterBox::GetChapterBox(int chapter) const {
    return base::Find(m_chapterBoxDic, chapter);
}

std::optional<std::vector<int>> TbChapterBox::GetChapterBoxId(int chapter) const {
    const auto* boxes = GetChapterBox(chapter);
    if (!boxes) return std::nullopt;
    std::vector<int> ids;
    // Collects the row's Id, although the order comes from BoxId.
    for (const Row* box : *boxes)
        ids.push_back(box->Id);
    return ids;
}

void ChapterChallengeConfig::PostInit() {
    MonsterBuffs = ConfigUtil::Get<int>(*this, PropertyName::MonsterBuff);
    // Pairs each item with its amount, so the two columns have to line up.
    ItemList = ConfigUtil::Get<int, int>(*this, PropertyName::Item, PropertyName::ItemAmount);
}

TbChapterChallenge::TbChapterChallenge(ConfigByteBuffer& buffer) : Table(buffer) {
    // A second row for the same chapter and difficulty is dropped without an error, because
    // emplace keeps the first.
    for (const Row* row : DataList())
        ChapterAndDifDic[row->Chapter].emplace(row->Difficulty, row);
}

const ChapterChallengeConfig* TbChapterChallenge::GetChapterAndDif(int chapter, int dif) const {
    const auto found = ChapterAndDifDic.find(chapter);
    // Uses find because operator[] would add an empty chapter and is not available on a const map.
    return found == ChapterAndDifDic.end() ? nullptr : base::ValueOr(found->second, dif);
}

std::optional<RowList<ChapterChallengeConfig>> TbChapterChallenge::GetChapter(int chapter) const {
    const auto found = ChapterAndDifDic.find(chapter);
    // An unknown chapter gives no value instead of an empty list.
    if (found == ChapterAndDifDic.end()) return std::nullopt;
    RowList<Row> challenges;
    for (const auto& [difficulty, row] : found->second)
        challenges.push_back(row);
    return challenges;
}

TbRankTarget::TbRankTarget(ConfigByteBuffer& buffer) : Table(buffer) {
    GroupBy(m_rankTypeDic, DataList(), &Row::RankId);
}

const RowList<RankTargetConfig>* TbRankTarget::GetConfigListByType(int rankType) const {
    return base::Find(m_rankTypeDic, rankType);
}

RewardList TbRankTarget::GetAwardList(const RankTargetConfig& config) const {
    // Reads only the row passed in, not the groups of this table.
    return ConfigUtil::GetRewards(config);
}

TbHandbook::TbHandbook(ConfigByteBuffer& buffer) : Table(buffer) {
    GroupBy(m_enemyTypeDic, DataList(), &Row::Type);
}

const RowList<HandbookConfig>* TbHandbook::GetListByEnemyType(int type) const {
    return base::Find(m_enemyTypeDic, type);
}

} // namespace config
