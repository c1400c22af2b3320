// Cards, funds, passes, packs and the weapon lottery, by taps. The clock starts at 07:00 on Wednesday 5 March.
#include "tests/client/JourneyTest.h"
#include "tools/drive/Blemishes.h"
#include "tools/drive/Sight.h"

#include <fmt/core.h>

namespace {

using backend::kJade;

class OfferJourney : public tests::JourneyTest {
protected:
    void Buy(const std::string& button) {
        Play("tap " + button);
        Pay();
        Play("dismiss");
    }

    // On Top-Up Week's page: the button that each day's row shows, by the row's title.
    static std::map<std::string, std::string> TopUpButtons() {
        std::map<std::string, std::string> shown;
        std::string day;
        for (const base::Json& node : drive::VisibleNodes()) {
            const std::string path = node["path"];
            if (path.ends_with("/TxtTitle")) day = node.value("text", "");
            if (path.ends_with("BtnGo") && !day.empty()) shown[day] = path.substr(path.rfind('/') + 1);
        }
        return shown;
    }
};

TEST_F(OfferJourney, ACardPaysOnceADayUntilItRunsOut) {
    EnterHall();
    Play("tap UIMonthlyCardForm");
    EXPECT_FALSE(Shows("m_BtnGetAward"));
    Buy("m_BtnBuy");
    EXPECT_TRUE(Shows("30 Days Remaining"));
    EXPECT_EQ(Gain(kJade, "tap m_BtnGetAward"), 60);
    EXPECT_FALSE(Shows("m_BtnGetAward"));

    EXPECT_EQ(Gain(kJade, "tap m_Btn_Exit \n sleep 72 \n tap UIMonthlyCardForm \n tap m_BtnGetAward"), 60);
    EXPECT_FALSE(Shows("m_BtnGetAward"));
    Play("tap m_Btn_Exit \n sleep 648 \n tap UIMonthlyCardForm");
    EXPECT_TRUE(Shows("Expired"));
}

TEST_F(OfferJourney, AFundsPaidTracksOpenAfterPaymentAndItsPageMovesOn) {
    EnterHall(3, 12);
    EXPECT_EQ(Gain(kJade, "tap UIFundForm \n tap ClaimAll"), 4 * 60);
    Play("tap ClaimAll");
    EXPECT_FALSE(IsOpen("UIAwardForm"));
    Buy("m_BtnBuyPaidType1");
    EXPECT_EQ(TextOf("m_TxtPricePaidType1"), "Already Purchased");
    EXPECT_EQ(Gain(kJade, "tap ClaimAll"), 4 * 240);
    Buy("m_BtnBuyPaidType2");
    EXPECT_EQ(Gain(kJade, "tap ClaimAll"), 4 * 480);
    EXPECT_EQ(TextOf("m_TxtTitle"), "Growth Fund II");

    Buy("m_BtnBuyPaidType1");
    EXPECT_EQ(Stored().paid_item.back().item_id, 2);
}

TEST_F(OfferJourney, APassSellsLevelsFromTheEighthAndBeginsAnewWithTheMonth) {
    Give({{kJade, 1700}});
    EnterHall(3);
    Play("tap UIPermitForm \n tap BuyLevels");
    EXPECT_THAT(Toasts(), testing::Contains("Available after Day 8."));
    Play("sleep 72 \n wait 3 \n tap BuyLevels \n tap m_Btn_Reduce");
    EXPECT_EQ(TextOf("m_TxtTip"), "Buy 2900 EXP, Upgrade to Level 14");
    for (int tap = 0; tap < 50 && !TextOf("m_TxtTip").starts_with("Buy 0 EXP"); ++tap)
        Play("tap m_Btn_Reduce");
    Play("tap m_Btn_Submit");
    EXPECT_THAT(Toasts(), testing::Contains("Purchase Quantity Cannot Be 0"));
    Play("tap m_Btn_Max \n tap m_Btn_Submit");
    EXPECT_EQ(Owned(kJade), 0);
    EXPECT_EQ(TextOf("m_TxtLevel"), "Level 15");

    Buy("m_BtnBuyPaidType1");
    EXPECT_GT(Gain(kJade, "tap ClaimAll"), 0);
    EXPECT_FALSE(Shows("m_LockPaidType1Go") || Shows("m_RedDot"));
    Play("tap m_Btn_Exit \n sleep 576 \n tap UIPermitForm");
    EXPECT_EQ(TextOf("m_TxtLevel"), "Level 0");
    EXPECT_TRUE(Shows("m_LockPaidType1Go"));
}

TEST_F(OfferJourney, PacksSellOutAndRestockWithTheirDayWeekAndMonth) {
    EnterHall();
    EXPECT_EQ(Gain(kJade, "tap UIGiftPackForm \n tap BtnGetAward"), 15);
    Buy("BuyAll");
    EXPECT_EQ(Gain(kJade, "tap BtnGetAward"), 20);

    const char* const kTabs[] = {"Daily", "Weekly", "Monthly"};
    for (const auto& [hours, inStock] : {std::pair(0, 3), {24, 1}, {96, 2}, {528, 3}}) {
        Play(fmt::format("tap m_Btn_Exit \n sleep {} \n tap UIGiftPackForm \n tap Deals", hours));
        for (int tab = 0; tab < 3; ++tab) {
            Play(std::string("tap ") + kTabs[tab]);
            ASSERT_EQ(Shows("BtnFree"), tab < inStock) << kTabs[tab] << " after " << hours;
            if (tab < inStock) EXPECT_GT(Gain(kJade, "tap BtnFree"), 0);
        }
    }
    Play("tap BtnFreeAd");
    WatchAd();
    TakeAward();
    EXPECT_TRUE(Shows("1/2 Time(s)"));
}

TEST_F(OfferJourney, BoughtDiamondsEarnThatWeekdaysReward) {
    Edit([](backend::Command& command) { command.Progress("weekly_charge_60_limit_day"); });
    EnterHall();
    Play("tap UIGiftPackForm \n tap Top-Up \n tap BuyBtnGo \n until form UIStoreForm \n wait 1");
    Buy("\"Pinch of Diamonds\"");
    Play("tap UIMainBattleForm");
    if (!Shows("60 Tier")) Play("tap UIGiftPackForm");
    EXPECT_EQ(Gain(11017, "tap GetAwardBtnGo"), 2);
    EXPECT_FALSE(Shows("GetAwardBtnGo"));
    EXPECT_EQ(Gain(11006, "tap \"2 Days\""), 1);
    Play("tap \"2 Days\"");
    EXPECT_THAT(Toasts(), testing::Contains("Reward Already Claimed"));
}

TEST_F(OfferJourney, TheLotteryTakesTicketsFirstThenDiamondsAndOneAdADay) {
    static constexpr int kTicket = 11017;
    Edit([](backend::Command& command) { command.Grant({{kTicket, 1 - command.Owned(kTicket)}, {kJade, 500}}); });
    EnterHall();
    Play("tap UIElfForm \n dismiss \n tap m_Btn_Lotto");
    EXPECT_EQ(Gain(kTicket, "tap m_Btn_One"), -1);
    EXPECT_EQ(TextOf("m_TxtM_OneCost"), "60");
    EXPECT_EQ(Gain(kJade, "tap m_Btn_Ten"), -600);
    Play("dismiss \n tap m_Btn_free");
    WatchAd();
    TakeAward();
    EXPECT_FALSE(Shows("m_Btn_free"));
    Play("dismiss \n tap m_Btn_One \n until form UIStoreForm");
    EXPECT_EQ(Stored().lotto.at(0).total_times, 12);
}

TEST_F(OfferJourney, PricesFollowTheConfirmedCurrency) {
    EnterHall();
    for (const auto& [button, currency] : {std::pair("m_Btn_Close", "USD"), {"m_Btn_Get", "GBP"}}) {
        Play(fmt::format("tap UISettingPlayerInfoForm \n tap m_Btn_CurrencySwitch \n tap GBP \n tap {}", button));
        EXPECT_FALSE(IsOpen("UICurrencySwitchPopup"));
        Play("dismiss \n tap UIMonthlyCardForm");
        EXPECT_THAT(TextOf("m_TextPrice"), testing::StartsWith(currency));
        Play("tap m_Btn_Exit");
    }
}

// On a Wednesday the top-ups of Monday and Tuesday can no longer be made, since a purchase counts for its own day
// alone: they say they were missed, where they offered a Go to the diamonds.
TEST_F(OfferJourney, ATopUpDayGoneBySaysItWasMissed) {
    EnterHall();
    Play("tap UIGiftPackForm \n tap Top-Up");
    std::map<std::string, std::string> buttons = TopUpButtons();
    EXPECT_EQ(buttons["Buy 60 diamonds on Monday"], "MissedBtnGo");
    EXPECT_EQ(buttons["Buy 60 diamonds on Tuesday"], "MissedBtnGo");
    EXPECT_EQ(buttons["Buy 60 diamonds on Wednesday"], "BuyBtnGo");
    EXPECT_EQ(buttons["Buy 60 diamonds on Thursday"], "DisableBtnGo");
    EXPECT_TRUE(LooksGrey("MissedBtnGo"));
}

// The page keeps its countdown running and moves on to the next day's top-up at midnight, where its countdown stood
// still and it offered the day before's until it was opened again.
TEST_F(OfferJourney, TopUpWeekCountsDownAndTurnsToTheNextDayWhileOpen) {
    EnterHall();
    Play("tap UIGiftPackForm \n tap Top-Up");
    const std::string left = TextOf("m_TextLeftTime");
    Play("wait 75");
    EXPECT_NE(TextOf("m_TextLeftTime"), left);

    Play("sleep 17.5 \n wait 2"); // Half past midnight, Thursday.
    EXPECT_THAT(TextOf("m_TextLeftTime"), testing::StartsWith("3 d 23 h"));
    auto shown = TopUpButtons();
    EXPECT_EQ(shown["Buy 60 diamonds on Wednesday"], "MissedBtnGo");
    EXPECT_EQ(shown["Buy 60 diamonds on Thursday"], "BuyBtnGo");
}

// The Lifetime card's rewards come without ads, so nothing that it gives for nothing shows the ad's mark any more,
// where the bag's and the award's buttons still did.
TEST_F(OfferJourney, TheLifetimeCardTakesTheAdsMarkOffWhatItGivesWithoutAds) {
    const auto marks = [] {
        int shown = 0;
        for (const base::Json& node : drive::VisibleNodes())
            shown += node.value("sprite", "") == "ui_ad";
        return shown;
    };
    const auto leave = [this] { Play("tap m_Btn_Pause \n tap m_Btn_Home \n tap Confirm \n until form UIAwardForm"); };
    EnterHall();
    Play("tap m_Btn_start \n until form UIBattleStoreBag2Form 60");
    EXPECT_EQ(marks(), 2); // More cells, and the refresh that brings a better weapon.
    leave();
    EXPECT_EQ(marks(), 3); // Double it, over the bag.
    Play("tap Collect \n until procedure ProcedureMainScene \n dismiss \n tap UIMonthlyCardForm");
    Buy("Lifetime/BtnBuy");

    Play("tap m_Btn_Exit \n tap m_Btn_start \n until form UIBattleStoreBag2Form 60");
    EXPECT_EQ(marks(), 0);
    leave();
    EXPECT_EQ(marks(), 0);
}

// Once the Lifetime card is owned, its Claim keeps clear of the card's text, where it touched the end of a line.
TEST_F(OfferJourney, TheLifetimeCardsClaimKeepsOffItsText) {
    EnterHall();
    Play("tap UIMonthlyCardForm");
    Buy("Lifetime/BtnBuy");
    ASSERT_TRUE(Shows("Lifetime/BtnGetAward"));
    EXPECT_THAT(drive::Blemishes(), testing::IsEmpty());
}

} // namespace
