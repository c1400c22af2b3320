/*
 * Builds each growth, item, equipment, avatar, level and talent table from a few rows of CSV text
 * and checks what its lookups return. Make writes the text in the binary form that the table's
 * constructor reads, so every case also passes through the real row reader. Results are compared
 * by Id through IdOf and Ids, where 0 means no row. The rows are often out of order, repeated or
 * incomplete, because the cases fix which row wins, which order a list keeps and which repeats
 * throw.
 */
#include "config/content/AvatarTables.h"
#include "config/content/EquipmentTables.h"
#include "config/content/HeroTables.h"
#include "config/content/ItemTables.h"
#include "config/content/LevelTables.h"
#include "config/content/WeaponGrowthTables.h"
#include "tests/config/Sheets.h"

namespace config {
namespace {

TEST(WeaponGrowth, FindsLevelSteps) {
    const auto steps = Make<TbWeaponUpgrade>(
        "Id,WeaponId,CurrentLevel,TargetLevel,Line\n1,1,2,3,attack\n2,1,1,2,\n3,1,1,2,\n4,2,1,2,");
    // Rows 2 and 3 both describe weapon 1 at level 1: the later one replaces the earlier without
    // an exception.
    EXPECT_EQ(IdOf(steps.GetWeaponUpgradeConfig(1, 1)), 3);
    EXPECT_EQ(steps.GetWeaponMaxLevel(1), 3);
    EXPECT_EQ(steps.GetWeaponMaxLevel(3), 0);
    EXPECT_THAT(Ids(*steps.GetWeaponUpgradeConfigsByLine(1)), ElementsAre(1));
    // Weapon 2 has a step but no line, so its list is empty; weapon 3 has no step at all, so it
    // gets null. Callers have to tell the two apart.
    EXPECT_THAT(*steps.GetWeaponUpgradeConfigsByLine(2), IsEmpty());
    EXPECT_EQ(steps.GetWeaponUpgradeConfigsByLine(3), nullptr);
}

TEST(WeaponGrowth, FindsStarSteps) {
    const std::string csv = "Id,WeaponId,CurrentStar,LevelRequirement\n1,1,0,5\n2,1,1,10\n2,2,0,5\n";
    const auto steps = Make<TbWeaponBreak>(csv);
    EXPECT_EQ(IdOf(steps.Get(1, 10)), 2);
    EXPECT_EQ(steps.Get(1, 7), nullptr);
    EXPECT_EQ(IdOf(steps.GetWeaponBreakConfig(1, 1)), 2);
    EXPECT_EQ(steps.GetWeaponBreakConfig(1, 2), nullptr);
    // A requirement equal to the level still counts as next, so 5 gives row 1, while 6 moves on to
    // row 2. Past the last requirement, at 11, the lookup falls back to the first row rather than
    // to null.
    for (const auto& [level, id] : {std::pair(5, 1), {6, 2}, {11, 1}})
        EXPECT_EQ(IdOf(steps.GetNextWeaponBreakConfig(1, level)), id);
    EXPECT_EQ(steps.GetNextWeaponBreakConfig(3, 1), nullptr);
    // The added row has a star of its own, 2, but repeats requirement 10 of weapon 1, and that
    // pair must be unique.
    EXPECT_THROW(Make<TbWeaponBreak>(csv + "4,1,2,10"), DuplicateKeyException);
}

TEST(HeroGrowth, AStarIsDueWhereTheRequirementRises) {
    using enum TbHeroUpgrade::EUpgradeStatus;
    const std::string csv =
        "Id,HeroId,CurrentLevel,TargetLevel,StarRequirement,Line\n1,1,0,1,1,\n2,1,3,4,2,life\n3,1,2,3,2,\n4,1,1,2,1,\n";
    const auto steps = Make<TbHeroUpgrade>(csv);
    // A star is due only where a step asks for more stars than the step before it. Level 2 asks
    // for 2 after level 1 asked for 1, so one star gives CanBreak there. Level 3 also asks for 2,
    // which is no rise, so one star is enough for CanUpdate. Level 4 has no step and gives Max.
    for (const auto& [level, star, status] : {std::tuple(0, 0, CanUpdate),
                                              {1, 0, CanUpdate},
                                              {2, 1, CanBreak},
                                              {2, 2, CanUpdate},
                                              {3, 1, CanUpdate},
                                              {4, 0, Max}})
        EXPECT_EQ(steps.GetUpgradeStatus(1, level, star), status) << level << "/" << star;
    EXPECT_EQ(steps.GetUpgradeStatus(2, 0, 0), Max);
    EXPECT_THAT(Ids(steps.GetHeroUpgradeConfigLines(1)), ElementsAre(2));
    // Hero 1 already has a step from level 3. Unlike a repeated weapon step, it is refused.
    EXPECT_THROW(Make<TbHeroUpgrade>(csv + "5,1,3,4,2,"), DuplicateKeyException);
}

TEST(HeroGrowth, TheNextStarLiesStrictlyAhead) {
    using enum TbHeroBreak::EBreakStatus;
    const std::string csv = "Id,HeroId,CurrentStar,TargetStar,LevelRequirement\n2,1,1,2,20\n1,1,0,1,10\n";
    const auto steps = Make<TbHeroBreak>(csv);
    // The sheet has row 2 first: this list comes back in star order, the one below in sheet order.
    EXPECT_THAT(Ids(steps.GetByHeroId(1)), ElementsAre(1, 2));
    EXPECT_THAT(Ids(steps.GetHeroBreakConfigLines(1)), ElementsAre(2, 1));
    // At level 10 the requirement of 10 is no longer ahead, so the answer is row 2 with its 20.
    // Nothing is ahead at level 25, nor for a hero who already has star 2.
    for (const auto& [level, star, id] : {std::tuple(9, 0, 1), {10, 0, 2}, {25, 0, 0}, {1, 2, 0}})
        EXPECT_EQ(IdOf(steps.NextBreakLv(1, level, star)), id);
    // A break is due at exactly the required level: 10 gives CanBreak, 11 gives None.
    EXPECT_EQ(steps.GetBreakStatus(1, 10, 0), CanBreak);
    EXPECT_EQ(steps.GetBreakStatus(1, 11, 0), None);
    EXPECT_EQ(steps.GetBreakStatus(2, 10, 0), BrokenMax);
    EXPECT_THROW(Make<TbHeroBreak>(csv + "3,1,1,2,30"), DuplicateKeyException);
}

TEST(TbItem, IsKeyedByItemId) {
    const auto items = Make<TbItem>("Id,ItemId,ResourceId,EquipmentClass\n1,1001,money,3\n1,1002,8,\n1,1003,8,");
    EXPECT_EQ(items.GetOrDefault(1), nullptr);
    EXPECT_EQ(items[1001].EquipmentClassIconPath(), "item_class_3");
    // Items 1002 and 1003 share resource 8 and the first one wins. Names are matched by case, so
    // "Money" below finds nothing and gives 0.
    EXPECT_EQ(items.GetItemIdByResId("8"), 1002);
    EXPECT_EQ(items.GetItemIdByResId("Money"), 0);
}

TEST(TbEquipment, TheWeakestWornPieceChoosesTheSuit) {
    const auto pieces = Make<TbEquipment>("Id,EquipmentId,EquipmentClass,EquipmentClassName,Phase,EquipmentQuality\n1,"
                                          "11,2,A,3,1\n2,12,1,B,2,4\n3,13,2,C,2,2");
    // A class keeps the place where it was first seen but takes its last name: class 2 stays in
    // front and changes from A to C.
    EXPECT_THAT(pieces.EquipmentClassNameDic, ElementsAre(Pair(2, "C"), Pair(1, "B")));
    EXPECT_EQ(pieces.GetEquipmentClassName(7), "");
    EXPECT_FALSE(pieces.GetConfigListWearing({}));
    // No piece has the id 99, and it is skipped without spoiling the rest.
    auto worn = *pieces.GetConfigListWearing({11, 99, 12, 13});
    // Phase is compared before quality: pieces 2 and 3 tie at phase 2, and quality 2 beats 4 as
    // the weaker. Piece 1 has the lowest quality but phase 3, so it comes last. The call leaves
    // the list itself in that order.
    EXPECT_EQ(IdOf(pieces.GetConfigForSuitShow(worn)), 3);
    EXPECT_THAT(Ids(worn), ElementsAre(3, 2, 1));

    const auto suits = Make<TbEquipmentSuit>(
        "Id,MinPhase,MinQuality,ExpandAttribute2,ExpandAmount2\n1,2,1,,\n2,2,2,life,0.5\n3,2,2,,");
    // Suits 2 and 3 have the same minimums, and the earlier one is returned.
    EXPECT_EQ(IdOf(suits.GetConfigByPhaseAndQuality(2, 2)), 2);
    EXPECT_THAT(suits.GetSuitAttrItemList(suits[2]), ElementsAre(Pair("life", 0.5f)));
}

TEST(TbEquipment, ARepeatedStepIsReplacedButARepeatedLineIsRefused) {
    EXPECT_EQ(IdOf(Make<TbStrengthen>("Id,EquipmentClass,Level\n10,1,5\n11,1,5").GetConfig(1, 5)), 11);
    EXPECT_EQ(IdOf(Make<TbLines>("Id,Phase,Attribute\n1,1,life\n2,2,life").GetLinesConfig(2, "life")), 2);
    EXPECT_THROW(Make<TbLines>("Id,Phase,Attribute\n1,1,life\n2,1,life"), DuplicateKeyException);
}

TEST(TbAvatar, IndexesByKindAndReportsBadRows) {
    const Complaints log;
    const auto avatars = Make<TbAvatar>(
        "Id,AvatarType,AvatarId,Star\n1,blade_skin,7,0\n2, blade_skin ,5,0\n3,1,7,1\n4,blade_skin,7,1\n5,Title,1,0");
    // Row 3 gives its kind as the number 1, which means blade_skin, so row 4 repeats its avatar
    // and star. "Title" differs from the enumerator by case and is refused, which leaves that kind
    // without data.
    EXPECT_THAT(log.lines, ElementsAre(testing::MatchesRegex(
                                           "avatarConfigDic already contains key 1, value . Id:4,.*redundant id: 3"),
                                       "avatarConfig.AvatarType Title is not a valid EAvatarType"));
    EXPECT_EQ(avatars.GetAvatarTypeConfigData(EAvatarType::title), nullptr);
    EXPECT_EQ(IdOf(avatars.GetEntity(EAvatarType::blade_skin, 5)), 2);
    const auto& blades = *avatars.GetAvatarTypeConfigData(EAvatarType::blade_skin);
    EXPECT_THAT(blades.GetAvatarIdList(), ElementsAre(7, 5));
    EXPECT_THAT(Ids(blades.GetAllMaxAvatarConfigs()), ElementsAre(3, 2));
    // Row 4 was refused as a key, yet it stays in this list, which groups the rows by avatar.
    EXPECT_THAT(Ids(blades.GetAllAvatarConfigList()), ElementsAre(1, 3, 4, 2));
    EXPECT_EQ(IdOf(blades.GetNextAvatarConfig(7, 0)), 3);
    // An avatar without rows, such as 8, counts as having its highest star.
    EXPECT_TRUE(blades.HasMaxStar(7, 1) && !blades.HasMaxStar(7, 0) && blades.HasMaxStar(8, 0));
}

TEST(TbLevel, NeedsARow) {
    EXPECT_EQ(Make<TbLevel>("Level\n1\n3\n2").MaxLevel, 3);
    EXPECT_THROW(Make<TbLevel>("Level"), RowException);
}

TEST(TbTalent, LinksAndGroupsTheTree) {
    const auto talents =
        Make<TbTalent>("Id,PreId,TalentType,RequireLevel\n1,6,1,1\n2,1,1,5\n3,1,1,1\n4,,2,30\n5,,2,10\n6,,2,30");
    // Row 1 names row 6, which comes later in the sheet, so a link may point forward.
    EXPECT_EQ(IdOf(talents[1].preTalentConfig), 6);
    // Rows 2 and 3 both follow talent 1, and the later one becomes its next.
    EXPECT_EQ(IdOf(talents[1].nextTalentConfig), 3);
    ASSERT_EQ(talents.GetLeftTalentListData().size(), 2u);
    EXPECT_THAT(Ids(talents.GetLeftTalentListData()[0]), ElementsAre(1, 3));
    // One talent is kept for each level, the first in the sheet, so row 6 gives way to row 4. The
    // levels stay in sheet order, which is why the next big talent after level 5 is row 4 at 30
    // and not row 5 at 10.
    EXPECT_THAT(talents.GetRightTalentData(), ElementsAre(Pair(30, &talents[4]), Pair(10, &talents[5])));
    EXPECT_EQ(IdOf(talents.GetNextBigTalent(5)), 4);
    EXPECT_EQ(talents.GetNextBigTalent(30), nullptr);
    EXPECT_EQ(IdOf(talents.GetByTalentTypeAndLevel(1, 5)), 2);
    EXPECT_EQ(talents.GetByTalentType(3), nullptr);
    EXPECT_THAT(Make<TbTalent>("Id").GetRightTalentData(), IsEmpty());
    EXPECT_THROW(Make<TbTalent>("Id,PreId\n1,99"), RowException);
}

} // namespace
} // namespace config
