/*
 * Indexes the level-up and star-up steps of the heroes and works out from them which step comes
 * next and what status a hero has. The constructors fill the indexes once the base Table has its
 * rows, and the const methods only read them. Both status methods test for the maximum first and
 * look at the single steps afterwards. Neither table asks the other: the caller passes in the
 * hero's current level and star.
 */
#include "config/content/HeroTables.h"

#include "config/table/RowQueries.h"

namespace config {

TbHeroUpgrade::TbHeroUpgrade(ConfigByteBuffer& buffer) : Table(buffer) {
    GroupBy(m_heroConfigs, DataList(), &Row::HeroId);
    for (const Row* row : DataList()) {
        AddUnique(m_heroIdAndLvDic, {row->HeroId, row->CurrentLevel}, *row, "CurrentLevel");
        // Steps without a Line are left out here but stay in m_heroConfigs, so the two lists of a
        // hero can differ in length.
        if (!row->Line.empty()) m_levelUpLineDic[row->HeroId].push_back(row);
    }
}

const RowList<HeroUpgradeConfig>& TbHeroUpgrade::GetHeroUpgradeConfigs(int heroId) const {
    return GroupOrEmpty(m_heroConfigs, heroId);
}

const RowList<HeroUpgradeConfig>& TbHeroUpgrade::GetHeroUpgradeConfigLines(int heroId) const {
    return GroupOrEmpty(m_levelUpLineDic, heroId);
}

const HeroUpgradeConfig* TbHeroUpgrade::GetHeroUpgradeConfig(int heroId, int currentLevel) const {
    return base::ValueOr(m_heroIdAndLvDic, {heroId, currentLevel});
}

int TbHeroUpgrade::GetMaxLevel(int heroId) const {
    return MaxOf(GetHeroUpgradeConfigs(heroId), &Row::TargetLevel);
}

const HeroUpgradeConfig* TbHeroUpgrade::GetCanBreakConfig(int heroId, int currentLevel) const {
    const Row* step = GetHeroUpgradeConfig(heroId, currentLevel);
    // Nothing lies below level 0, so its step would otherwise count as the first of its
    // StarRequirement and act as a gate.
    if (!step || currentLevel == 0) return nullptr;
    // If the steps from levels 8 and 9 need star 1 and those from 10 and 11 need star 2, level 10
    // gives its step, while level 11 finds the one from 10 and gives null.
    const Row* earlier = FirstWhere(GetHeroUpgradeConfigs(heroId), [&](const Row& other) {
        return other.StarRequirement == step->StarRequirement && other.CurrentLevel < currentLevel;
    });
    return earlier ? nullptr : step;
}

TbHeroUpgrade::EUpgradeStatus TbHeroUpgrade::GetUpgradeStatus(int heroId, int currentLevel, int currentStar) const {
    // Has to come first: a level with no step of its own has no gate either and would come out as
    // CanUpdate.
    if (IsMaxLevel(heroId, currentLevel)) return EUpgradeStatus::Max;
    const Row* gate = GetCanBreakConfig(heroId, currentLevel);
    // With a gate of StarRequirement 2, star 1 gives CanBreak and star 2 gives CanUpdate.
    return gate && currentStar < gate->StarRequirement ? EUpgradeStatus::CanBreak : EUpgradeStatus::CanUpdate;
}

TbHeroBreak::TbHeroBreak(ConfigByteBuffer& buffer) : Table(buffer) {
    for (const Row* row : DataList())
        AddUnique(m_heroIdAndStarDic, {row->HeroId, row->CurrentStar}, *row, "CurrentStar");
    GroupBy(m_breakConfigLinesDic, DataList(), &Row::HeroId);
    // The copy must be taken before the sort, which would otherwise disturb the file order that
    // GetHeroBreakConfigLines promises.
    m_heroBreakConfigs = m_breakConfigLinesDic;
    SortGroupsBy(m_heroBreakConfigs, &Row::CurrentStar);
}

const RowList<HeroBreakConfig>& TbHeroBreak::GetByHeroId(int heroId) const {
    return GroupOrEmpty(m_heroBreakConfigs, heroId);
}

const RowList<HeroBreakConfig>& TbHeroBreak::GetHeroBreakConfigLines(int heroId) const {
    return GroupOrEmpty(m_breakConfigLinesDic, heroId);
}

const HeroBreakConfig* TbHeroBreak::GetByHeroIdAndStar(int heroId, int star) const {
    return base::ValueOr(m_heroIdAndStarDic, {heroId, star});
}

int TbHeroBreak::GetMaxStar(int heroId) const {
    return MaxOf(GetByHeroId(heroId), &Row::TargetStar);
}

bool TbHeroBreak::CanBreak(int heroId, int lv) const {
    // Compares for equality, not for a minimum: a step with LevelRequirement 20 matches level 20
    // but not 21. The hero's star plays no part.
    return FirstWith(GetByHeroId(heroId), &Row::LevelRequirement, lv) != nullptr;
}

TbHeroBreak::EBreakStatus TbHeroBreak::GetBreakStatus(int heroId, int currentLevel, int currentStar) const {
    if (IsMaxStar(heroId, currentStar)) return EBreakStatus::BrokenMax;
    return CanBreak(heroId, currentLevel) ? EBreakStatus::CanBreak : EBreakStatus::None;
}

const HeroBreakConfig* TbHeroBreak::NextBreakLv(int heroId, int currentLevel, int currentStar) const {
    if (IsMaxStar(heroId, currentStar)) return nullptr;
    // Sorts a copy, since the stored group must stay in CurrentStar order. With requirements 10,
    // 20 and 30, level 20 gives the step for 30, and level 30 gives null.
    RowList<Row> steps = GetByHeroId(heroId);
    SortBy(steps, &Row::LevelRequirement);
    return FirstWhere(steps, [&](const Row& step) { return step.LevelRequirement > currentLevel; });
}

} // namespace config
