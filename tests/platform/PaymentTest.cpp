/*
 * Buys diamonds and plays ads through the SDK, then checks the callbacks, the balance and the
 * forms left open. Some tests tap the payment sheet. Others put a FakeHost in its place, so that
 * the test decides when the host gives its verdict and when the money reaches the server. The
 * client learns of a payment by querying the order, and much here is about two such waits meeting,
 * being overtaken or being cut off. The last two tests run under both SDKs.
 */
#include "backend/Server.h"
#include "base/Text.h"
#include "engine/window/Screen.h"
#include "framework/BaseComponent.h"
#include "platform/sdk/SDKBase.h"
#include "server/commands/WebApi.h"
#include "server/routing/MainSceneData.h"
#include "server/transport/HttpRequestManager.h"
#include "shell/data/DataUtil.h"
#include "shell/data/KeptResults.h"
#include "shell/managers/LoginManager.h"
#include "shell/registry/CustomGameEntry.h"
#include "shell/registry/GameConfig.h"
#include "startup/launch/GameEntry.h"
#include "tests/client/PlayerTest.h"
#include "tests/platform/FakeHost.h"
#include "tests/platform/NoSecretsLogged.h"
#include "ui/UIExtension.h"

namespace tests {
namespace {

using drive::Driver;

// Counts the callbacks of purchases and ads, and measures diamonds against the balance right after
// login. Its base also searches the log for the order password when each test ends.
struct Payment : NoSecretsLogged<PlayerTest> {
    // The smallest pack of diamonds; the first purchase gives as many again.
    static constexpr int kPack = 1, kPackDiamonds = 60;

    void SetUp() override {
        LogIn();
        diamondsBefore = Owned(kDiamonds);
    }
    void Buy() {
        shell::DataUtil::RechargeOrderExt(kPack, 6, [this] { ++successes; }, [this] { ++failures; });
    }
    void BuyAndTap(const char* button) {
        Buy();
        // The sheet does not come up at once, so the tap waits until the button can take it.
        driver.Until([=] { return Driver::CanTap(button); }, "the payment sheet");
        driver.Tap(button);
    }
    // Starts a purchase and returns its order id, leaving it unpaid with no verdict from the host.
    // The list is cleared first, so that the call waited for is the new one; host.lastData then
    // holds the payment record.
    std::string Order(FakeHost& host) {
        host.calls.clear();
        Buy();
        driver.Until([&] { return !host.calls.empty(); }, "the call to pay");
        return host.lastData["cpOrderID"];
    }
    // Tells the server directly that the order is paid. The client hears nothing of it and must
    // find out by its own query.
    void MoneyArrives(const std::string& order) {
        driver.GetServer()->Handle(
            {.target = "/test_payment",
             .body = base::WriteJson({{"order_id", order},
                                      {"jade_id", kPack},
                                      {"password", shell::GameConfig::Secret("order_password")}})});
    }
    int Gained() const { return Owned(kDiamonds) - diamondsBefore; }

