// Rewards for progress: chapter boxes, chapter challenges, rank milestones and the enemy handbook.
#pragma once

#include "config/table/RowIndexes.h"
#include "config/table/Table.h"

#include <optional>

namespace config {

// Carries three reward slots, each an item column paired with the amount column of the same
// number.
struct ChapterBoxConfig : ConfigRowBase {
    VORLEK_COLUMNS(ChapterBoxConfig, (int, Id), (int, Chapter), (int, BoxId), (int, Requirement), (int, Item1),
                   (int, ItemAmount1), (int, Item2), (int, ItemAmount2), (int, Item3), (int, ItemAmount3));
};

class TbChapterBox : public Table<ChapterBoxConfig> {
public:
    explicit TbChapterBox(ConfigByteBuffer& buffer);

    // By ascending BoxId; null when the chapter has none.
    const RowList<ChapterBoxConfig>* GetChapterBox(int chapter) const;
    // Hands out a list of its own inside an optional, so a caller must test the optional before
    // reading the ids.
    std::optional<std::vector<int>> GetChapterBoxId(int chapter) const;

private:
    // Serves lookups by chapter, so the key is neither Id nor BoxId.
    RowGroups<int, ChapterBoxConfig> m_chapterBoxDic;
};

struct ChapterChallengeConfig : ConfigRowBase {
    VORLEK_COLUMNS(ChapterChallengeConfig, (int, Id), (int, Chapter), (int, ChapterRequirement), (int, PreId),
                   (int, Difficulty), (std::string, Icon), (std::string, IconBg), (int, MonsterBuff1),
                   (int, MonsterBuff2), (int, Item1), (int, ItemAmount1), (int, Item2), (int, ItemAmount2),
                   (int, Item3), (int, ItemAmount3));

    // Not a column, and neither is ItemList: MonsterBuff1, MonsterBuff2 and the numbered item
    // columns hold the raw values.
    std::vector<int> MonsterBuffs;
    RewardList ItemList;

    void PostInit() override;
};

class TbChapterChallenge : public Table<ChapterChallengeConfig> {
public:
    explicit TbChapterChallenge(ConfigByteBuffer& buffer);

    // Needs both keys, because ChapterAndDifDic keeps a single row pointer for each pair of
    // chapter and difficulty.
    const ChapterChallengeConfig* GetChapterAndDif(int chapter, int dif) const;
    // The list is returned by value, so sorting or trimming it leaves the table alone; the rows it
    // points to are still shared.
    std::optional<RowList<ChapterChallengeConfig>> GetChapter(int chapter) const;

    // Chapter, then difficulty, both in order of first appearance: the order the challenge screen shows.
    base::OrderedMap<int, base::OrderedMap<int, const ChapterChallengeConfig*>> ChapterAndDifDic;
};

struct RankTargetConfig : ConfigRowBase {
    // RankType is text, whereas GetConfigListByType and its index take an int, so the column
    // cannot be passed to that lookup as it stands.
    VORLEK_COLUMNS(RankTargetConfig, (int, Id), (int, RankId), (std::string, RankType), (std::string, Describe),
                   (int, Requirement), (int, RequirementSecondary), (int, ItemId1), (int, Amount1));
};

class TbRankTarget : public Table<RankTargetConfig> {
public:
    explicit TbRankTarget(ConfigByteBuffer& buffer);

    const RowList<RankTargetConfig>* GetConfigListByType(int rankType) const;
    // Works from the row passed in, which has a single pair of item and amount.
    RewardList GetAwardList(const RankTargetConfig& config) const;

private:
    RowGroups<int, RankTargetConfig> m_rankTypeDic;
};

struct HandbookConfig : ConfigRowBase {
    VORLEK_COLUMNS(HandbookConfig, (int, Id), (int, Type), (std::string, Icon), (std::string, UnlockType),
                   (int, UnlockValue), (int, TaskId), (std::string, Name), (std::string, Describe));
};

class TbHandbook : public Table<HandbookConfig> {
public:
    explicit TbHandbook(ConfigByteBuffer& buffer);

    const RowList<HandbookConfig>* GetListByEnemyType(int type) const;

private:
    // Several entries can share a Type, so each key holds a list of rows.
    RowGroups<int, HandbookConfig> m_enemyTypeDic;
};

} // namespace config
