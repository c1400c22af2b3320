/*
 * Plays the rules that apply to a logged-in player through the running client: payments, limits
 * for minors, prices, offers, and battle results and orders kept on the device, with loading of
 * forms and skeletons at the end. Each test starts as account 1001, and several log out and in
 * again to see what stays with whom. Entries in answers replace a reply outright, while amendments
 * change the backend's own reply after it has handled the request. The checks compare requests
 * posted, items owned, forms shown and ChangeSceneTrigger, the flag that takes the player out of a
 * battle.
 */
#include "config/content/MarketTables.h"
#include "config/loading/GameTables.h"
#include "engine/animation/Animator.h"
#include "engine/asset/Assets.h"
#include "framework/BaseComponent.h"
#include "platform/sdk/SDKBase.h"
#include "server/commands/WebApi.h"
#include "server/records/ShopRecords.h"
#include "server/routing/MainSceneData.h"
#include "server/transport/HttpRequestManager.h"
#include "shell/data/DataUtil.h"
#include "shell/data/KeptResults.h"
#include "shell/data/StorePriceUtil.h"
#include "shell/managers/AntiAddictionManager.h"
#include "shell/managers/LoginManager.h"
#include "shell/managers/PopupGiftManager.h"
#include "shell/procedures/BusinessProcedureBase.h"
#include "shell/procedures/ProcedureSDKInit.h"
#include "shell/registry/CustomGameEntry.h"
#include "shell/registry/GameConfig.h"
#include "shell/store/LocalDataSaveUtil.h"
#include "shell/time/TimeUtils.h"
#include "shell/util/AnimationUtil.h"
#include "shell/util/Preloading.h"
#include "startup/launch/GameEntry.h"
#include "startup/runtime/MessengerComponent.h"
#include "startup/runtime/MessengerInfo.h"
#include "tests/client/PlayerTest.h"
#include "tools/drive/Sight.h"
#include "tools/drive/Wording.h"
#include "ui/UIExtension.h"

namespace shell {
namespace {

namespace Game = CustomGameEntry;
using startup::GameEntry;

struct PlayerRules : tests::PlayerTest {
    PlayerRules() : PlayerTest(app::Sdk::Plain) {}
    void SetUp() override { LogIn("1001"); }

