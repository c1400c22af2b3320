/*
 * Feeds scripted JSON replies to the player data blocks and checks the statuses, orderings and red
 * dots that they derive. Where a test needs config tables it installs them before LogIn, which
 * sets the starting state; Apply then merges a reply into it, and Block and Dot read the result.
 * State carries over from one Apply to the next, so the rows of a table-driven loop often depend
 * on their order. In a reply, numbers under "main" are added to what the player holds, while
 * "main_to" sets them.
 */
#include "config/content/EquipmentTables.h"
#include "config/content/HeroTables.h"
#include "config/content/LevelTables.h"
#include "playerdata/growth/AttributeServerData.h"
#include "playerdata/growth/AvatarServerData.h"
#include "playerdata/growth/EquipmentCellServerData.h"
#include "playerdata/growth/EquipmentServerData.h"
#include "playerdata/growth/HeroServerData.h"
#include "playerdata/growth/TalentServerData.h"
#include "playerdata/growth/WeaponServerData.h"
#include "tests/client/ScriptedServerTest.h"

namespace playerdata {
namespace {

using namespace server;
using testing::ElementsAre;
using Dots = ERedDotSingleType;
using Growth = tests::ScriptedServerTest;

TEST_F(Growth, HeroStatusFollowsTheTablesThePurseAndTheWornHero) {
    UseTables({{"TbHero", "Id\n1\n2\n3"},
               {"TbHeroUpgrade",
                "Id,HeroId,CurrentLevel,TargetLevel,StarRequirement,UpgradeCost,UpgradeItemCost,UpgradeItemAmount\n"
                "1,2,1,2,0,1,1,50\n2,2,2,3,1,1,1,50\n3,2,3,4,1,1,1,50"},
               {"TbHeroBreak", "Id,HeroId,CurrentStar,TargetStar,LevelRequirement,UpgradeCost,UpgradeItemCost,"
                               "UpgradeItemAmount\n1,2,0,1,2,2,1,50"}});
    LogIn(R"({"main":{"money":50},"hero":[]})");
    auto& heroes = Block<HeroServerData>();
    // The status is a sum of flags. Wearing adds 2 (15 against 13), a level that can be paid adds
    // 8 (13 against 5), and a break that can be paid adds 32 (49 against 17). At level 2 with star
    // 0 the break row applies, so 16 replaces the 4 of a plain level. Level 4 has no upgrade row
    // and gives 67 = 64 + 2 + 1.
    for (const auto& [fields, status] : {std::pair(R"("level":1,"amount":1,"bool_wear":true)", 15),
                                         {R"("level":1,"amount":1)", 13},
                                         {R"("level":1)", 5},
                                         {R"("level":2,"amount":1)", 17},
                                         {R"("level":2,"amount":2)", 49},
                                         {R"("level":4,"bool_wear":true)", 67}}) {
        Apply(fmt::format(R"({{"hero":[{{"hero_id":2,{}}}]}})", fields));
        EXPECT_EQ(static_cast<int>(heroes.GetHeroStatus(2)), status) << fields;
        // The dot lights just for the sums that hold a payable step: 8 is in 15 and 13, 32 is in
        // 49.
        EXPECT_EQ(Dot(Dots::Hero), status == 15 || status == 13 || status == 49) << fields;
    }
    // Hero 2 is the one the player holds, so it is listed ahead of hero 1 despite its higher id.
    EXPECT_EQ(heroes.GetHeroConfigs().at(0)->Id, 2);
    EXPECT_EQ(heroes.GetHeroConfigs().at(1)->Id, 1);

    // Hero 2 was worn in the last row, so this shows that a null record list leaves no worn hero
    // behind.
    heroes.hero(nullptr);
    EXPECT_FALSE(heroes.CurWearHero());
}

TEST_F(Growth, AReplacedPieceIsNoLongerWornAndBetterMeansBehindInNothing) {
    // A piece is better only if it is behind in neither Phase nor EquipmentQuality and ahead in
    // one. Against 9002 (2, 3), 9003 (3, 2) loses on quality, while 9004 (2, 4) ties on phase and
    // wins.
    UseTables({{"TbEquipment",
                "EquipmentId,EquipmentClass,Phase,EquipmentQuality\n9001,1,1,1\n9002,1,2,3\n9003,1,3,2\n9004,1,2,4"}});
    LogIn(
        R"({"equipment":[{"equipment_class":1,"equipment_id":9001}],"item":[{"item_id":9003,"amount":1},{"item_id":9002,"amount":1}]})");
    const auto& worn = Block<EquipmentServerData>();
    EXPECT_TRUE(Dot(Dots::EquipmentBag));

    // Here the worn pieces come as an object with keys instead of a list. The new piece takes the
    // place of 9001, whose entry in the lookup by id has to go as well, or the old piece would
    // still count as worn.
    Apply(R"({"equipment":{"1":{"equipment_class":1,"equipment_id":9002}}})", "wear_equipment");
    EXPECT_FALSE(worn.GetWearEquipmentByEquipmentId(9001));
    EXPECT_TRUE(worn.GetWearEquipmentByEquipmentId(9002));
    EXPECT_FALSE(Dot(Dots::EquipmentBag));
    Apply(R"({"new_award":[{"item_id":9004,"amount":1}]})");
    EXPECT_TRUE(Dot(Dots::EquipmentBag));

    // A null under a key removes that piece. The list and both lookups must be emptied together,
    // since they describe the same worn pieces.
    Apply(R"({"equipment":{"1":null}})");
    EXPECT_TRUE(worn.EquipmentList.empty() && worn.EquipmentIdDatas.empty() && worn.EquipmentClassDatas.empty());
}

TEST_F(Growth, TheLowestCellDecidesTheSuitAndEachCellItsNextStep) {
    UseTables({{"TbEquipment", "EquipmentId\n9001"},
               {"TbStrengthSuit", "Id,RequireEveryLevel\n1,5\n2,10"},
               {"TbStrengthen",
                "Id,EquipmentClass,Level,Item1,ItemAmount1,Item2,ItemAmount2\n1,1,5,1,9,2,1\n2,1,12,1,1,0,0"}});
    // The cells stand at 5 and 10, so the lowest, 5, reaches suit 1 but not suit 2, which asks for
    // 10.
    LogIn(R"({"main":{"money":9,"jade":1},"equipment":[{"equipment_class":1,"equipment_id":9001}],
              "equipment_cell":[{"equipment_class":1,"strengthen_level":5},{"equipment_class":2,"strengthen_level":10}]})");
    EXPECT_EQ(Block<EquipmentCellServerData>().GetConfigForStrengthSuit()->Id, 1);
    // The row for class 1 at level 5 costs 9 of item 1 and 1 of item 2, exactly the money and jade
    // held, so both dots light.
    EXPECT_TRUE(Dot(Dots::EquipmentStrengthen) && Dot(Dots::EquipmentMade));
    // With cell 1 at 12 the lowest is cell 2 with 10, enough for suit 2. The row for level 12
    // names no second item, and EquipmentMade goes out.
    Apply(R"({"equipment_cell":{"equipment_class":1,"strengthen_level":12}})");
    EXPECT_EQ(Block<EquipmentCellServerData>().GetConfigForStrengthSuit()->Id, 2);
    EXPECT_FALSE(Dot(Dots::EquipmentMade));
}

TEST_F(Growth, WeaponStatusTellsLevelsFromStars) {
    UseTables(
        {{"TbWeapon", "Id\n1"},
         {"TbWeaponUpgrade",
          "Id,WeaponId,CurrentLevel,TargetLevel,UpgradeCost,UpgradeItemCost\n1,1,1,2,1,1\n2,1,2,3,1,1\n3,1,3,4,1,1"},
         {"TbWeaponBreak",
          "Id,WeaponId,CurrentStar,LevelRequirement,UpgradeCost,UpgradeItemCost\n1,1,0,2,3,1\n2,1,1,4,0,1"}});
    LogIn();
    using enum EWeaponStatus;
    auto& weapons = Block<WeaponServerData>();
    // Breaks go by star and level. At level 2 with star 0 the break asks for 3 pieces, so 2 are
    // short and 3 suffice. With star 1 the next break waits for level 4, so level 2 can be raised
    // again for 1 piece. Level 4 has no upgrade row and counts as MaxLevel, even though the break
    // row for star 1 costs 0 pieces.
    for (const auto& [fields, status] : {std::pair(R"("level":1)", Unlocked),
                                         {R"("level":1,"amount":1)", CanLevelUp},
                                         {R"("level":2,"amount":2)", CanBreakResShort},
                                         {R"("level":2,"amount":3)", CanBreak},
                                         {R"("level":2,"star":1,"amount":1)", CanLevelUp},
                                         {R"("level":4,"star":1)", MaxLevel}}) {
        Apply(fmt::format(R"({{"weapon":[{{"weapon_id":1,{}}}]}})", fields));
        EXPECT_EQ(weapons.GetWeaponStatus(1), status) << fields;
        EXPECT_EQ(Dot(Dots::Weapon), status == CanLevelUp || status == CanBreak) << fields;
    }
    Apply(R"({"weapon":[{"weapon_id":2,"quality":4,"star":9},{"weapon_id":3,"quality":5,"star":1}]})");
    // Quality outranks star: weapon 3 with quality 5 and star 1 beats weapon 2 with quality 4 and
    // star 9.
    EXPECT_EQ(weapons.GetRankShowWeapon()->weapon_id, 3);
    EXPECT_EQ(Snapshot().weapon.at(1)->weapon_id, 2);
}

TEST_F(Growth, SkinsSortByWhatThePlayerCanDoWithThem) {
    std::string rows = "Id,AvatarType,AvatarId,Star,Quality,UpgradeItemCost,UpgradeItemAmount\n";
    // Each skin gets a row for star 0 and one for star 1, with row ids running on from 1 to 12.
    // Only 104 has a price, 5, that the purse can meet.
    for (int id = 0; const auto& [skin, quality, price] :
                     {std::tuple(101, 1, 99), {102, 1, 99}, {103, 1, 99}, {104, 1, 5}, {105, 1, 99}, {106, 2, 99}})
        for (int star = 0; star <= 1; ++star)
            rows += fmt::format("{},blade_skin,{},{},{},1,{}\n", ++id, skin, star, quality, price);
    UseTables({{"TbAvatar", rows}});
    LogIn(
        R"({"main":{"money":5},"attribute":{"avatar":{"blade_skin":102}},"avatar":[{"id":1,"avatar_type":"blade_skin","avatar_id":101},
        {"id":2,"avatar_type":"blade_skin","avatar_id":102},{"id":3,"avatar_type":"blade_skin","avatar_id":103,"star":1},{"id":4,"avatar_type":"hat"}]})");
    const auto blades = Block<AvatarServerData>().GetAvatarTypeServerData(config::EAvatarType::blade_skin);
    // Held skins come first, led by 103, which already has the top star. Then comes 104, which can
    // be bought, and last the two that cannot, where quality 2 puts 106 ahead of 105.
    EXPECT_THAT(blades->SortedAvatarIds(), ElementsAre(103, 102, 101, 104, 106, 105));
    EXPECT_TRUE(blades->IsWearing(102));
    EXPECT_TRUE(Dot(Dots::BladeSkin));
    // The change is added, so 5 money becomes 4, one less than skin 104 costs, and nothing is left
    // to light the dot.
    Apply(R"({"main":{"money":-1}})");
    EXPECT_FALSE(Dot(Dots::BladeSkin));
}

