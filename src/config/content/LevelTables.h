// Player levels and the talent tree that they open.
#pragma once

#include "config/table/RowIndexes.h"
#include "config/table/Table.h"

namespace config {

struct LevelConfig : ConfigRowBase {
    VORLEK_COLUMNS(LevelConfig, (int, Id), (int, Level), (int, ExpRequire), (int, ItemId1), (int, Amount1),
                   (int, ItemId2), (int, Amount2));
};

// Needs at least one row.
class TbLevel : public Table<LevelConfig, &LevelConfig::Level> {
public:
    explicit TbLevel(ConfigByteBuffer& buffer);

    int MaxLevel = 0;
};

// TalentType 1 is the left tree, 2 the big talents beside it.
struct TalentConfig : ConfigRowBase {
    VORLEK_COLUMNS(TalentConfig, (int, Id), (int, PreId), (int, TalentType), (std::string, TalentIcon),
                   (int, RequireLevel), (int, CostItem), (int, CostAmount), (std::string, Attribute), (float, Amount),
                   (std::string, Describe1), (std::string, Describe2), (std::string, Describe3));

    const TalentConfig* nextTalentConfig = nullptr;
    const TalentConfig* preTalentConfig = nullptr;
};

class TbTalent : public Table<TalentConfig> {
public:
    explicit TbTalent(ConfigByteBuffer& buffer);

    const RowList<TalentConfig>* GetByTalentType(int talentType) const;
    const std::vector<RowList<TalentConfig>>& GetLeftTalentListData() const { return TalentLeftListData; }
    // The first big talent of each RequireLevel.
    base::OrderedMap<int, const TalentConfig*> GetRightTalentData() const;
    const TalentConfig* GetNextBigTalent(int level) const;
    const TalentConfig* GetByTalentTypeAndLevel(int talentType, int level) const;

    std::vector<RowList<TalentConfig>> TalentLeftListData; // the left tree, one group for each RequireLevel

private:
    RowGroups<int, TalentConfig> m_talentConfigTypeDic;
};

} // namespace config