    // Enters as another account in the same process, so anything held in memory would carry over
    // unless the logout or the login clears it.
    void SwitchTo(const std::string& account) {
        Game::LoginManager()->LoginOut();
        LogIn(account);
    }
    // Only the event is sent, with the chapter in param1. Nothing is played or posted here, so
    // what follows comes from the listeners.
    static void ReachChapter(int chapter) {
        const auto info = base::Acquire<startup::MessengerInfo>();
        info->param1 = chapter;
        GameEntry::Messenger()->SendEvent(startup::ATolvEventName::EVENT_MAIN_CHAPTER_CHANGE, info);
    }
    static void MoveClock(std::int64_t seconds) {
        TimeUtils::SetTimeStampOffset(TimeUtils::TimeStampOffset() + seconds * 1000);
    }
    static void SetGameClock(DateTime time) {
        // Moves by the distance from the present Beijing time, which follows the offset, so it
        // works from whatever an earlier call set.
        MoveClock(base::ToInt64((time - TimeUtils::BeiJingDateTime()).TotalSeconds()));
    }
    // A login after the first run starts it again, and sends nothing that was kept.
    void PassTheFirstRun() {
        Game::WebApi()->chapter_start();
        driver.Wait(0.5f);
        DataUtil::OpenUIBattleResult(1, 100, true, 5, 0, 0, 10);
        driver.UntilForm("UIAwardForm");
        ui::UIExtension::CloseUI(ui::EUIFormId::UIAwardForm);
    }
    // The smallest pack of diamonds, through the question that comes first.
    void BuyPack(base::Action<> bought = {}) {
        // The payment sheet comes first, and bought runs once the order has gone through. The
        // award form is left open for the caller to close.
        DataUtil::RechargeOrderExt(1, 6, bought);
        driver.Until([] { return drive::Driver::CanTap("Pay"); }, "the test payment");
        Play("wait 0.3 \n tap Pay \n until form UIAwardForm");
    }
};

// A direct order asks first, on the host's payment sheet: one tap never pays.
TEST_F(PlayerRules, ADirectOrderIsAskedForAndDeliversAndItsPasswordIsNeverLogged) {
    const int before = Owned(kDiamonds);
    int successes = 0, failures = 0;
    DataUtil::RechargeOrderExt(1, 6, [&] { ++successes; }, [&] { ++failures; });
    driver.Until([] { return drive::Driver::CanTap("CancelPayment"); }, "the test payment");
    driver.Wait(0.3f);
    EXPECT_EQ(TextOf("m_Txt_Headline"), "Pinch of Diamonds");
    EXPECT_EQ(TextOf("m_Txt_Detail"), "USD 0.99");
    // The order must not be posted while the sheet is open, nor after it is cancelled; cancelling
    // counts as one failure.
    EXPECT_TRUE(Posted("recharge_order").empty());
    Play("tap CancelPayment \n wait 1");
    EXPECT_TRUE(Posted("recharge_order").empty());
    EXPECT_EQ(std::tuple(successes, failures, Owned(kDiamonds)), std::tuple(0, 1, before));

    BuyPack([&] { ++successes; });
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(Owned(kDiamonds), before + 120);
    EXPECT_EQ(TimesLogged(GameConfig::Secret("order_password")), 0);
    EXPECT_EQ(TimesLogged(Game::LoginManager()->Token), 0);
}

TEST_F(PlayerRules, APurchaseThatTheStateDoesNotShowYetFetchesItFirst) {
    const int before = Owned(kDiamonds);
    // The purchase is carried out, but its reply no longer brings the change to the player's
    // state. The diamonds must then come from a fetch before the award form appears.
    amendments["recharge_order"] = [](base::Json& reply) { reply.erase("incremental"); };
    BuyPack();
    EXPECT_EQ(Owned(kDiamonds), before + 120);
}

TEST_F(PlayerRules, NothingOfOnePlayerRemainsForTheNext) {
    const auto offers = [] { return Game::Get<PopupGiftManager>()->GetPopupGiftInfos().size(); };
    const int startingDiamonds = Owned(kDiamonds), firstPlayer = server::Player().id;
    ASSERT_EQ(offers(), 0u);
    ReachChapter(3);
    // Reaching the same chapter twice must not make a second offer: the count below is 1.
    ReachChapter(3);
    BuyPack();
    ui::UIExtension::CloseUI(ui::EUIFormId::UIAwardForm);
    EXPECT_EQ(offers(), 1u);
    ui::UIExtension::OpenUI(ui::EUIFormId::UIHelpForm, nullptr, false, ui::EUIFormId::UILoginForm);

    SwitchTo("1002");
    EXPECT_EQ(TimesLogged("UIHelpForm"), 0);
    EXPECT_NE(server::Player().id, firstPlayer);
    EXPECT_EQ(Owned(kDiamonds), startingDiamonds);
    EXPECT_EQ(server::Snapshot().recharge->recharge_accumulated, 0);
    EXPECT_EQ(offers(), 0u);
    // The second player reaches a different chapter. If offers were shared, the first would not
    // find just the one, 501, on returning.
    ReachChapter(6);

    SwitchTo("1001");
    ASSERT_EQ(offers(), 1u);
    EXPECT_EQ(Game::Get<PopupGiftManager>()->GetPopupGiftInfos().front().StoreConfigId, 501);
    // A new offer lasts 2 hours, which is 7200 seconds, so one second more ends it.
    MoveClock(7201);
    EXPECT_EQ(offers(), 0u);
}

TEST_F(PlayerRules, DamagedOffersAreDroppedAndNewOnesStillCome) {
    // The text breaks off inside an object, so it cannot be read as JSON. The entry must be gone
    // once the manager has been fetched, and a new offer must still be made.
    LocalDataSaveUtil::SetRoleData("PopupGiftData", "[{");
    PopupGiftManager& gifts = *Game::Get<PopupGiftManager>();
    EXPECT_FALSE(LocalDataSaveUtil::RoleDataExist("PopupGiftData"));
    ReachChapter(3);
    EXPECT_EQ(gifts.GetPopupGiftInfos().at(0).GetLeftTimeStr(), "0 d 2 h 0 m 0 s");
}

TEST_F(PlayerRules, MinorsMaySpendOnlySoMuch) {
    struct Case {
        int age, spent, money;
        bool allowed;
    };
    // The rows probe each limit from both sides. Age 2 may pay 50 at once and 200 a month: 150 +
    // 50 passes, 151 + 50 = 201 does not, and 51 fails even with nothing spent. Age 3 has 100 and
    // 400 in the same way, age 1 is refused even 1, and age 4 is not held back at these sums.
    for (const Case& each : {Case{1, 0, 1, false},
                             {2, 150, 50, true},
                             {2, 0, 51, false},
                             {2, 151, 50, false},
                             {3, 300, 100, true},
                             {3, 0, 101, false},
                             {3, 301, 100, false},
                             {4, 9999, 648, true}}) {
        server::Snapshot().main->age_enum = each.age;
        server::Snapshot().recharge->monthly_recharge_accumulated = each.spent;
        EXPECT_EQ(Game::AntiAddictionManager()->CheckIsCanPay(each.money), each.allowed)
            << each.age << " pays " << each.money;
        driver.Wait(0.5f);
        // The refusal says why, in English.
        EXPECT_EQ(drive::NotEnglish(drive::VisibleText()), "") << each.age << " pays " << each.money;
        if (ui::UIExtension::HasUIForm(ui::EUIFormId::UIDialogForm))
            ui::UIExtension::CloseUI(ui::EUIFormId::UIDialogForm);
    }
}

TEST_F(PlayerRules, AMinorPlaysOneHourOnDaysOffAndIsThenSentAway) {
    server::Snapshot().main->age_enum = 2;
    const auto mayPlayAt = [&](DateTime time) {
        SetGameClock(time);
        // Stays empty until the callback runs, so value() throws if the tips never gave an answer.
        std::optional<bool> answer;
        Game::AntiAddictionManager()->InitAndShowLoginTips([&](bool allowed) { answer = allowed; });
        Play("until form UIDialogForm\nwait 1\ntap m_Btn_Sure");
        return answer.value();
    };
    // 3 March 2025 is a Monday, so even 20:30 is refused. 8 March is a Saturday: 21:00:01 is just
    // too late, and 20:59:50 leaves ten seconds.
    EXPECT_FALSE(mayPlayAt({2025, 3, 3, 20, 30}));
    EXPECT_FALSE(mayPlayAt({2025, 3, 8, 21, 0, 1}));
    EXPECT_TRUE(mayPlayAt({2025, 3, 8, 20, 59, 50}));

    // Another dialog must not keep the notice away.
    ui::UIExtension::OpenCommonDialog("Something else");
    // Twelve seconds take the clock from 20:59:50 past 21:00 while the other dialog is open.
    driver.Wait(12);
    EXPECT_TRUE(GameEntry::Base()->IsGamePaused());
    EXPECT_TRUE(Shows("Play time is over for today. The game will now close."));
    driver.Tap("m_Btn_Sure");
    EXPECT_TRUE(driver.GetClient().GetEngine().QuitRequested());
}

TEST_F(PlayerRules, PricesFollowTheChosenCurrency) {
    using namespace StorePriceUtil;
    // Each row gives the price as shown and in hundredths of the currency. The value 7 has no
    // prices of its own and falls back to US dollars.
    for (const auto& [currency, text, cents] : {std::tuple{CurrencyType::CAD, "CAD 1.99", 199},
                                                {CurrencyType::RMB, "¥6", 600},
                                                {static_cast<CurrencyType>(7), "USD 0.99", 99}}) {
        Game::GameConfig()->SetCurrentCurrencyType(currency);
        EXPECT_EQ(FormatPriceByRmb(6), text);
        EXPECT_EQ(TryGetPaymentMinorUnitsByRmb(6).minorUnits, cents);
    }
    // No price is listed for 7 yuan, so the text falls back to yuan whatever currency is chosen,
    // and no amount in minor units is returned.
    EXPECT_EQ(FormatPriceByRmb(7), "¥7");
    EXPECT_EQ(TryGetPaymentMinorUnitsByRmb(7).minorUnits, std::nullopt);
}

TEST_F(PlayerRules, PricedGoodsAskForAQuantityUpToWhatCanBePaid) {
    config::MarketConfig goods = config::Tb().TbMarket->Get(5);
    // 0.25 off 333 is 249.75, which is cut; a new player's 1000 gold pays for four.
    goods.Amount = 333;
    goods.LimitPurchase = 0;
    Answer("purchase_market_goods", Refusal(1));
    DataUtil::PurchaseMarketGoodsExt(SomeIfFound<const config::MarketConfig*>(&goods), 1);
    // Four taps would take the quantity from 1 to 5, but 5 × 249 = 1245 is more than the 1000
    // gold. It stops at 4, which costs 4 × 249 = 996.
    Play("wait 0.5\n tap m_Btn_Add\n tap m_Btn_Add\n tap m_Btn_Add\n tap m_Btn_Add");
    EXPECT_TRUE(driver.Find("996"));
    driver.Tap("m_Btn_Sure");
    EXPECT_EQ(Posted("purchase_market_goods").size(), 1u);
}

TEST_F(PlayerRules, AShortageAndAnOpenFeatureLeadSomewhereAndALockedOneSaysWhy) {
    EXPECT_EQ(DataUtil::OpenUIByFunction("alliance"), 0);
    driver.Wait(0.3f);
    EXPECT_TRUE(Shows("to unlock"));
    EXPECT_GT(DataUtil::OpenUIByFunction("energy_purchase"), 0);
    EXPECT_FALSE(DataUtil::CheckIsShortage(kDiamonds, Owned(kDiamonds)));
    // Owning exactly the amount is enough. One more than is owned is a shortage, and that also
    // opens a form and shows a toast.
    EXPECT_TRUE(DataUtil::CheckIsShortage(kDiamonds, Owned(kDiamonds) + 1));
    // Its toast waits for the one before.
    driver.Wait(1.5f);
    EXPECT_TRUE(driver.HasForm("UIStrengthStoreForm") && driver.HasForm("UIStoreForm"));
    EXPECT_TRUE(Shows("Insufficient!"));
}

TEST_F(PlayerRules, ADoubledRewardLeavesTheBattleWhenItsPopupClosesOrAtOnceIfItIsEmpty) {
    for (const bool isEmpty : {false, true}) {
        // A reference to the live flag, reset for each round, so the later checks see it change
        // without asking again.
        bool& left = BusinessProcedureBase::Current()->ChangeSceneTrigger = false;
        amendments["chapter_statement_award_multiply"] = [isEmpty](base::Json& reply) {
            if (isEmpty) reply["data"] = base::Json::array();
        };
        DataUtil::OpenUIBattleResult(1, 100, false, 5, 0, 0, 10);
        Play("wait 0.5\n tap m_Btn_Submit\n wait 0.5");
        // With an empty reward the flag is already set at this point. Otherwise the popup holds it
        // back until the tap near the corner closes it.
        EXPECT_EQ(left, isEmpty);
        driver.Tap(base::Vec2(10, 10));
        EXPECT_TRUE(left);
        Game::WebApi()->chapter_start();
        driver.Wait(0.5f);
    }
}

TEST_F(PlayerRules, FreeGoodsAreBoughtAtOnceUpToTheirLimit) {
    const config::MarketConfig& goods = config::Tb().TbMarket->Get(1);
    const int before = Owned(kGold);
    EXPECT_FALSE(DataUtil::IsMarketSoldOut(goods.Id));
    DataUtil::PurchaseMarketGoodsExt(SomeIfFound(&goods), 1);
    driver.UntilForm("UIAwardForm");
    EXPECT_EQ(Owned(kGold), before + goods.ItemAmount);
    EXPECT_TRUE(DataUtil::IsMarketSoldOut(goods.Id));
}

TEST_F(PlayerRules, ARunThatEarnsNothingStillLeavesTheBattleButOnlyThatOne) {
    BusinessProcedureBase& procedure = *BusinessProcedureBase::Current();
    amendments["chapter_statement"] = [](base::Json& reply) { reply["data"] = base::Json::array(); };
    DataUtil::OpenUIBattleResult(1, -3, false, 0, 0, 0, 0);
    driver.Wait(1);
    // The -3 passed in as the distance goes to the server as 0.
    EXPECT_EQ(Posted("chapter_statement").at(0)["distance"], 0);
    // Reads the flag and clears it in one step, so that the last check can tell whether the late
    // action set it again.
    EXPECT_TRUE(std::exchange(procedure.ChangeSceneTrigger, false));

    // The action is taken during the battle but called after the procedure has changed. It must
    // then leave the flag alone, or a callback from an old run could pull the player out of a
    // later scene.
    const base::Action<> late = DataUtil::LeaveBattleAction();
    procedure.ProcedureOwner()->ChangeState<ProcedureSDKInit>();
    late();
    EXPECT_FALSE(procedure.ChangeSceneTrigger);
}

// A result that never comes, because it was refused, cut short or unreadable, must not keep the player in the run.
TEST_F(PlayerRules, ARunWhoseResultNeverArrivesOffersTheWayBackToTheHall) {
    BusinessProcedureBase& procedure = *BusinessProcedureBase::Current();
    for (const std::string body :
         {R"({"status":true,"data":[{"id":1)", R"({"status":true,"data":[})", R"({"status":0,"code":7})"}) {
        SCOPED_TRACE(body);
        procedure.ChangeSceneTrigger = false;
        answers["chapter_statement"] = {.body = body};
        DataUtil::OpenUIBattleResult(1, 100, true, 5, 0, 0, 10);
        driver.UntilForm("UIDialogForm");
        // A refusal is the server's answer; a reply that does not read may have been carried out, so it is kept.
        EXPECT_TRUE(Shows(body.find("code") != body.npos
                              ? "The server did not take the result of this run."
                              : "The server has not answered yet. The result of this run is kept, and it counts as "
                                "soon as the server takes it."));
        EXPECT_FALSE(procedure.ChangeSceneTrigger);
        Play("tap \"Back to the hall\"");
        EXPECT_TRUE(procedure.ChangeSceneTrigger);
        EXPECT_FALSE(driver.HasForm("UIDialogForm"));
    }
}

// A result lost on the way belongs to the player who ran, and the request lost with it to that login: another player
// who logs in meanwhile is neither credited with the run nor sent back to the login when its compensation fails.
TEST_F(PlayerRules, AResultLostOnTheWayStaysWithThePlayerWhoRan) {
    const auto win = [&] {
        Game::WebApi()->chapter_start();
        driver.Wait(0.5f);
        DataUtil::OpenUIBattleResult(1, 100, true, 5, 0, 0, 10);
        driver.UntilForm("UIAwardForm");
        ui::UIExtension::CloseUI(ui::EUIFormId::UIAwardForm);
    };
    // Both accounts finish a run first, since a login before that starts the first run again and
    // sends no kept result.
    SwitchTo("1002");
    win();
    SwitchTo("1001");
    win();
    const int ran = server::Player().id;

    const engine::HttpResponse lost{.status = 0, .result = engine::HttpResult::ConnectionError, .error = "refused"};
    // The statement and the request that compensates for it both fail, as if the network were
    // gone.
    answers["chapter_statement"] = answers["compensate_request"] = lost;
    Game::WebApi()->chapter_start();
    driver.Wait(0.5f);
    DataUtil::OpenUIBattleResult(2, 100, true, 5, 0, 0, 10);
    driver.Wait(0.5f);
    ui::UIExtension::CloseUI(ui::EUIFormId::UIDialogForm);
    answers.clear();
    const std::size_t sent = Posted("chapter_statement").size();
    Game::LoginManager()->LoginOut();
    driver.Wait(1);
    LogIn("1002");
    ASSERT_NE(server::Player().id, ran);
    // Two full intervals, so that a compensation left over from the other player would have had
    // time to go out.
    driver.Wait(2 * server::HttpRequestManager::COMPENSATE_SECONDS);
    EXPECT_TRUE(Game::LoginManager()->IsLogin());
    EXPECT_EQ(Posted("chapter_statement").size(), sent);
    EXPECT_TRUE(std::ranges::none_of(
        requests, [](const engine::HttpRequest& request) { return request.url.ends_with("/compensate_request"); }));

    ui::UIExtension::CloseUI(ui::EUIFormId::UIDialogForm);
    SwitchTo("1001");
    ASSERT_EQ(Posted("chapter_statement").size(), sent + 1);
    EXPECT_EQ(Posted("chapter_statement").back()["chapter"], 2);
}

// A result that is lost at the run's end, and again at each login after it, stays on the device through a restart and
// is sent once at each login of its player, until the server takes it: then it counts once and is sent no more.
TEST_F(PlayerRules, AResultLostAgainAndAgainIsSentAtEachLoginUntilItCountsOnce) {
    PassTheFirstRun();

    const engine::HttpResponse lost{.status = 0, .result = engine::HttpResult::ConnectionError, .error = "refused"};
    answers["chapter_statement"] = answers["compensate_request"] = lost;
    Game::WebApi()->chapter_start();
    driver.Wait(0.5f);
    const int gold = Owned(kGold);
    DataUtil::OpenUIBattleResult(2, 100, true, 5, 0, 0, 10);
    driver.Wait(2 * server::HttpRequestManager::COMPENSATE_SECONDS);
    std::size_t sent = Posted("chapter_statement").size();
    // The run's id must stay the same at each sending, which shows that it is the same result and
    // not a new one.
    const std::string run = Posted("chapter_statement").back()["run"];
    for (int login = 0; login < 3; ++login) {
        // The middle login goes through a restart, so there the result must come from the device
        // and not from memory.
        if (login == 1)
            Relaunch();
        else
            Game::LoginManager()->LoginOut();
        // The result is lost again, and the replies are given up: the player is at the login, told so.
        ui::UIExtension::CloseUI(ui::EUIFormId::UIDialogForm);
        LogIn("1001");
        EXPECT_EQ(Owned(kGold), gold); // as the login brought it from the server
        driver.Wait(2 * server::HttpRequestManager::COMPENSATE_SECONDS);
        // Raises the expected count by one for each login, so a second sending in the same session
        // fails here, just as none at all does.
        ASSERT_EQ(Posted("chapter_statement").size(), ++sent) << "login " << login;
        EXPECT_EQ(Posted("chapter_statement").back()["run"], run);
    }

    answers.clear();
    Game::LoginManager()->LoginOut();
    ui::UIExtension::CloseUI(ui::EUIFormId::UIDialogForm);
    LogIn("1001");
    driver.Wait(1);
    ASSERT_EQ(Posted("chapter_statement").size(), ++sent);
    EXPECT_GT(Owned(kGold), gold);
    const int counted = Owned(kGold);
    Game::LoginManager()->LoginOut();
    LogIn("1001");
    driver.Wait(1);
    // Once taken, the result is no longer kept, so neither the count of statements nor the gold
    // changes at one more login.
    EXPECT_EQ(Posted("chapter_statement").size(), sent);
    EXPECT_EQ(Owned(kGold), counted);
}

// A kept order is asked after once at each login, and only the server's word settles it: paid, or unknown to it, it is
// forgotten; not paid, it is said so and asked after again at the next login.
TEST_F(PlayerRules, AKeptOrderIsAskedAfterAtEachLoginAndSettledOnlyByTheServersWord) {
    const struct {
        base::Json reply;
        bool kept;
        const char* told;
    } cases[] = {
        {{{"status", true}, {"data", {{kDiamonds, 60}}}}, false, ""},
        {Refusal(1005), false, "The payment of order T1-1 did not reach the server, so nothing was bought."},
        {Refusal(1201), true,
         "The server has no payment for order T1-1, so nothing was bought. If it was paid after all, what it brings "
         "comes at a later login."},
    };
    PassTheFirstRun();
    for (const auto& [reply, kept, told] : cases) {
        SCOPED_TRACE(reply.dump());
        platform::SDKBase::KeepOrder("T1-1", 1);
        const std::size_t asked = Posted("query_order_info").size();
        // Puts the case's reply in place of the backend's. The old code is removed first, since
        // the paid case has none to overwrite it with.
        amendments["query_order_info"] = [reply](base::Json& answer) {
            answer["status"] = reply["status"];
            answer.erase("code");
            for (const char* member : {"code", "data"})
                if (reply.contains(member)) answer[member] = reply[member];
        };
        ui::UIExtension::CloseUI(ui::EUIFormId::UIDialogForm);
        SwitchTo("1001");
        driver.Wait(0.3f);
        EXPECT_EQ(Posted("query_order_info").size(), asked + 1);
        // The first two answers settle the order, so it is gone. After 1201 it must still be there
        // for the next login.
        EXPECT_EQ(!KeptOrders::OfThisGame().Of(server::Player().area, server::Player().id).empty(), kept);
        if (*told) EXPECT_TRUE(Shows(told));
        // An order left by one round would be asked after again in the next and spoil the count of
        // one query.
        KeptOrders::OfThisGame().Forget(server::Player().area, server::Player().id, "T1-1");
    }
}

// Two kept orders that the server does not have: the player reads what became of each, one after the other, where the
// second notice found the first open and was dropped.
TEST_F(PlayerRules, TheWordOfEachKeptOrderComesInTurn) {
    PassTheFirstRun();
    for (const char* order : {"T1-1", "T1-2"})
        platform::SDKBase::KeepOrder(order, 1);
    amendments["query_order_info"] = [](base::Json& answer) {
        answer["status"] = false;
        answer["code"] = 1005;
        answer.erase("data");
    };
    SwitchTo("1001");
    for (const char* order : {"T1-1", "T1-2"}) {
        driver.UntilForm("UIDialogForm");
        driver.Wait(0.3f);
        EXPECT_TRUE(
            Shows(fmt::format("The payment of order {} did not reach the server, so nothing was bought.", order)));
        // The second notice opens only after the first is closed, and they come in the order in
        // which the orders were kept.
        Play("tap OK \n wait 0.5");
    }
    EXPECT_THAT(KeptOrders::OfThisGame().Of(server::Player().area, server::Player().id), testing::IsEmpty());
}

TEST_F(PlayerRules, PreloadingGoesOnPastAFormThatIsNotInTheCatalogue) {
    UiPreloaderUtil preloader;
    // 9999 is no form in the catalogue. It must still be counted off, or Count would stay above 0
    // and the wait for IsPreloadDone would not end.
    preloader.Run({ui::EUIFormId::UIAwardForm, static_cast<ui::EUIFormId>(9999), std::string("Texts/stop_words")});
    EXPECT_FALSE(preloader.IsPreloadDone);
    driver.Until([&] { return preloader.IsPreloadDone; }, "the preload");
    EXPECT_EQ(preloader.Count, 0);
}

TEST_F(PlayerRules, TheLatestSkeletonRequestDecidesAndAFailureIsNotRemembered) {
    auto* first = engine::Node::Create()->AddComponent<engine::Animator>();
    auto* second = engine::Node::Create()->AddComponent<engine::Animator>();
    Util::SetSkeletonDataAsset(first, "elf_flutter");
    driver.Wait(0.2f);
    ASSERT_TRUE(first->Skeleton());
    // The second of these is cached, so it ends before the first.
    Util::SetSkeletonDataAsset(second, "elf_hoot");
    Util::SetSkeletonDataAsset(second, "elf_flutter");
    driver.Wait(0.2f);
    // The earlier request for elf_hoot ends later but must not replace the newer choice. Both
    // animators then share one loaded skeleton.
    EXPECT_EQ(second->Skeleton(), first->Skeleton());

    // Both attempts ask for the same missing name: the second must fail anew, not succeed on
    // something the first left behind.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const base::Task<> request = Util::SetSkeletonDataAsset(first, "nobody");
        driver.Wait(0.2f);
        EXPECT_ANY_THROW(request.Result());
    }
}

} // namespace
} // namespace shell