TEST_F(Growth, AnAttributeChangeReplacesNestedRecordsWhole) {
    LogIn(R"({"attribute":{"attribute":{"attack":1.5,"life":9},"attribute_cache":{"gem":{"attack":12.5,"x":"no"}}}})");
    const auto& block = Block<AttributeServerData>();
    // The record holds its full set of 266 values although the login named just two of them.
    EXPECT_EQ(block.ReadData()->attribute.Values().size(), 266u);
    // A reply that leaves out the nested "attribute" record keeps it, so attack is still 1.5.
    Apply(R"({"attribute":{"level":3}})");
    EXPECT_EQ(block.GetAttribute("attack"), 1.5f);
    // A reply that does carry the nested record replaces it whole: attack is not named, so it
    // falls back to 0 instead of keeping 1.5.
    Apply(R"({"attribute":{"attribute":{"life":10}}})");
    EXPECT_EQ(block.GetAttribute("attack"), 0);
    using Source = AttributeServerData::AttributeCacheTypeEnum;
    // The text value of "x" is dropped while the number beside it is kept. A source that the
    // server did not send gives an empty optional, not an empty map.
    EXPECT_THAT(block.GetAttributeCache(Source::Gem).value(), ElementsAre(testing::Pair("attack", 12.5f)));
    EXPECT_FALSE(block.GetAttributeCache(Source::Talent));
}

