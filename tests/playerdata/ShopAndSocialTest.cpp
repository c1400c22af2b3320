// The fixture's clock stands at 2025-03-05, 07:00 game time.
#include "config/content/MarketTables.h"
#include "playerdata/shop/OnSaleServerData.h"
#include "playerdata/shop/PaidItemServerData.h"
#include "playerdata/social/AllianceServerData.h"
#include "playerdata/social/MailServerData.h"
#include "tests/client/ScriptedServerTest.h"

namespace playerdata {
namespace {

using namespace server;
using testing::ElementsAre;
using Dots = ERedDotSingleType;
using Social = tests::ScriptedServerTest;

// Shortens the purchase tests: Hold grants or changes one paid item through a server reply, and
// Paid reads the resulting block. The tests log in before they use either.
class Shop : public tests::ScriptedServerTest {
protected:
    // The fields are raw JSON members put into the record as they are, so they must not be empty,
    // or a comma would be left hanging. The doubled braces are fmt's escape for single ones.
    void Hold(std::string_view type, int id, std::string_view fields) {
        Apply(fmt::format(R"({{"paid_item":[{{"item_type":"{}","item_id":{},{}}}]}})", type, id, fields));
    }
    static const PaidItemServerData& Paid() { return Block<PaidItemServerData>(); }
};

TEST_F(Shop, FirstRechargeAndCardsPayOutDayByDay) {
    UseTables({{"TBFirstRecharge", "Id,FirstRechargeId,Day\n1,1,1\n2,1,2\n3,1,3"}});
    LogIn();
    Hold("first_recharge", 1, R"("purchase_date":"2025-03-04","award_done":[1])");
    // The day of purchase is day 1, so a purchase on the 4th is on day 2 on the 5th. Day 1 is
    // claimed, day 2 can be claimed and day 3 remains, which gives one entry in each list.
    EXPECT_EQ(Paid().GetCurrentDay_FirstRecharge(1), 2);
    EXPECT_EQ(Paid().GetCanGetAwardList_FirstRecharge(1).size(), 1u);
    EXPECT_EQ(Paid().GetRemainingAwardList_FirstRecharge(1).size(), 1u);
    EXPECT_TRUE(Dot(Dots::FirstRechargeId1) && Dot(Dots::FirstRecharge));

    using enum PaidItemServerData::MonthlyGiftStatus;
    // The expiry date itself no longer counts: a card that expires on the 5th is Expired on the
    // 5th. A date that cannot be read is treated the same way, so a bad reply grants nothing.
    for (const auto& [fields, status] : {std::pair(R"("expire_date":"2025-03-06")", HasBuyed),
                                         {R"("expire_date":"2025-03-06","award_done":[1])", Received},
                                         {R"("expire_date":"2025-03-05")", Expired},
                                         {R"("expire_date":"soon")", Expired}}) {
        Hold("monthly_gift", 1, std::string(R"("purchase_date":"2025-03-05",)") + fields);
        EXPECT_EQ(Paid().GetMonthlyGiftStatus(1), status) << fields;
        EXPECT_EQ(Dot(Dots::MonthlyGiftAll), status == HasBuyed) << fields;
    }
    // Card 3 has a dot of its own and does not feed MonthlyGiftAll, which stays dark because card
    // 1 was left expired by the last row above.
    Hold("monthly_gift", 3, R"("purchase_date":"2025-03-05","expire_date":"2025-04-01")");
    EXPECT_TRUE(Dot(Dots::FreeMonthlyGift));
    EXPECT_FALSE(Dot(Dots::MonthlyGiftAll));
}

TEST_F(Shop, APassCountsItsExperienceAndOnlyTheTiersHeld) {
    UseTables({{"TbPermit", "Id,FundId,PaidType,Step,Exp,ItemId1,Amount1\n1,1,0,1,100,1,1\n2,1,0,2,100,1,2\n3,1,1,2,"
                            "100,2,2\n4,1,2,2,100,2,9\n5,1,0,3,200,1,3"}});
    LogIn();
    Hold("permit", 1, R"("level":1,"exp":40,"award_done":[1])");
    EXPECT_FALSE(Dot(Dots::PermitAll));
    // This adds a second tier beside the first. Level and experience are not repeated, and the 40
    // from the earlier record still count below.
    Hold("permit", 1, R"("paid_type":1)");
    EXPECT_TRUE(Dot(Dots::Permit1) && Dot(Dots::PermitAll));

    // Exp is what it costs to reach a row's step from the one before. From 40, adding 59 gives 99
    // and stays on step 1, while 60 gives 100 and reaches step 2. Step 3 needs 100 + 200 = 300, so
    // 259 falls one short, and anything beyond stops at the last step.
    for (const auto& [added, step] : {std::pair(59, 1), {60, 2}, {259, 2}, {9999, 3}})
        EXPECT_EQ(Paid().GetPermitStepByAddExp(1, added), step) << added;
    // What can still be bought is the distance to the last step: 300 - 40 = 260.
    EXPECT_EQ(Paid().GetMaxCanBuyExp_Permit(1), 260);
    EXPECT_EQ(Paid().GetProgress_Permit(1), std::pair(40, 100));
    // The list covers the steps after the current one up to step 3, for tiers 0 and 1. Row 4 is
    // left out because tier 2 is not held, and row 1 because its step is already reached.
    EXPECT_EQ(Paid().GetAwardListByFundIdAndStep_Permit(1, 3), (AwardList{{1, 2}, {2, 2}, {1, 3}}));
}

TEST_F(Shop, AFundFollowsTheLevelAndYieldsToTheNextOnlyWithAllThreeTiersClaimed) {
    UseTables(
        {{"TbFund",
          "Id,FundId,PreFundId,Step,RequirementType,Level\n1,1,0,1,level,11\n2,2,1,1,level,20\n3,11,0,1,chapter,9"}});
    LogIn();
    Hold("fund", 1, R"("paid_type":0)");
    EXPECT_FALSE(Dot(Dots::FundAll));
    // The one level is added to the player's own and reaches the 11 that fund 1 asks for.
    Apply(R"({"main":{"level":1}})");
    EXPECT_TRUE(Dot(Dots::Fund1) && Dot(Dots::FundAll));
    for (int tier = 0; tier < 3; ++tier) {
        // The check comes before the claim, so the third pass proves that two claimed tiers are
        // not enough for fund 2 to replace fund 1. Fund 11 has no predecessor and shows
        // throughout.
        EXPECT_THAT(Paid().GetShowingFundIds(), ElementsAre(1, 11));
        Hold("fund", 1, fmt::format(R"("paid_type":{},"award_done":[1])", tier));
    }
    EXPECT_THAT(Paid().GetShowingFundIds(), ElementsAre(2, 11));
}

TEST_F(Shop, APackShowsExactlyOneButtonAndFreeGoodsLightTheirDot) {
    UseTables({{"TbOnSale", "Id,Tab,PurchaseTimesLimit\n1,4,1"},
               {"TbMarket",
                "Id,Class,LimitPurchase,ItemResource,Amount,AdvertisementId\n1,2,1,0,0,0\n2,0,0,1,5,0\n3,0,0,0,0,7"}});
    LogIn(R"({"on_sale":[],"market":{},"advertisement":[{"advertisement_id":7,"times":1}]})");
    using Status = OnSaleServerData::OnSaleVisibleStatus;
    // Advertisement 7 has been watched and 8 has not. An unwatched one wins over the price, as the
    // last row shows. A watched one falls back to the price if there is one, and otherwise counts
    // as already taken.
    for (const auto& [ad, price, resource, button] : {std::tuple(0, 0, "", &Status::FreeVisible),
                                                      {0, 5, "jade", &Status::BuyJadeVisible},
                                                      {7, 5, "rmb", &Status::BuyVisible},
                                                      {7, 0, "", &Status::AlreadyGotVisible},
                                                      {8, 5, "", &Status::FreeAdVisible}}) {
        config::OnSaleConfig pack;
        std::tie(pack.Id, pack.PurchaseTimesLimit, pack.AdvertisementId, pack.OnSale, pack.Resource) =
            std::tuple(1, 1, ad, price, resource);
        const Status shown = OnSaleServerData::GetVisibleStatus(pack);
        EXPECT_TRUE(shown.*button) << ad << " " << price;
        // The flags are summed because the check above proves only that the expected button shows,
        // not that the other four are hidden.
        EXPECT_EQ(shown.BuyVisible + shown.FreeAdVisible + shown.AlreadyGotVisible + shown.FreeVisible +
                      shown.BuyJadeVisible,
                  1);
    }
    // In the market only row 1 is free: row 2 costs 5, and the advertisement of row 3 is used up.
    EXPECT_TRUE(Dot(Dots::OnSaleDaily) && Dot(Dots::StoreMarket));
    // Both goods have a limit of one, so a single purchase of each puts out its dot.
    Apply(R"({"on_sale":{"on_sale_id":1,"purchase_times":1},"market":{"daily_purchased":[[1,1]]}})",
          "purchase_market_goods");
    EXPECT_FALSE(Dot(Dots::OnSaleDaily) || Dot(Dots::StoreMarket));
}

TEST_F(Social, ClubDotsNeedAClubAndANullClubMeansNone) {
    UseTables({{"TbAllianceDonate", "Id,Resource,Amount\n1,jade,5"},
               {"TbAllianceBoss", "Id,RequirementType,DamageRequirement\n1,1,1000\n2,2,1000"},
               {"TbAllianceTechnology",
                "Id,TechnologyId,Level,RequireOtherTechnologyLevel,CostAmount1\n"
                "1,technology_1,0,1,1\n2,technology_1,1,0,1\n3,technology_2,0,0,9\n4,technology_2,1,0,0"}});
    const auto dots = [] {
        return std::array{Dot(Dots::AllianceBoss), Dot(Dots::AllianceDonate), Dot(Dots::AllianceBossAward),
                          Dot(Dots::AllianceTechnology)};
    };
    // The jade would pay for a donation and the spell is there, yet without a club no dot may
    // light.
    LogIn(R"({"main":{"jade":5},"alliance":{"alliance":null,"alliance_params":{"spell":1}}})");
    EXPECT_THAT(dots(), testing::Each(false));

    Apply(R"({"alliance":{"boss_damage":1000},"alliance_params":{"spell":1}})");
    // Technology stays dark: technology_1 costs 1 spell but needs the other technology at level 1,
    // and technology_2 costs 9.
    EXPECT_THAT(dots(), ElementsAre(true, true, true, false));
    Apply(
        fmt::format(R"({{"alliance":{{"boss_damage":1000}},"alliance_params":{{"spell":1,"boss_times":2,"last_join":{},
        "boss_stage_award":[2],"technology":{{"technology_2":1}}}}}})",
                    kLaunchUtcMilliseconds / 1000));
    // With technology_2 at level 1, the requirement of technology_1 is met and the 1 spell pays
    // for it. Claiming boss stage 2 puts out the award dot, although stage 1 is not listed as
    // claimed.
    EXPECT_THAT(dots(), ElementsAre(false, false, false, true));

    // Losing the club clears its boss damage, but the spell belongs to alliance_params, which this
    // reply leaves out, so it stays at 1.
    Apply(R"({"alliance":null})");
    EXPECT_THAT(dots(), testing::Each(false));
    EXPECT_EQ(Block<AllianceServerData>().GetTotalBossDamage(), 0);
    EXPECT_EQ(Block<AllianceServerData>().GetSpell(), 1);
}

