/*
 * Checks how the shop, offer, task, progress and alliance tables group their rows and resolve
 * repeats. Small CSV sheets are loaded as real tables, and their ids are then compared in exact
 * order, since screens list rows in the order the tables return. Repeats are handled in three
 * ways: the first row wins silently, it wins with a logged complaint, or the table throws. Where a
 * complaint is expected, a `Complaints` object is created before the table so that it catches what
 * loading logs.
 */
#include "config/content/AllianceTables.h"
#include "config/content/MarketTables.h"
#include "config/content/OfferTables.h"
#include "config/content/ProgressTables.h"
#include "config/content/SocialTables.h"
#include "config/content/StoreTables.h"
#include "config/content/TaskTables.h"
#include "tests/config/Sheets.h"

namespace config {
namespace {

TEST(TbStore, TheFirstProductKeepsALinkAndLaterOnesAreReported) {
    const Complaints log;
    const auto store = Make<TbStore>("Id,Type,OnSaleId,FirstRechargeId,DisplayType,DisplayValue,FundId\n"
                                     "1,permit,12,,,,2\n2,fund,12,4,,,2\n3,permit,,4,,,2\n4,popup_bag,,,chapter,3,\n5,"
                                     "popup_bag,,,chapter,3,\n6,,,,,,");
    // Row 2 repeats sale 12, row 3 repeats first recharge 4, and row 5 repeats the popup of
    // chapter 3. Blank links are not compared, so they cause no complaints.
    EXPECT_THAT(log.lines, ElementsAre(HasSubstr("OnSaleId: 12"), HasSubstr("FirstRechargeId: 4"),
                                       HasSubstr("DisplayType: chapter DisplayValue: 3")));
    EXPECT_EQ(IdOf(store.GetStoreConfigBySaleId(12)), 1);
    EXPECT_EQ(store.GetStoreConfigBySaleId(0), nullptr);
    EXPECT_EQ(IdOf(store.GetStoreConfigByFirstRechargeId(4)), 2);
    // Product 2 also has fund 2 but is of type "fund", so the type filters it out.
    EXPECT_THAT(Ids(store.GetStoreConfigsByFundId("permit", 2)), ElementsAre(1, 3));
    EXPECT_EQ(IdOf(store.GetStoreConfigByTypeAndDisplayTypeAndDisplayValue("popup_bag", "chapter", 3)), 4);
    EXPECT_THAT(Ids(store.GetStoreConfigsByType("")), ElementsAre(6));
    // Row 6 is listed under its empty type, but blank display values do not make it findable by
    // this lookup.
    EXPECT_EQ(store.GetStoreConfigByTypeAndDisplayTypeAndDisplayValue("", "", 0), nullptr);
}

TEST(MarketTables, GroupGoodsAndPacksByTab) {
    const auto market = Make<TbMarket>("Id,Tab\n1,2\n2,1\n3,2");
    // Tabs keep the order in which they first appear, not their numeric order.
    EXPECT_THAT(Keys(market.MarketConfigs), ElementsAre(2, 1));
    EXPECT_THAT(Ids(market.GetMarketConfigs(2)), ElementsAre(1, 3));

    const auto packs = Make<TbOnSale>("Id,Tab,ItemId1,Amount1,ItemId2,Amount2\n1,4,,,2001,3\n2,1,7,5,,\n3,4,7,6,,");
    // Of the three packs, only row 2 is on tab 1.
    EXPECT_THAT(Ids(packs.ChapterConfigs), ElementsAre(2));
    EXPECT_THAT(packs[1].ItemList, ElementsAre(Pair(2001, 3)));
    // Packs 2 and 3 both sell item 7, and the amount is that of pack 2. Item 2001 has amount 3,
    // but in the second slot of a pack on tab 4, and reads as 1.
    EXPECT_EQ(packs.GetSaleAmount(7), 5);
    EXPECT_EQ(packs.GetSaleAmount(2001), 1);
}

TEST(TbLotto, ChoosesTheCostViewByAllowJade) {
    const auto pools = Make<TbLotto>(
        "Id,Type,AllowJade,Quality1,Quality3,Quality7\n1,Weapon,0,50,-1,0.5\n2,Market,1,,,\n3,Weapon,2,,,");
    // Keyed by the column's number; a blank or negative quality is dropped.
    EXPECT_THAT(pools[1].GetLottoQualitys(), ElementsAre(Pair(1, 50), Pair(7, 0.5f)));
    EXPECT_THAT(Ids(pools.GetLottoConfigs(LottoType::Weapon)), ElementsAre(1, 3));
    std::string calls;
    const auto tickets = [&](const LottoConfig& pool) { calls += "t" + std::to_string(pool.Id); };
    // Pool 1 has AllowJade 0 and calls the ticket view, pool 2 has 1 and calls the jade view, and
    // pool 3 has 2 and calls neither.
    for (const LottoConfig* pool : pools.DataList())
        pools.CheckLottoCost(*pool, tickets, [&](const LottoConfig&) { calls += "j"; });
    // This would call the jade view, and an empty callback is simply skipped.
    pools.CheckLottoCost(pools[2], tickets, nullptr);
    EXPECT_EQ(calls, "t1j");
}

TEST(OfferTables, GiftPacksGoByIdButTheBundleByGiftId) {
    const Complaints log;
    const auto gifts = Make<TBMonthlyGift>("Id,GiftId\n3,3\n7,4\n4,9");
    // Row 7 has gift id 4 but is not listed, so the packs are chosen by Id.
    EXPECT_THAT(Ids(gifts.GetGiftPackConfigs()), ElementsAre(3, 4));
    // None of the gift ids 3, 4 and 9 is the bundle's, so the result is null with a logged error.
    EXPECT_EQ(gifts.GetTotalGiftPackConfig(), nullptr);
    EXPECT_THAT(log.lines, ElementsAre("TBMonthlyGift:GetTotalGiftPackConfig error!"));

    const auto offers = Make<TBFirstRecharge>("Id,FirstRechargeId\n1,2\n2,1\n3,2");
    EXPECT_THAT(offers.FirstRechargeIdList, ElementsAre(2, 1));
    // The dictionaries run parallel to the id list: index 0 belongs to id 2, which rows 1 and 3
    // carry.
    EXPECT_THAT(Keys(offers.FirstRechargeDicList[0]), ElementsAre(1, 3));
    EXPECT_EQ(offers.GetByFirstRechargeId(5), nullptr);
}

TEST(OfferTables, PassesAndFundsHaveOneRowForEachStepAndTrack) {
    const auto passes =
        Make<TbPermit>("Id,FundId,Name,Step,PaidType,Exp\n1,1,First,1,0,100\n2,1,Second,2,0,150\n3,1,,1,1,999");
    // Rows 1 and 3 are the same step on different tracks; the answer is the 100 of paid type 0,
    // not the 999 of paid type 1.
    EXPECT_EQ(passes.GetExp(1, 1), 100);
    // An unknown step, an unknown pass and the last step of an unknown pass each count as 0.
    EXPECT_EQ(passes.GetExp(1, 3) + passes.GetExp(9, 1) + passes.GetMaxStep(9), 0);
    EXPECT_EQ(passes.GetMaxStep(1), 2);
    EXPECT_EQ(passes.GetPermitInfo(1).name, "First");
    // Keyed by step, then by paid type.
    EXPECT_EQ(passes.GetPermitConfigForStepAndPaidTypeDic(1)->at(1).at(1)->Id, 3);
    EXPECT_FALSE(passes.GetPermitConfigForStepAndPaidTypeDic(9));

    const auto funds = Make<TbFund>("Id,FundId,Step,PaidType,RequirementType\n1,5,3,1,level\n2,5,3,1,chapter");
    EXPECT_EQ(funds.GetFundRequireType(5), "level");
    EXPECT_EQ(funds.GetFundRequireType(6), "");
    // Two rows share step 3 and paid type 1. Loading accepts them, and the clash throws when the
    // dictionary is asked for.
    EXPECT_THROW(funds.GetFundConfigForStepAndPaidTypeDic(5), DuplicateKeyException);
}

TEST(TbTask, FiltersByPeriodSceneAndType) {
    const auto tasks =
        Make<TbTask>("Id,TimeType,Scene,TaskType,Day\n1,weekly,13,a,2\n2,weekly,13,b,1\n3,weekly,0,a,2\n4,daily,13,a,");
    // Without a task type, every type in that period and scene is returned; row 3 is left out for
    // its scene.
    EXPECT_THAT(Ids(tasks.GetTaskByTimeTypeAndSceneAndTaskType("weekly", 13)), ElementsAre(1, 2));
    EXPECT_THAT(Ids(tasks.GetTaskByTimeTypeAndSceneAndTaskType("weekly", 13, "b")), ElementsAre(2));
    EXPECT_THAT(Ids(tasks.GetTasksByTaskType("a")), ElementsAre(1, 3, 4));
    // Grouped by day in order of first appearance: rows 1 and 3 are day 2, row 2 is day 1.
    EXPECT_THAT(Keys(tasks.GetTaskDicByData("weekly")), ElementsAre(2, 1));
    EXPECT_THAT(tasks.GetTaskByTimeType("Daily"), IsEmpty());
}

TEST(TbTaskIntegral, TheOpeningDaysEndWithTheirLargestMilestone) {
    const std::string csv = "Id,TimeType,Requirement\n1,seven,20\n2,seven,100\n3,seven,40\n4,daily,200\n5,daily,200\n";
    const auto milestones = Make<TbTaskIntegral>(csv);
    EXPECT_EQ(milestones.GetEndAwardRequirement().Id, 2);
    // What is left out is the last "seven" row in the file, here row 3, and not the largest
    // milestone, row 2.
    EXPECT_THAT(Ids(milestones.GetDataByTimeTypeWithoutEnd("seven")), ElementsAre(1, 2));
    EXPECT_THAT(milestones.GetDataByTimeTypeWithoutEnd("total"), IsEmpty());
    // Two daily rows ask for 200 and the first is returned.
    EXPECT_EQ(IdOf(milestones.GetDataByTimeTypeAndRequirement("daily", 200)), 4);
    // 200 occurs only among the daily rows, which this lookup does not find.
    EXPECT_EQ(milestones.GetTaskIntrgralConfigByRequirement(200), nullptr);
    // A repeated requirement throws for "seven", although the repeated daily 200 loads.
    EXPECT_THROW(Make<TbTaskIntegral>(csv + "6,seven,40"), DuplicateKeyException);
    EXPECT_THROW(Make<TbTaskIntegral>("Id").GetEndAwardRequirement(), KeyNotFoundException);
}

TEST(TbSigning, FindsTheFirstBoxOfARequirement) {
    const auto days =
        Make<TbSigning>("Id,SignType,Requirement,ItemId2\n1,day,7,10002\n2,accumulate,7,\n3,accumulate,7,");
    // Row 1 also requires 7 but is of type "day", so it is passed over.
    EXPECT_EQ(IdOf(days.GetAccByRequirement(7)), 2);
    // An item without an amount is kept with 0.
    EXPECT_THAT(days[1].ItemList, ElementsAre(Pair(10002, 0)));
}

TEST(ProgressTables, KeepTheOrdersTheScreensShow) {
    const auto boxes = Make<TbChapterBox>("Id,Chapter,BoxId\n1,3,2\n2,3,1\n3,3,3");
    EXPECT_THAT(*boxes.GetChapterBoxId(3), ElementsAre(2, 1, 3));
    EXPECT_FALSE(boxes.GetChapterBoxId(99));

    const auto challenges =
        Make<TbChapterChallenge>("Id,Chapter,Difficulty,MonsterBuff2\n1,5,2,7\n2,2,1,\n3,5,1,\n4,5,2,");
    EXPECT_THAT(Keys(challenges.ChapterAndDifDic), ElementsAre(5, 2));
    // Row 4 repeats chapter 5 at difficulty 2 and is dropped without an exception; the buff 7
    // below confirms that row 1 was kept.
    EXPECT_THAT(Ids(*challenges.GetChapter(5)), ElementsAre(1, 3));
    EXPECT_THAT(challenges.GetChapterAndDif(5, 2)->MonsterBuffs, ElementsAre(7));
    EXPECT_EQ(challenges.GetChapterAndDif(2, 2), nullptr);

    EXPECT_THAT(Ids(*Make<TbHandbook>("Id,Type\n1,3\n2,1\n3,3").GetListByEnemyType(3)), ElementsAre(1, 3));
    // 4 is the row's Id, while the lookup goes by RankId, which is 1.
    EXPECT_EQ(Make<TbRankTarget>("Id,RankId\n4,1").GetConfigListByType(4), nullptr);
    const auto invites = Make<TbInvite>("Id,InviteAmount2,InviteReward4,InviteAmount4\n1,9,10002,20");
    // A slot counts when it has a reward, so the amount 9 of slot 2 is ignored.
    EXPECT_THAT(invites.GetItemList(invites[1]), ElementsAre(Pair(10002, 20)));
}

TEST(AllianceTables, AnswerAboutLevelsPositionsAndBossSteps) {
    EXPECT_EQ(Make<TbAlliance>("Level\n2\n10\n1").GetMaxLevel(), 10);
    // The search for the maximum starts from 0, so a negative level does not lower it.
    EXPECT_EQ(Make<TbAlliance>("Level\n-1").GetMaxLevel(), 0);
    EXPECT_EQ(Make<TbAlliancePosition>("PositionId\n10\n1").GetMaxPosition(), 10);

    const Complaints log;
    const auto steps = Make<TbAllianceBoss>("Id,RequirementType,ItemId4,Amount4\n1,2,7,8");
    EXPECT_THAT(steps.GetAwardList(1), ElementsAre(Pair(7, 8)));
    // An unknown step throws, while an unknown type returns null and is logged.
    EXPECT_THROW(steps.GetAwardList(2), KeyNotFoundException);
    EXPECT_EQ(steps.GetAlliancBossConfigsByType(3), nullptr);
    EXPECT_THAT(log.lines, ElementsAre("TbAllianceBoss:不存在该类型的Boss奖励：3"));
}

TEST(AllianceTables, IndexTechnologiesByLevel) {
    const Complaints log;
    const std::string csv =
        "Id,TechnologyId,Level,EfficiencyRatio2,Attribute3,EfficiencyRatio3\n1,b,1,0.1,life,0.2\n2,a,0,,,\n3,b,0,,,\n";
    const auto skills = Make<TbAllianceTechnology>(csv);
    EXPECT_THAT(skills.GetTechnologyIds(), ElementsAre("b", "a"));
    EXPECT_EQ(skills.GetMaxLevelByTechnologyId("b"), 1);
    // Slot 2 has a ratio but no attribute and is dropped.
    EXPECT_THAT(skills.GetItemList(*skills.GetTechnologyByIdAndLevel("b", 1)), ElementsAre(Pair("life", 0.2f)));
    EXPECT_TRUE(skills.IsValidTechnologyId("a") && !skills.IsValidTechnologyId("c"));
    EXPECT_THAT(log.lines, ElementsAre("无效的仙术id：c"));
    // Technology "a" already has level 0, and a technology may have each level once.
    EXPECT_THROW(Make<TbAllianceTechnology>(csv + "4,a,0,,,"), DuplicateKeyException);
}

} // namespace
} // namespace config