TEST_F(Growth, TalentLinesBothStartAtTheFirstRow) {
    UseTables({{"TbTalent", "Id,TalentType,RequireLevel,CostItem\n1,1,1,1\n2,1,11,1\n3,2,11,1"}});
    LogIn(R"({"talent":[]})");
    // With nothing learned, the line of type 2 also points at row 1, although that row is of type
    // 1.
    EXPECT_EQ(Block<TalentServerData>().GetNextTalentConfig(2)->Id, 1);
    EXPECT_TRUE(Dot(Dots::Talent));
    Apply(R"({"talent":[{"talent_id":1}]})");
    // Once row 1 is learned, type 2 moves to its own row 3. That one requires level 11, which the
    // player has not reached, so the dot goes out.
    EXPECT_EQ(Block<TalentServerData>().GetNextTalentConfig(2)->Id, 3);
    EXPECT_FALSE(Dot(Dots::Talent));
}

TEST_F(Growth, TheTalentDotComesWithTheBooksAndTheLevelThatItNeeds) {
    // One talent for level 2 and two books (item 9005).
    UseTables({{"TbTalent", "Id,TalentType,RequireLevel,CostItem,CostAmount\n1,1,2,9005,2"}});
    // Each pass lacks one condition and then gains it: one book short at level 2, or both books
    // held below the level. The second login starts afresh, so the books of the first pass do not
    // count.
    for (const auto& [level, books, change] :
         {std::tuple(2, 1, R"({"new_award":[{"item_id":9005,"amount":1}]})"), {1, 2, R"({"main":{"level":2}})"}}) {
        LogIn(fmt::format(R"({{"main":{{"level":{}}},"talent":[],"item":[{{"item_id":9005,"amount":{}}}]}})", level,
                          books));
        EXPECT_FALSE(Dot(Dots::Talent)) << change;
        Apply(change);
        EXPECT_TRUE(Dot(Dots::Talent)) << change;
    }
}