TEST_F(Social, PublicMailShowsInItsWindowUntilDeleted) {
    // Public mail 2 has expired, 3 was deleted by the player and 4 has a send time still ahead of
    // the clock. That leaves public mail 1 beside the personal mail 5.
    LogIn(R"({"mail":[{"id":5,"bool_read":1}],"received_public_mail":{"mail_deleted":[3]},"public_mail":[
        {"id":1,"expire_time":2000000000},{"id":2,"expire_time":5},{"id":3,"expire_time":2000000000},
        {"id":4,"send_time":1900000000,"expire_time":2000000000}]})");
    const auto shown = Block<MailServerData>().ReadData();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(std::pair(shown[0]->publicMailId, shown[1]->id), std::pair(1, 5));
    // Mail 5 is read, so both dots come from public mail 1 alone and go out once it is listed as
    // received.
    EXPECT_TRUE(Dot(Dots::Mail) && Dot(Dots::PublicMail));
    Apply(R"({"received_public_mail":{"mail_received":[1,3]}})");
    EXPECT_FALSE(Dot(Dots::Mail) || Dot(Dots::PublicMail));
}

TEST_F(Social, AnInviteStageCountsOnlyPlayersOfItsLevel) {
    UseTables({{"TbInvite", "Id,NumberOfInvitees,Level\n1,2,20\n2,3,20"}});
    // Levels 20 and 30 meet the 20 that is asked for and level 10 does not, which makes two
    // players. That completes stage 1 but not stage 2, which needs three, so claiming stage 1 puts
    // the dot out.
    LogIn(R"({"invite":[{"invite_user_level":10},{"invite_user_level":20},{"invite_user_level":30}]})");
    EXPECT_TRUE(Dot(Dots::Invite));
    Apply(R"({"invite_state":{"stage_award":[1]}})");
    EXPECT_FALSE(Dot(Dots::Invite));
}

} // namespace
} // namespace playerdata
