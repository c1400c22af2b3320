/*
 * Checks the indexes and lookups that the battle tables build over their rows. Each test makes a
 * table from a few lines of CSV, so the real loading and indexing run, and then asks it questions.
 * The sheets are deliberately out of order, with gaps and repeats, because what matters is which
 * row wins, which order a list keeps and how a miss is answered. A miss may be null, zero, an
 * empty list or an exception, and callers depend on which.
 */
#include "config/content/CardTables.h"
#include "config/content/ChapterTables.h"
#include "config/content/DefenceTables.h"
#include "config/content/EnemyTables.h"
#include "config/content/ShapeTables.h"
#include "config/content/SkinTables.h"
#include "config/content/WeaponTables.h"
#include "config/global/AttributeTables.h"
#include "config/global/BasicTables.h"
#include "config/global/FunctionTables.h"
#include "tests/config/Sheets.h"

#include <set>

namespace config {
namespace {

TEST(TbBasic, AMissingKeyReadsAsNothing) {
    const auto basic = Make<TbBasic>("Type,IntValue,FloatValue\nidle,7199,0.5");
    EXPECT_EQ(basic.GetIntValue("idle"), 7199);
    EXPECT_EQ(basic.GetFloatValue("idle"), 0.5f);
    // The row exists but its text cell is blank, which reads as an empty text; a row that does not
    // exist gives nullopt instead.
    EXPECT_EQ(basic.GetStringValue("idle"), "");
    // Whole hours, rounded down: 7199 seconds are one second short of two hours.
    EXPECT_EQ(basic.GetMaxIdleHour("idle"), 1);
    // Keys are matched by case, so "Idle" is a missing key.
    EXPECT_EQ(basic.GetIntValue("Idle"), 0);
    EXPECT_EQ(basic.GetFloatValue("Idle"), 0);
    EXPECT_EQ(basic.GetStringValue("Idle"), std::nullopt);
    EXPECT_THROW(basic.GetMaxIdleHour("Idle"), KeyNotFoundException);
}

TEST(QColor, ReadsSixDigitsAndIsOtherwiseWhite) {
    // Row 2 has too few digits and turns white. Row 3 has the length of a full code but a second #
    // where a digit belongs, so it throws.
    const auto colors = Make<QColor>("Quality,DarkCode,LightCode\n1,#FF7A78,ff7a78\n2,#FFF,\n3,##FF7A7,");
    EXPECT_EQ(colors[1].GetDarkColor(), (base::Color{1, 122 / 255.0f, 120 / 255.0f, 1}));
    EXPECT_EQ(colors[1].GetLightColor(), colors[1].GetDarkColor());
    EXPECT_EQ(colors[2].GetDarkColor(), base::kWhite);
    EXPECT_EQ(colors[2].GetLightColor(), base::kWhite);
    EXPECT_THROW(colors[3].GetDarkColor(), std::invalid_argument);
}

TEST(TbFunctionShow, ListsThePreviewedFeatures) {
    EXPECT_THAT(Ids(Make<TbFunctionShow>("Id,Func,Foreshow\n3,a,1\n2,b,2\n1,c,1").GetForeFunctionShowList()),
                ElementsAre(3, 1));
}

TEST(TbChapter, KnowsItsLastChapterAndIdleRewards) {
    const auto chapters =
        Make<TbChapter>("Id,IdleItem1,IdleAmount1,IdleAmount2,IdleItem3,IdleAmount3\n1,7,10,20,9,30\n5,,,,,\n2,,,,,");
    // Chapter 5 stands between the others, so the largest id counts and not the last row.
    EXPECT_EQ(chapters.MaxChapterConfig().Id, 5);
    // Slot 2 has an amount but no item and is left out here, while the lookup by index below still
    // returns its 20.
    EXPECT_THAT(chapters.GetIdleAwards(chapters[1]), ElementsAre(Pair(7, 10), Pair(9, 30)));
    // Slots count from 1; 0 and 4 lie outside them and give 0. An unknown chapter throws instead.
    for (const auto& [index, amount] : {std::pair(0, 0), {1, 10}, {2, 20}, {3, 30}, {4, 0}})
        EXPECT_EQ(chapters.GetIdleAmoutsByChapter(1, index), amount);
    EXPECT_THROW(chapters.GetIdleAmoutsByChapter(3, 0), KeyNotFoundException);
    EXPECT_THROW(Make<TbChapter>("Id"), RowException);
}

TEST(TbChapterSpawn, TheLastRangeInFileOrderEndsTheRun) {
    const auto spawns = Make<TbChapterSpawn>("Id,ChpaterId,RangeEnd,EnemyId2,Weight2\n1,1,96,7,3\n2,2,16,,\n3,1,40,,");
    // Chapter 1 has ranges ending at 96 and then 40, and the later row decides although it is
    // smaller.
    EXPECT_EQ(spawns.GetSpawnDistance(1), 40);
    EXPECT_EQ(spawns.GetSpawnDistance(3), 0);
    EXPECT_EQ(spawns.GetSpawnRangeQueue(1)->size(), 2u);
    // The weight comes first and the enemy second; blank slots are dropped.
    EXPECT_THAT(spawns.GetSpawnRangeQueue(1)->front()->WeightTuple, ElementsAre(Pair(3, 7)));
    EXPECT_FALSE(spawns.GetSpawnRangeQueue(3));
}

TEST(TbTerrain, PicksAmongTheTilesThatAreSet) {
    const auto grounds = Make<TbTerrain>("Id,RandomTerrainIcon1,RandomShadowIcon1,RandomTerrainIcon3\n1,a,A,c\n2,,,");
    std::set<std::string> seen;
    std::string tile, shadow;
    // Enough draws that missing one of the two tiles is very unlikely.
    for (int i = 0; i < 50; ++i) {
        grounds[1].GetRandomIcon(tile, shadow);
        seen.insert(tile + shadow);
    }
    // The "c" without a shadow also shows that each draw overwrites `shadow`: a leftover "A" would
    // give "cA".
    EXPECT_THAT(seen, ElementsAre("aA", "c"));
    // Both texts still hold the last draw, so they must be cleared when the row has no tile.
    grounds[2].GetRandomIcon(tile, shadow);
    EXPECT_EQ(tile + shadow, "");
}

TEST(DefenceTables, KeepEmptySlotsAndGroupWaves) {
    // Blank slots stay as 0, so an index in the list is still the slot's position.
    EXPECT_THAT(Make<TbTDChapter>("Id,EnemyId2\n1,7")[1].EnemyIdList, ElementsAre(0, 7, 0, 0));
    const auto waves = Make<TbWaveSpawnStrategy>("Id,StrategyId,Wave\n1,1,2\n2,2,2\n3,1,1\n4,1,2");
    // Keyed by strategy, then wave: rows 1 and 4 share strategy 1 and wave 2, while row 2 has the
    // same wave in another strategy.
    EXPECT_THAT(Ids(waves.IdWaveDict.at(1).at(2)), ElementsAre(1, 4));
    // Each enemy of a step is made as the stage is set up, so a step may not ask for more than the bound.
    EXPECT_EQ(Make<TbWaveSpawnStrategy>("Id,EnemyAmount\n1,64")[1].EnemyAmount, TbWaveSpawnStrategy::kMostEnemies);
    // One row past the bound refuses the whole table, though row 1 is within it.
    EXPECT_THAT([] { Make<TbWaveSpawnStrategy>("Id,EnemyAmount\n1,6\n2,2000000000"); },
                testing::ThrowsMessage<RowException>(
                    testing::HasSubstr("2000000000 enemies, more than the 64 that a step of a wave may send")));
}

TEST(EnemyTables, TheLaterOfTwoEqualAttributesWins) {
    const auto enemies = Make<TbEnemy>("Id,AttributeName1,AttributeValue1,AttributeValue2,AttributeName3,"
                                       "AttributeValue3,AttributeName4\n1,life,100,5,life,150,attack");
    // The second "life" replaces 100 with 150. The value 5 has no name and is dropped, while
    // "attack" has no value and gets 0.
    EXPECT_THAT(enemies[1].AttributeDict, ElementsAre(Pair("life", 150), Pair("attack", 0)));
    const auto logics = Make<TbEnemyLogic>("Id,BattleItemId1,BattleItemId2,BattleItemWeight2\n1,5,6,10");
    // Item 5 has no weight and is left out; the pair is weight, then item.
    EXPECT_THAT(logics[1].WeightTuple, ElementsAre(Pair(10, 6)));
}

// Rows 1 and 3 are both weapon 7 at level 2. The repeat is logged and the lookup keeps row 1, yet
// row 3 stays in the lists.
TEST(TbCard, IndexesByWeaponAndLevel) {
    const Complaints log;
    const auto cards = Make<TbCard>(
        "Id,EquipmentId,CardLevel,BoolOutside,IsNegative\n1,7,2,1,\n2,7,1,1,\n3,7,2,,\n4,,1,,true\n5,,1,,");
    EXPECT_THAT(log.lines, ElementsAre("卡牌配置中，武器7等级2已存在"));
    EXPECT_THAT(Ids(cards.EquipmentDict.at(7)), ElementsAre(1, 2, 3));
    // Sorted by level, with equal levels in file order: row 2 is level 1, rows 1 and 3 are level
    // 2.
    EXPECT_THAT(Ids(cards.GetCardConfigList(7)), ElementsAre(2, 1, 3));
    EXPECT_THAT(Ids(cards.GetCardConfigListWithBoolOutsIdle(7, 1)), ElementsAre(2, 1));
    EXPECT_THAT(cards.GetCardConfigList(8), IsEmpty());
    EXPECT_EQ(IdOf(cards.GetCardConfig(7, 2)), 1);
    // Rows 4 and 5 have no weapon, so they are not indexed and their equal levels raise no
    // complaint.
    EXPECT_EQ(cards.GetCardConfig(0, 1), nullptr);
    EXPECT_THAT(Ids(cards.NegativeCardList), ElementsAre(4));
}

TEST(TbHandAnim, TheFirstRowKeepsABullet) {
    const auto anims = Make<TbHandAnim>("Id,BulletIdList\n1,5|6\n2,6|7");
    // Both rows list bullet 6, and the first keeps it; row 2 still answers for 7.
    EXPECT_EQ(IdOf(anims.GetByBulletId(6)), 1);
    EXPECT_EQ(IdOf(anims.GetByBulletId(7)), 2);
    EXPECT_EQ(anims.GetByBulletId(8), nullptr);
}

TEST(Shape, ParsesLooseTextAndAnswersAboutCells) {
    const auto shapes =
        Make<Shape>("Id,Shape\n1,\"[[1, 1],[1,x,+1,1]]\"\n2,\"[[1],[],[1]]\"\n3,\"[[0,0,0],[0,2,1],[0,0,0]]\"\n4,");
    // Spaces and a plus sign are accepted, and the "x" is skipped without leaving a cell.
    EXPECT_EQ(shapes[1].ShapeList(), (ShapeConfig::Grid{{1, 1}, {1, 1, 1}}));
    EXPECT_EQ(shapes[2].ShapeList(), (ShapeConfig::Grid{{1}, {}, {1}}));
    EXPECT_THAT(shapes[1].GetRowsAndCols(), Pair(2, 3));
    EXPECT_EQ(shapes[1].GetVisiableCount(), 5);
    EXPECT_TRUE(shapes[1].GetIsUnlock(1, 1));
    EXPECT_FALSE(shapes[1].GetIsUnlock(1, 2)); // wider than the first row
    // The middle row is empty, and a cell outside its row counts as locked.
    EXPECT_FALSE(shapes[2].GetIsUnlock(1, 0));
    EXPECT_FALSE(shapes[1].GetIsUnlock(-1, 0));
    // Counted from the origin to the last visible cell, at row 1 and column 2, so leading blank
    // rows and columns are included. The cell holding 2 is not visible, as the next check shows.
    EXPECT_THAT(shapes[3].GetRowsAndCols(), Pair(2, 3));
    EXPECT_THAT(shapes[3].GetFirstVisiblePosIndex(), Pair(1, 2));
    EXPECT_THAT(shapes[4].GetFirstVisiblePosIndex(), Pair(-1, -1));
    // Cell (0, 1) of the shape is laid on (4, 5), and the other filled cells follow by their
    // offsets: (1, 0) lands on (5, 4) and (1, 1) on (5, 5).
    EXPECT_THAT(ShapeConfig({{0, 1}, {1, 1}}).GetMatchRowAndCols(4, 5, 0, 1),
                ElementsAre(Pair(4, 5), Pair(5, 4), Pair(5, 5)));
    EXPECT_EQ(Make<Shape>("Id").GetRandomShapeConfig(), nullptr);
    EXPECT_EQ(IdOf(Make<Shape>("Id\n6").GetRandomShapeConfig()), 6);
}

TEST(TbWeapon, ScalesItsAttributesByPosition) {
    const auto weapons = Make<TbWeapon>(
        "Id,Label2,AttributeName1,AttributeValue1,AttributeName2,AttributeValue2,AttributeName4,AttributeValue4\n"
        "3,7,target,2,colddown,1.5,attack,10\n1,,a,5,a,,,");
    EXPECT_THAT(weapons.AllWeaponIds, ElementsAre(3, 1));
    EXPECT_THAT(weapons[3].LabelList, ElementsAre(7));
    // Ratios go by slot: 2 × 1 = 2 and 1.5 × 0.5 = 0.75. Slot 4 has no ratio and keeps its 10.
    EXPECT_THAT(weapons[3].GetRatioProperty({1, 0.5f}),
                ElementsAre(Pair("target", 2), Pair("colddown", 0.75f), Pair("attack", 10)));
    EXPECT_EQ(weapons[3].GetAttrValue("colddown"), 1.5f);
    EXPECT_EQ(weapons[3].GetAttrValue("range"), 0);
    EXPECT_EQ(weapons[3].GetTargetStr(), "Nearest Target");
    EXPECT_EQ(weapons[1].GetTargetStr(), "Unknown");
    // An attribute named twice throws here, unlike in TbEnemy, where the later one wins.
    EXPECT_THROW(weapons[1].GetRatioProperty({}), DuplicateKeyException);
}

TEST(TbWeaponMerge, OrdersTiersAndMergesPairs) {
    const auto tiers =
        Make<TbWeaponMerge>("Id,EquipmentId,Level,MergeResorce,MergeTarget,AttributeRatio1,AttributeRatio3\n"
                            "14,1,4,14,11,,\n11,1,1,12,99,1,3\n12,1,1,11,14,,\n13,1,2,13,99,,");
    // Ordered by level; 11 and 12 are both level 1 and keep their file order.
    EXPECT_THAT(Ids(tiers.GetWeaponMergeList(1)), ElementsAre(11, 12, 13, 14));
    EXPECT_THAT(tiers[11].RatioArray, ElementsAre(1, 3));
    int id = -1;
    EXPECT_TRUE(tiers.TryGetMinLevelMergeId(1, id) && id == 11);
    // A failed search sets `id` to 0 and does not leave the earlier 11 in it.
    EXPECT_TRUE(!tiers.TryGetMinLevelMergeId(2, id) && id == 0);
    EXPECT_TRUE(tiers.IsPairUpgradeable(11, 12, id) &&
                id == 14); // the first one's target is missing, so the second's counts
    // 14 fails with itself although it names itself as its resource and its target 11 exists. 13
    // has no row for its target, 11 needs 12 and not 13, and 50 is no row.
    for (const auto& [a, b] : {std::pair(14, 14), {13, 13}, {11, 13}, {11, 50}})
        EXPECT_TRUE(!tiers.IsPairUpgradeable(a, b, id) && id == 0) << a << "+" << b;
}

TEST(TbBond, KeepsTheBestValueOfEachAttributeReached) {
    const std::string csv =
        "Id,Label,Amount,AttributeName,AttributeValue\n1,3,6,x_y_hp_max,100\n2,3,2,attack,30\n3,3,4,attack,20\n";
    const auto bonds = Make<TbBond>(csv);
    const AttributeMap* bonus = nullptr;
    // One is below the smallest step, 2, so nothing is reached yet.
    EXPECT_FALSE(bonds.TryGetAttributeByLabelAmount(3, 1, bonus));
    EXPECT_FALSE(bonds.TryGetAttributeByLabelAmount(4, 9, bonus));
    ASSERT_TRUE(bonds.TryGetAttributeByLabelAmount(3, 5, bonus));
    // Five reaches the steps at 2 and 4, which both give attack; the larger 30 is kept and the two
    // are not added.
    EXPECT_THAT(*bonus, ElementsAre(Pair("attack", 30)));
    ASSERT_TRUE(bonds.TryGetAttributeByLabelAmount(3, 6, bonus));
    EXPECT_THAT(*bonus, ElementsAre(Pair("attack", 30), Pair("x_y_hp_max", 100)));
    // The first two parts before an underscore are cut off, but the bonus map above keeps the full
    // name.
    EXPECT_EQ(bonds[1].RealAttributeName, "hp_max");
    EXPECT_EQ(bonds[2].RealAttributeName, std::nullopt);
    // A label and amount may occur once, even when the attributes differ.
    EXPECT_THROW(Make<TbBond>(csv + "4,3,4,life,1"), DuplicateKeyException);
}

} // namespace
} // namespace config