    int diamondsBefore = 0, successes = 0, failures = 0;
};

TEST_F(Payment, APaidOrderDeliversOnceEvenWhileTheGameIsPaused) {
    // Paused before buying, so neither the order's queries nor the delivery may depend on the
    // game's clock.
    startup::GameEntry::Base()->PauseGame();
    BuyAndTap("Pay");
    // Stays well past the delivery, so that a second one would show in the counts. The first
    // purchase brings 60 diamonds twice, 120 in all.
    driver.Wait(10);
    EXPECT_EQ(std::tuple(successes, failures, Gained()), std::tuple(1, 0, 2 * kPackDiamonds));
    EXPECT_EQ(Play("state")["forms"], base::Json::array({"UIAwardForm"}));
}

TEST_F(Payment, ACancelledOrFailedOrderDeliversNothing) {
    // Each is a notice, with nothing to choose: one button.
    BuyAndTap("CancelPayment");
    EXPECT_TRUE(Shows("Payment cancelled"));
    EXPECT_FALSE(Driver::HasForm("UICheckPayResultForm"));
    EXPECT_FALSE(Driver::CanTap("m_Btn_Cancel"));
    driver.Tap("m_Btn_Sure");

    // Refused by the server; an error of its own would leave the payment unknown.
    answers["test_payment"] = {.status = 403};
    BuyAndTap("Pay");
    EXPECT_TRUE(Shows("Payment failed"));
    EXPECT_FALSE(Driver::CanTap("m_Btn_Cancel"));
    driver.Tap("m_Btn_Sure");
    // This early tap must not close the form. The same tap after 30 more seconds does.
    driver.Tap("TapArea");
    EXPECT_TRUE(Driver::HasForm("UICheckPayResultForm"));
    Play("wait 30\ntap TapArea\nwait 10");
    EXPECT_FALSE(Driver::HasForm("UICheckPayResultForm"));
    // The two failures are the cancelled order and the refused one; closing the form adds none.
    EXPECT_EQ(std::tuple(successes, failures, Gained()), std::tuple(0, 2, 0));
}

// The host sells what the record says, and hands "extra" back to the server, which delivers by it.
TEST_F(Payment, TheSheetIsToldTheProductItsPriceInCentsAndTheOrder) {
    FakeHost host;
    // The host is in place before the order, so the record goes to it and no sheet opens.
    const std::string order = Order(host);
    const base::Json pay = host.lastData;
    EXPECT_EQ(pay["productName"], "Pinch of Diamonds");
    EXPECT_EQ(pay["productID"], "6");
    EXPECT_EQ(std::tuple(pay["price"], pay["currency"], pay["localCurrency"]), std::tuple(99, "USD", "USD"));
    EXPECT_EQ(pay["localFormattedPrice"], "USD 0.99");
    EXPECT_EQ(pay["roleID"], std::to_string(server::Player().id));
    EXPECT_FALSE(pay.contains("localePriceAmountMicros"));

    // "extra" is JSON written as text inside the record, so it is parsed a second time.
    const base::Json extra = base::ParseJson(pay["extra"].get<std::string>());
    EXPECT_EQ(std::tuple(extra["jade_id"], extra["order_id"], extra["user_id"], extra["app_id"]),
              std::tuple(kPack, order, server::Player().id, "vorlek"));
}

TEST_F(Payment, BothPollersTogetherReportAnOrderOnce) {
    FakeHost host;
    // Counts the orders over both loops, so each pass must add exactly one success.
    int orders = 0;
    // The verdict comes before the form has opened, with its first or its second query in flight, and between them.
    for (const int frames : {0, 1, 2, 3, 4, 60, 181, 182, 183, 184, 185, 186}) {
        // Late money means that the host reports success five seconds before the server knows of
        // it, so queries made until then find the order unpaid.
        for (const bool moneyIsLate : {false, true}) {
            const std::string order = Order(host);
            for (int frame = 0; frame < frames; ++frame)
                driver.Step();
            if (!moneyIsLate) MoneyArrives(order);
            HostSays("ZRPayResult", {{"status", "SUCCESS"}, {"cpOrderID", order}});
            driver.Wait(5);
            if (moneyIsLate) MoneyArrives(order);
            driver.Wait(4);
            ASSERT_EQ(successes, ++orders) << frames;
            ASSERT_FALSE(Driver::HasForm("UICheckPayResultForm")) << frames;
            // Closes the award of this order, so that the next pass does not start beneath it.
            ui::UIExtension::CloseUI(ui::EUIFormId::UIAwardForm);
        }
    }
    // Twelve frame counts, each with prompt and late money, make 24 orders. The first brings 120
    // diamonds and the other 23 bring 60 each: 25 times 60, or 1500.
    EXPECT_EQ(std::tuple(failures, Gained()), std::tuple(0, (orders + 1) * kPackDiamonds));
}

TEST_F(Payment, TheFormDropsAnAnswerThatTheOtherPollerHasOvertaken) {
    FakeHost host;
    const std::string order = Order(host);
    MoneyArrives(order);
    // Runs on the answer to the form's query before the client reads it, and marks the order as
    // settled, as the other poller would. The form must then close without either callback and
    // without asking again.
    amendments["query_order_info"] = [&](base::Json&) { Sdk().setOrderSuccMap(order, true); };
    driver.Wait(5);
    EXPECT_EQ(Posted("query_order_info").size(), 1u);
    EXPECT_EQ(std::tuple(successes, failures), std::tuple(0, 0));
    EXPECT_FALSE(Driver::HasForm("UICheckPayResultForm"));
}

TEST_F(Payment, AnEarlierOrdersWaitNeverAsksAfterALaterOne) {
    FakeHost host;
    Order(host);
    driver.Wait(0.5f);
    // The host's refusal settles the first order as failed, and the notice is tapped away before
    // the second begins.
    HostSays("ZRPayResult", {{"status", "failed"}, {"code", 306}});
    Play("wait 0.5\ntap m_Btn_Sure");

    const std::string second = Order(host);
    driver.Wait(0.5f);
    // Forgets the first order's queries, so the count below is for the second alone. Its money is
    // in before that count starts, so one query settles it; a second would mean that the old wait
    // still ran.
    requests.clear();
    MoneyArrives(second);
    driver.Wait(10);
    EXPECT_EQ(Posted("query_order_info").size(), 1u);
    EXPECT_EQ(std::tuple(successes, failures), std::tuple(1, 1));
}

TEST_F(Payment, AnUnconfirmedOrderShowsItsIdToCopy) {
    // With this answer the order stays unconfirmed, so the wait runs out and ends in a dialog.
    Answer("test_payment", {{"status", 1}});
    BuyAndTap("Pay");
    driver.UntilForm("UIDialogForm", 60);
    // The id is taken from what the client posted, to compare it with the dialog and the
    // clipboard.
    const std::string order = Posted("test_payment").at(0)["order_id"];
    EXPECT_TRUE(Shows("Your payment is not confirmed yet. What it brings arrives as soon as the server confirms it. "
                      "Order ID: " +
                      order));
    Play("wait 1\ntap m_Btn_Sure");
    EXPECT_EQ(engine::Device::Clipboard(), order);
    // The game is told of a failure even though the payment may still be confirmed later.
    EXPECT_EQ(std::tuple(successes, failures, Gained()), std::tuple(0, 1, 0));
}

TEST_F(Payment, ALogoutEndsTheWaitForAnOrder) {
    Answer("test_payment", {{"status", 1}});
    BuyAndTap("Pay");
    shell::CustomGameEntry::LoginManager()->LoginOut();
    LogIn();
    driver.Wait(60);
    EXPECT_FALSE(Shows("Order ID::"));
}

TEST_F(Payment, OnlyAFinishedAdIsRewarded) {
    startup::GameEntry::Base()->PauseGame();
    const auto play = [this] { Sdk().PlayAd(1, [this] { ++successes; }, [this] { ++failures; }); };
    play();
    Play("wait 1\ntap SkipAd");
    EXPECT_EQ(std::tuple(successes, failures), std::tuple(0, 1));
    play();
    Play("wait 3.5\ntap FinishAd");
    // The finished ad and this result together may count only one success.
    HostSays("ZRAdResult", {{"success", true}, {"rewarded", true}});
    EXPECT_EQ(std::tuple(successes, failures), std::tuple(1, 1));

    // Who has paid to be rid of ads sees none. Until the attributes say whether they have, nothing happens.
    server::Hall().Dispatcher({{"attribute", {{"attribute", {{"adv_skip", 1}}}}}}, true, "update_resource");
    // Of this call and the one after the next message, just one adds a success, taking the count
    // from 1 to 2. A call made too early is not kept for later.
    play();
    server::Hall().Dispatcher({{"attribute", {{"grade", 1}}}}, false, "get_character_info");
    play();
    driver.Wait(1);
    // The reward is given without an ad on the screen.
    EXPECT_FALSE(Driver::Find("SkipAd"));
    EXPECT_EQ(std::tuple(successes, failures), std::tuple(2, 1));
}

// Under either SDK the player is asked on the one sheet, which names the product and its price; only Pay pays.
struct EitherSdk : PlayerTest, testing::WithParamInterface<app::Sdk> {
    EitherSdk() : PlayerTest(GetParam()) {}
};

TEST_P(EitherSdk, AsksOnTheSameSheetBeforeAnOrderIsPaid) {
    LogIn();
    const int before = Owned(kDiamonds);
    int successes = 0, failures = 0;
    const auto buy = [&] {
        shell::DataUtil::RechargeOrderExt(Payment::kPack, 6, [&] { ++successes; }, [&] { ++failures; });
        driver.Until([] { return Driver::CanTap("CancelPayment"); }, "the payment sheet");
        driver.Wait(0.3f);
    };
    buy();
    // The purchase opens the payment sheet itself, with no dialog before it.
    EXPECT_FALSE(Driver::HasForm("UIDialogForm"));
    EXPECT_EQ(TextOf("m_Txt_Headline"), "Pinch of Diamonds");
    EXPECT_EQ(TextOf("m_Txt_Detail"), "USD 0.99");
    EXPECT_TRUE(Shows("This is a test. No money is charged."));
    driver.Tap("CancelPayment");
    driver.Wait(1);
    // Cancelling counts one failure and leaves the balance alone.
    EXPECT_EQ(std::tuple(successes, failures, Owned(kDiamonds)), std::tuple(0, 1, before));
    // The notice after a cancelled payment need not be there under both SDKs, so it is closed only
    // if it shows.
    if (Driver::CanTap("m_Btn_Sure")) driver.Tap("m_Btn_Sure");

    buy();
    driver.Tap("Pay");
    driver.UntilForm("UIAwardForm", 10);
    // The cancelled order has not used up the doubling of the first purchase: the paid one still
    // brings 120 diamonds.
    EXPECT_EQ(std::tuple(successes, failures, Owned(kDiamonds)), std::tuple(1, 1, before + 2 * Payment::kPackDiamonds));
}

// A kept order whose question is lost on the way is not settled by it, though the server has it paid: it stays kept,
// nothing is said of it, and it is asked after again at the next login, which settles it.
TEST_P(EitherSdk, AKeptOrderWhoseQuestionIsLostIsAskedAfterAgainAtTheNextLogin) {
    LogIn();
    // Past the first run: a login before it starts it again, and asks after nothing.
    shell::CustomGameEntry::WebApi()->chapter_start();
    driver.Wait(0.5f);
    shell::DataUtil::OpenUIBattleResult(1, 100, true, 5, 0, 0, 10);
    driver.UntilForm("UIAwardForm");
    ui::UIExtension::CloseUI(ui::EUIFormId::UIAwardForm);

    // Puts the order among the kept ones directly, as if an earlier purchase had ended unsettled.
    platform::SDKBase::KeepOrder("T1-1", Payment::kPack);
    const auto kept = [] { return shell::KeptOrders::OfThisGame().Of(server::Player().area, server::Player().id); };
    // The server has no such order, so its answer is rewritten to say that it is paid and brings
    // 60 diamonds. This stays in force to the end, but matters only once an answer gets through.
    amendments["query_order_info"] = [](base::Json& answer) {
        answer["status"] = true;
        answer.erase("code");
        answer["data"] = {{kDiamonds, Payment::kPackDiamonds}};
    };
    const engine::HttpResponse lost{.status = 0, .result = engine::HttpResult::ConnectionError, .error = "refused"};
    // Both the query and compensate_request are lost, so the question cannot get through by the
    // second route either.
    answers["query_order_info"] = answers["compensate_request"] = lost;
    const std::size_t asked = Posted("query_order_info").size();
    shell::CustomGameEntry::LoginManager()->LoginOut();
    LogIn();
    // Two full compensation periods leave time for a retry, which must not settle the order
    // either.
    driver.Wait(2 * server::HttpRequestManager::COMPENSATE_SECONDS);
    // Shows that the order was asked after at all; without this, the order would stay kept even if
    // the login had skipped it.
    EXPECT_GT(Posted("query_order_info").size(), asked);
    EXPECT_EQ(kept().size(), 1u);
    EXPECT_FALSE(Driver::HasForm("UIAwardForm"));
    EXPECT_FALSE(Shows("The payment of order T1-1 did not reach the server, so nothing was bought."));

    // From here the replies arrive again, and the rewritten answer can settle the order.
    answers.clear();
    ui::UIExtension::CloseUI(ui::EUIFormId::UIDialogForm);
    const std::size_t before = Posted("query_order_info").size();
    shell::CustomGameEntry::LoginManager()->LoginOut();
    // Once replies were given up, the publisher's login waits for the player to ask for it.
    if (GetParam() == app::Sdk::Publisher) {
        // Noted before the tap, so the wait ends on a new entry into the hall and not on an
        // earlier one.
        const int entries = hallEntries;
        Play("wait 0.5 \n tap m_Btn_start");
        driver.Until([&] { return hallEntries > entries; }, "the login");
    } else {
        LogIn();
    }
    driver.Wait(0.3f);
    // Exactly one more query: the next login asks once, and its answer takes the order off the
    // list.
    EXPECT_EQ(Posted("query_order_info").size(), before + 1);
    EXPECT_TRUE(kept().empty());
}

// The empty first argument leaves out the prefix, and the function names the cases, so a test ends
// in /Plain or /Publisher.
INSTANTIATE_TEST_SUITE_P(, EitherSdk, testing::Values(app::Sdk::Publisher, app::Sdk::Plain),
                         [](const auto& sdk) { return sdk.param == app::Sdk::Plain ? "Plain" : "Publisher"; });

} // namespace
} // namespace tests
