// The heroes that the player turns into during a run, with their level-up and star-up steps.
#pragma once

#include "config/table/RowIndexes.h"
#include "config/table/Table.h"

namespace config {

// The attribute amounts are whole numbers here, while the level and star steps give theirs as
// floats.
struct HeroConfig : ConfigRowBase {
    VORLEK_COLUMNS(HeroConfig, (int, Id), (std::string, Name), (std::string, HeroType), (int, FireSoundId),
                   (std::string, Icon), (std::string, Spine), (int, Quality), (int, EntityId), (int, Duration),
                   (int, EffectEntityId), (int, BulletEntityId), (float, BulletSpeed), (int, EnemyId),
                   (int, EnemyAmount), (float, DamageInterval), (std::string, ReadyAnim), (std::string, AttactAnim),
                   (std::string, DeadAnim), (std::string, SkillName), (std::string, SkillIcon), (int, SkillLevel),
                   (std::string, SkillDescribe), (std::string, Attribute1), (int, Amount1), (std::string, Attribute2),
                   (int, Amount2));
};

class TbHero : public Table<HeroConfig> {
public:
    using Table::Table;
};

// One step leads from CurrentLevel to TargetLevel. HeroId and CurrentLevel together identify it,
// so a hero should have one step from each level.
struct HeroUpgradeConfig : ConfigRowBase {
    VORLEK_COLUMNS(HeroUpgradeConfig, (int, Id), (int, HeroId), (int, CurrentLevel), (int, TargetLevel),
                   (int, StarRequirement), (int, UpgradeCost), (int, UpgradeItemCost), (int, UpgradeItemAmount),
                   (std::string, AttributeName1), (float, AttributeValue1), (std::string, AttributeName2),
                   (float, AttributeValue2), (std::string, Line), (float, LineValue));
};

class TbHeroUpgrade : public Table<HeroUpgradeConfig> {
public:
    // CanBreak means that the star is too low for the step from this level. CanUpdate makes no
    // statement about price, because the cost columns are not read for it.
    enum class EUpgradeStatus { None, CanUpdate, CanBreak, Max };

    explicit TbHeroUpgrade(ConfigByteBuffer& buffer);

    // An unknown hero gives an empty list, so callers can loop without a null check. The reference
    // is to a list that the table keeps, not to a copy.
    const RowList<HeroUpgradeConfig>& GetHeroUpgradeConfigs(int heroId) const;
    // The steps that have a Line.
    const RowList<HeroUpgradeConfig>& GetHeroUpgradeConfigLines(int heroId) const;
    const HeroUpgradeConfig* GetHeroUpgradeConfig(int heroId, int currentLevel) const;
    // The highest TargetLevel, not the highest CurrentLevel: steps from 0 to 1 and from 1 to 2
    // give 2.
    int GetMaxLevel(int heroId) const;
    // Levels beyond the maximum count as maximum too.
    bool IsMaxLevel(int heroId, int currentLevel) const { return currentLevel >= GetMaxLevel(heroId); }
    // The step from this level, when it is the first one of its StarRequirement.
    const HeroUpgradeConfig* GetCanBreakConfig(int heroId, int currentLevel) const;
    EUpgradeStatus GetUpgradeStatus(int heroId, int currentLevel, int currentStar) const;

private:
    RowGroups<int, HeroUpgradeConfig> m_heroConfigs;
    // Holds only the heroes that have at least one step with a Line; the others are answered with
    // the shared empty list.
    RowGroups<int, HeroUpgradeConfig> m_levelUpLineDic;
    // Keyed by hero, then by the level that the step starts from.
    PairIndex<int, int, HeroUpgradeConfig> m_heroIdAndLvDic;
};

// One step leads from CurrentStar to TargetStar, and LevelRequirement is the hero level at which
// it falls due.
struct HeroBreakConfig : ConfigRowBase {
    VORLEK_COLUMNS(HeroBreakConfig, (int, Id), (int, HeroId), (int, CurrentStar), (int, TargetStar),
                   (int, LevelRequirement), (int, UpgradeCost), (int, UpgradeItemCost), (int, UpgradeItemAmount),
                   (std::string, AttributeName1), (float, AttributeValue1), (std::string, AttributeName2),
                   (float, AttributeValue2), (std::string, Line), (float, LineValue));
};

class TbHeroBreak : public Table<HeroBreakConfig> {
public:
    // None covers each level below the maximum star that no step's LevelRequirement equals.
    enum class EBreakStatus { None, CanBreak, BrokenMax };

    explicit TbHeroBreak(ConfigByteBuffer& buffer);

    // By ascending CurrentStar.
    const RowList<HeroBreakConfig>& GetByHeroId(int heroId) const;
    // In file order.
    const RowList<HeroBreakConfig>& GetHeroBreakConfigLines(int heroId) const;
    const HeroBreakConfig* GetByHeroIdAndStar(int heroId, int star) const;
    // The highest TargetStar among the hero's steps, so the last star counts although no step
    // needs to start from it.
    int GetMaxStar(int heroId) const;
    bool IsMaxStar(int heroId, int star) const { return star >= GetMaxStar(heroId); }
    // True only at a level that equals the LevelRequirement of one of the hero's steps.
    bool CanBreak(int heroId, int lv) const;
    EBreakStatus GetBreakStatus(int heroId, int currentLevel, int currentStar) const;
    // The nearest step due strictly above this level; null at the maximum star.
    const HeroBreakConfig* NextBreakLv(int heroId, int currentLevel, int currentStar) const;

private:
    // Has the same rows as m_breakConfigLinesDic, in a different order; a caller that relies on
    // order must pick the right getter.
    RowGroups<int, HeroBreakConfig> m_heroBreakConfigs;
    RowGroups<int, HeroBreakConfig> m_breakConfigLinesDic;
    // Keyed by hero, then by CurrentStar, the star before the step is taken.
    PairIndex<int, int, HeroBreakConfig> m_heroIdAndStarDic;
};

} // namespace config