// What a weapon's or a hero's next level costs may come or go with any reply that changes what the player holds.
TEST_F(Growth, TheWeaponAndHeroDotsFollowTheGoldAndTheMaterialsThatTheyNeed) {
    UseTables({{"TbItem", "Id,ItemId,ResourceType,ResourceId\n1,10001,resource,money"},
               {"TbWeapon", "Id\n1"},
               {"TbWeaponUpgrade", "Id,WeaponId,CurrentLevel,TargetLevel,StarRequirement,UpgradeCost,UpgradeItemCost,"
                                   "UpgradeItemAmount\n1,1,1,2,0,1,10001,100\n2,1,2,3,0,1,10001,100"},
               {"TbHero", "Id\n1"},
               {"TbHeroUpgrade",
                "Id,HeroId,CurrentLevel,TargetLevel,StarRequirement,UpgradeCost,UpgradeItemCost,UpgradeItemAmount\n"
                "1,1,1,2,0,1,9005,2\n2,1,2,3,0,1,9005,2"}});
    LogIn(R"({"main":{"money":50},"weapon":[{"weapon_id":1,"level":1,"amount":1}],)"
          R"("hero":[{"hero_id":1,"level":1,"amount":1}],"item":[{"id":1,"item_id":9005,"amount":1}]})");
    EXPECT_FALSE(Dot(Dots::Weapon));
    EXPECT_FALSE(Dot(Dots::Hero));
    // The rows build on one another. Money goes 50 + 50 = 100, then 100 - 60 = 40, because TbItem
    // ties item 10001 to money, and then is set to 100. Books go 1 + 1 = 2, then 0, then 2 again
    // through a new record with its own id. The weapon needs 100 money and the hero 2 books.
    for (const auto& [change, weapon, hero] : {std::tuple(R"({"main":{"money":50}})", true, false),
                                               {R"({"item_cost":{"10001":60}})", false, false},
                                               {R"({"main_to":{"money":100}})", true, false},
                                               {R"({"award":{"9005":1}})", true, true},
                                               {R"({"item_cost":{"9005":2}})", true, false},
                                               {R"({"new_award":[{"id":2,"item_id":9005,"amount":2}]})", true, true}}) {
        Apply(change);
        EXPECT_EQ(Dot(Dots::Weapon), weapon) << change;
        EXPECT_EQ(Dot(Dots::Hero), hero) << change;
    }
}

} // namespace
} // namespace playerdata
