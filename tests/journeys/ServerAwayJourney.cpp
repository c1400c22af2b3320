// The server goes away for a while and comes back. Nothing is answered meanwhile, so the client cannot know what the
// server holds: it says so, goes back to the login, and after the login shows the server's state.
#include "backend/Server.h"
#include "base/Text.h"
#include "battle/rules/flow/BattleLogicManager.h"
#include "engine/net/Transport.h"
#include "engine/time/Time.h"
#include "server/commands/WebApi.h"
#include "server/records/Main.h"
#include "server/routing/MainSceneData.h"
#include "shell/data/KeptResults.h"
#include "shell/procedures/BusinessProcedureBase.h"
#include "shell/registry/CustomGameEntry.h"
#include "tests/client/JourneyTest.h"
#include "tests/client/RealMouse.h"
#include "tests/support/VirtualDisplay.h"
#include "tools/drive/Sight.h"
#include "ui/UIExtension.h"

#include <chrono>
#include <iostream>
#include <set>

namespace {

// What the server answers while it is away. While it is away every request is refused, as the port of a stopped server
// refuses it; the commands named in `lost` are refused alone. While it is stopped requests are held, as a stopped
// process's socket holds them: the client gives each up after its timeout, and the server carries every one out in
// turn once it wakes. Behind a gateway every request is answered at once with the gateway's error status.
struct Absence {
    bool away = false;
    int gateway = 0; // the status, while the server behind it is away
    // Logins are answered all the same, as by a server whose game commands hang.
    bool loginsAnswer = false;
    int logins = 0; // those sent
    bool stopped = false;
    std::set<std::string, std::less<>> lost;
    // These go under a login that the server no longer knows, as after a login of the same account elsewhere.
    std::set<std::string, std::less<>> stale;
};

class AwayLine : public engine::Transport {
public:
    AwayLine(std::unique_ptr<Transport> direct, Absence& absence) : m_direct(std::move(direct)), m_absence(absence) {}

    void Open(std::shared_ptr<engine::SocketChannel> channel) override { m_direct->Open(std::move(channel)); }
    void Start(std::shared_ptr<engine::HttpTransfer> transfer) override {
        const std::string_view url = transfer->request.url;
        const bool login = url.ends_with("channels_login"); // the publisher's pre-login too
        m_absence.logins += url.ends_with("/channels_login");
        if (m_absence.gateway) {
            transfer->response.status = m_absence.gateway;
            return m_answered.push_back(std::move(transfer));
        }
        if (m_absence.away && !(login && m_absence.loginsAnswer)) return m_refused.push_back(std::move(transfer));
        if (m_absence.lost.contains(url.substr(url.rfind('/') + 1))) return m_refused.push_back(std::move(transfer));
        if (m_absence.stale.contains(url.substr(url.rfind('/') + 1)))
            for (auto& [name, value] : transfer->request.headers)
                if (name == "token") value = "ended";
        if (m_absence.stopped) return m_held.push_back({std::move(transfer), engine::Time::Realtime()});
        m_direct->Start(std::move(transfer));
    }
    void Poll() override {
        for (const auto& transfer : std::exchange(m_refused, {}))
            transfer->Fail("Connection refused");
        for (const auto& transfer : std::exchange(m_answered, {}))
            transfer->Finish();
        for (Held& held : m_held)
            if (!held.transfer->done && engine::Time::Realtime() - held.since > held.transfer->request.timeoutSeconds)
                held.transfer->Fail("Timed out");
        if (!m_absence.stopped)
            for (Held& held : std::exchange(m_held, {})) {
                // One that the client gave up still reaches the server, and its answer goes nowhere.
                if (held.transfer->done)
                    held.transfer =
                        std::make_shared<engine::HttpTransfer>(engine::HttpTransfer{held.transfer->request});
                m_direct->Start(std::move(held.transfer));
            }
        m_direct->Poll();
    }

private:
    struct Held {
        std::shared_ptr<engine::HttpTransfer> transfer;
        double since = 0;
    };

    std::unique_ptr<Transport> m_direct;
    Absence& m_absence;
    std::vector<std::shared_ptr<engine::HttpTransfer>> m_refused, m_answered;
    std::vector<Held> m_held;
};

// Before the client, which asks from its launch on.
struct AwaySwitch {
    Absence absence;
    bool& away = absence.away;
    bool& stopped = absence.stopped;
    int& gateway = absence.gateway;
    std::set<std::string, std::less<>>& lost = absence.lost;
    std::set<std::string, std::less<>>& stale = absence.stale;
};

struct ServerAwayJourney : AwaySwitch, tests::JourneyTest {
    explicit ServerAwayJourney(drive::DriverOptions options = {}) : JourneyTest(Away(std::move(options))) {}
    drive::DriverOptions Away(drive::DriverOptions options) {
        options.line = [this](std::unique_ptr<engine::Transport> direct) {
            return std::make_unique<AwayLine>(std::move(direct), absence);
        };
        return options;
    }

    backend::Player StoredPlayer() { return driver.GetServer()->GetWorld().LoadPlayer(id).value(); }
    // Into the hall in chapter 3 as the player whose records the case reads, and those records as the server has them.
    backend::Player EnterHallAsThePlayer() {
        EnterHall(3);
        id = server::Player().id;
        return StoredPlayer();
    }
    // Waits at the login, where the player reads why they are there.
    void TakenToTheLogin() {
        Play("until procedure ProcedureLogin 20 \n until form UIDialogForm \n wait 1");
        EXPECT_TRUE(Shows("The connection to the server was lost, so what you see may not be what the server holds. "
                          "Please log in again."));
        Play("tap OK");
    }
    // The server is away as a chapter run ends, and the game is closed at the login and started again once it is back;
    // answers the player's records as the server had them before the run.
    backend::Player RestartedAfterALostRun() {
        const backend::Player before = EnterHallAsThePlayer();
        LeaveARun([&] { away = true; });
        TakenToTheLogin();
        driver.Relaunch();
        away = false;
        return before;
    }
    // The server comes back once the player has read why they are at the login, and they log in again.
    void BackInTime() {
        TakenToTheLogin();
        away = false;
        Play("login \n until procedure ProcedureMainScene 60 \n dismiss");
    }
    // A chapter run, left by the pause menu: its result goes out as the player leaves, while the line is as the test
    // has set it.
    void LeaveARun(const std::function<void()>& spoilTheLine) {
        Play("tap m_Btn_start \n until procedure ProcedureBattle 60 \n wait 3");
        spoilTheLine();
        Play("tap m_Btn_Pause \n tap m_Btn_Home \n tap Confirm \n wait 0.5");
    }
    // The run's result has counted once, and the hall shows the player as the server holds them.
    void ExpectCountedOnce(const backend::Player& before) {
        const backend::Player after = StoredPlayer();
        EXPECT_EQ(after.user_chapter.challenging, 0);
        EXPECT_GT(after.main.money, before.main.money);
        EXPECT_EQ(after.main.money - before.main.money, MoneyOf(after.ledger.counted_awards));
        EXPECT_EQ(server::Player().money, after.main.money);
        EXPECT_EQ(server::Player().exp, after.main.exp);
        EXPECT_EQ(server::Player().level, after.main.level);
    }
    static int MoneyOf(const backend::Awards& awards) {
        int money = 0;
        for (const auto& [item, amount] : awards)
            money += item == backend::kMoney ? amount : 0;
        return money;
    }
    // A player with money enough enters the hall and buys the smallest pack of diamonds up to the test payment's Pay,
    // which the line as the test has set it sees. Answers the player as the server held them before.
    backend::Player PayForDiamonds(const std::function<void()>& spoilTheLine) {
        const backend::Player before = UpToThePay();
        spoilTheLine();
        driver.Tap("Pay");
        return before;
    }
    backend::Player UpToThePay() {
        Give({{backend::kMoney, 10000}});
        const backend::Player before = EnterHallAsThePlayer();
        Play("tap UIStoreForm \n until form UIStoreForm \n tap Counter#0");
        ScrollTo("Pinch of Diamonds");
        Play("tap \"Pinch of Diamonds\"");
        driver.Until([] { return drive::Driver::CanTap("Pay"); }, "the test payment");
        return before;
    }
    std::string KeptOrder(const backend::Player& before) {
        const auto kept = shell::KeptOrders::OfThisGame().Of(before.main.area, id);
        return kept.empty() ? "" : kept.front().order;
    }
    // Closes the game and logs in again, to the hall.
    void LogInAfterARelaunch() {
        driver.Relaunch();
        Play("until procedure ProcedureLogin 60 \n login \n until procedure ProcedureMainScene 60 \n wait 3");
    }
    // The player is told that the payment is not confirmed yet, with its order to copy.
    bool ToldNotConfirmedYet(const backend::Player& before) {
        const auto kept = shell::KeptOrders::OfThisGame().Of(before.main.area, id);
        return !kept.empty() &&
               Shows("Your payment is not confirmed yet. What it brings arrives as soon as the server confirms it. "
                     "Order ID: " +
                     kept.front().order);
    }
    // Waits that long, and the player is never told that a payment failed.
    void NeverFailed(float seconds) {
        for (float waited = 0; waited < seconds; waited += 0.5f) {
            driver.Wait(0.5f);
            ASSERT_FALSE(Shows("Payment failed")) << waited;
        }
    }
    // The goods of the order are shown once they come, in this login or after the next, and once only; the diamonds
    // are the server's.
    void GoodsShownOnce(const backend::Player& before) {
        if (drive::CurrentProcedure() == "ProcedureLogin") {
            TakenToTheLogin();
            Play("login \n until procedure ProcedureMainScene 60");
        }
        TakeAward();
        EXPECT_GT(StoredPlayer().main.jade, before.main.jade);
        EXPECT_EQ(server::Player().jade, StoredPlayer().main.jade);
        Play("dismiss \n wait 2");
        driver.Relaunch();
        Play("until procedure ProcedureLogin 60 \n login \n until procedure ProcedureMainScene 60 \n wait 5");
        EXPECT_FALSE(IsOpen("UIAwardForm"));
        EXPECT_EQ(server::Player().jade, StoredPlayer().main.jade);
    }
    // Logs in, and the kept result's awards are shown in the hall before anything else is dismissed.
    void LogInToItsAwards() {
        Play("login \n until procedure ProcedureMainScene 60 \n until form UIAwardForm 20 \n wait 1");
        EXPECT_TRUE(Shows("DEFEAT"));
        Play("tap Collect \n dismiss");
    }

    // A new player wins the tutorial as the server goes away, is told that the result is kept, and closes the game; the
    // game is started again once the server is back. Answers the player as the server held them before.
    backend::Player WinTheTutorialAsTheServerGoes() {
        Play("login \n until procedure ProcedureBattle 90 \n wait 1");
        id = server::Player().id;
        const backend::Player before = StoredPlayer();
        EXPECT_EQ(before.main.chapter, 1);
        away = true;
        shell::CustomGameEntry::Get<battle::BattleLogicManager>()->BattleWin();
        Play("until form UIDialogForm 20 \n wait 1");
        EXPECT_TRUE(Shows("The server has not answered yet. The result of this run is kept, and it counts as soon as "
                          "the server takes it."));
        driver.Relaunch();
        away = false;
        Play("until procedure ProcedureLogin 60");
        return before;
    }
    // In the hall: the tutorial's result has counted once, and its awards are shown.
    void ExpectPastTheTutorial(const backend::Player& before) {
        Play("until form UIAwardForm 20 \n wait 1");
        EXPECT_TRUE(Shows("VICTORY!"));
        EXPECT_EQ(StoredPlayer().main.chapter, 2);
        EXPECT_EQ(server::Player().chapter, 2);
        EXPECT_THAT(shell::KeptResults::OfThisGame().Of(before.main.area, id), testing::IsEmpty());
        ExpectCountedOnce(before);
    }

    int id = 0;
};

// The result is refused on its way, so that the server never has it, as the compensation finds: it is sent again at
// once and counts in the same login, where it waited for the next login, and a run started meanwhile took its place on
// the server, which then refused it as a run already over.
TEST_F(ServerAwayJourney, AResultThatTheServerNeverHadIsSentAgainAtOnceAndCounts) {
    const backend::Player before = EnterHallAsThePlayer();
    LeaveARun([&] { lost = {"chapter_statement"}; });
    Play("until form UIDialogForm 10");
    lost.clear();
    Play("until form UIAwardForm 20 \n wait 1");
    EXPECT_TRUE(Shows("DEFEAT"));
    Play("tap Collect \n until procedure ProcedureMainScene 60 \n dismiss");
    ExpectCountedOnce(before);
    EXPECT_THAT(shell::KeptResults::OfThisGame().Of(before.main.area, id), testing::IsEmpty());
}

// Left by the pause menu, whose way out keeps the game paused: the result did not reach the server, so it is sent
// again after the login.
TEST_F(ServerAwayJourney, ARunLeftWhileTheServerIsAwayIsLeftAndItsResultCountsAfterTheLogin) {
    const backend::Player before = EnterHallAsThePlayer();
    LeaveARun([&] { away = true; });
    // The wait for the server goes on, behind the dialog that offers the way back.
    EXPECT_TRUE(ui::UIExtension::WaitSignHeld());

    BackInTime();
    const backend::Player after = StoredPlayer();
    EXPECT_EQ(after.user_chapter.challenging, 0);
    EXPECT_GT(after.main.money, before.main.money);
    EXPECT_EQ(server::Player().money, after.main.money);
    EXPECT_EQ(server::Player().chapter, after.main.chapter);
}

// The result lost at a run's end: the dialog that asks the player to go back is in front of the wait for the server,
// which stays behind it while the lost reply is asked for again.
TEST_F(ServerAwayJourney, TheDialogOfALostResultIsInFrontOfTheWait) {
    EnterHall(3);
    LeaveARun([&] { away = true; });
    Play("until form UIDialogForm \n wait 1");
    EXPECT_TRUE(drive::Driver::CanTap("m_Btn_Sure"));
    EXPECT_TRUE(Shows("Back to the hall"));
    Play("wait 5");
    EXPECT_TRUE(drive::Driver::CanTap("m_Btn_Sure"));
    away = false;
}

// The player goes back to the hall while the lost result is still asked for: the sign that they wait for the server is
// up over the hall, which closed every form as it opened, where it took the sign down with them while the wait went on.
TEST_F(ServerAwayJourney, TheWaitForALostResultGoesOnOverTheHall) {
    EnterHall(3);
    LeaveARun([&] { away = true; });
    Play("until form UIDialogForm \n tap m_Btn_Sure \n until procedure ProcedureMainScene 20 \n wait 0.5");
    ASSERT_TRUE(ui::UIExtension::WaitSignHeld());
    EXPECT_TRUE(drive::Driver::HasForm("UILoadingOneForm"));
    EXPECT_TRUE(Shows("Waiting for the server…"));
    away = false;
}

// The server is away as a run ends, and the game is closed at the login and started again once it is back: the run
// counts at the first login.
TEST_F(ServerAwayJourney, AResultLostAsTheGameIsClosedCountsAtTheFirstLoginAfterTheRestart) {
    const backend::Player before = RestartedAfterALostRun();
    Play("until procedure ProcedureLogin 60");
    LogInToItsAwards();
    ExpectCountedOnce(before);
}

// The same result, doubled by the ad at its popup after the login: the doubled awards' popup ends in the hall, where
// its close went into a new run that nobody had started and whose result the server could never take.
TEST_F(ServerAwayJourney, AKeptResultDoubledAfterTheLoginEndsInTheHall) {
    const backend::Player before = RestartedAfterALostRun();
    Play("until procedure ProcedureLogin 60 \n login \n until procedure ProcedureMainScene 60 \n until form "
         "UIAwardForm 20 "
         "\n wait 1");
    ASSERT_TRUE(Shows("DEFEAT"));
    Play("tap \"Double it\"");
    WatchAd();
    Play("until form UIAwardForm 10 \n wait 1");
    ASSERT_TRUE(Shows("Tap to continue"));
    const base::Vec2 anywhere{375, 60};
    driver.Press(anywhere);
    driver.Release(anywhere);
    // Frame by frame: here that run, which no START asked the server for, fails to load and the hall comes back.
    for (int frame = 0; frame < 300; ++frame) {
        driver.Step();
        ASSERT_EQ(drive::CurrentProcedure(), "ProcedureMainScene") << frame;
    }
    EXPECT_FALSE(IsOpen("UIAwardForm"));
    EXPECT_EQ(StoredPlayer().user_chapter.challenging, 0);
    EXPECT_GT(StoredPlayer().main.money, before.main.money);
}

// The server stops as a run ends and wakes a minute later: it carries the result out then, the player is never told
// that it was lost, and sees what it brought once it counts.
TEST_F(ServerAwayJourney, AResultSentToAStoppedServerIsShownOnceItWakesAndCounts) {
    const backend::Player before = EnterHallAsThePlayer();
    LeaveARun([&] { stopped = true; });
    for (int second = 0; second < 60; ++second) {
        driver.Wait(1);
        ASSERT_FALSE(Shows("The result of this run did not arrive.")) << second;
    }
    stopped = false;
    if (drive::CurrentProcedure() == "ProcedureLogin") {
        TakenToTheLogin();
        LogInToItsAwards();
    } else {
        Play("until form UIAwardForm 40 \n wait 1");
        EXPECT_TRUE(Shows("DEFEAT"));
        Play("tap Collect \n until procedure ProcedureMainScene 60 \n dismiss");
    }
    ExpectCountedOnce(before);
}

// A new player wins the tutorial while the server is away, and closes the game at the dialog that says the result is
// kept: at the next login it counts and takes them past the tutorial to the hall, with what it brought, where the
// login led to the tutorial again and sent the result only at a login after it.
TEST_F(ServerAwayJourney, ATutorialWonWhileTheServerIsAwayCountsAtTheNextLoginAndLeadsToTheHall) {
    const backend::Player before = WinTheTutorialAsTheServerGoes();
    Play("login \n until procedure ProcedureMainScene 60");
    ExpectPastTheTutorial(before);
}

// The same result lost again at that login, and found by the compensation never to have reached the server: the login
// waits for the server's answer, and leads to the hall, where the tutorial started again at the loss and the result
// took its run's place on the server meanwhile.
TEST_F(ServerAwayJourney, ATutorialsResultLostAgainAtTheNextLoginIsWaitedFor) {
    const backend::Player before = WinTheTutorialAsTheServerGoes();
    lost = {"chapter_statement"};
    Play("login \n wait 1");
    lost.clear();
    for (float waited = 0; drive::CurrentProcedure() != "ProcedureMainScene"; waited += 0.5f) {
        ASSERT_LT(waited, 30) << "still at " << drive::CurrentProcedure();
        ASSERT_THAT(drive::CurrentProcedure(), testing::Not(testing::HasSubstr("Battle"))) << "the tutorial again";
        driver.Wait(0.5f);
    }
    ExpectPastTheTutorial(before);
}

// Pay is tapped while the server is stopped, which carries the payment out when it wakes: the player is told that it
// is not confirmed yet, never that it failed, and sees the goods after the next login, once.
TEST_F(ServerAwayJourney, APaymentToAStoppedServerIsNotConfirmedYetAndItsGoodsComeAfterTheLogin) {
    const backend::Player before = PayForDiamonds([&] { stopped = true; });
    NeverFailed(35);
    EXPECT_TRUE(ToldNotConfirmedYet(before));
    NeverFailed(35);
    stopped = false;
    NeverFailed(5);
    GoodsShownOnce(before);
}

// Pay is tapped as the server is killed, and it is started again a little later: the payment reaches it then, and the
// order is asked after at the next login, which shows what it brought.
TEST_F(ServerAwayJourney, APaymentAsTheServerIsKilledIsAskedAfterAtTheNextLogin) {
    const backend::Player before = PayForDiamonds([&] { away = true; });
    NeverFailed(15);
    EXPECT_EQ(StoredPlayer().main.jade, before.main.jade);
    // Its confirmation was given up with the replies, and the player taken to the login.
    EXPECT_EQ(drive::CurrentProcedure(), "ProcedureLogin");
    away = false;
    NeverFailed(10);
    GoodsShownOnce(before);
}

// Pay is tapped as the server goes away behind a gateway, which answers with an error status of its own: that says
// nothing of the payment, which is not confirmed yet, where it was said to have failed. It is told to the server again
// once it is back, and its goods are shown after the next login.
struct ServerAwayGatewayJourney : ServerAwayJourney, testing::WithParamInterface<int> {};

TEST_P(ServerAwayGatewayJourney, APaymentAnsweredByTheGatewayIsNotConfirmedYetAndItsGoodsComeAfterTheLogin) {
    const backend::Player before = PayForDiamonds([&] { gateway = GetParam(); });
    NeverFailed(1);
    EXPECT_TRUE(ToldNotConfirmedYet(before));
    NeverFailed(14);
    EXPECT_EQ(StoredPlayer().main.jade, before.main.jade);
    gateway = 0;
    NeverFailed(10);
    GoodsShownOnce(before);
}

INSTANTIATE_TEST_SUITE_P(Statuses, ServerAwayGatewayJourney, testing::Values(502, 503, 504));

// The player opens the test payment and closes the game without paying: the next login says once, plainly, that the
// server has no payment for it, where every login for three days said that it was not confirmed yet. Later logins say
// nothing more of it, and once it is old it is forgotten without a word.
TEST_F(ServerAwayJourney, AnOrderNeverPaidIsSaidOnceToHaveBoughtNothing) {
    const backend::Player before = UpToThePay();
    const std::string order = KeptOrder(before);
    ASSERT_FALSE(order.empty());
    const std::string nothingBought = "The server has no payment for order " + order +
                                      ", so nothing was bought. If it was paid after all, what it brings comes at a "
                                      "later login.";
    const auto toldOfIt = [&] { return drive::VisibleText().find(order) != std::string::npos; };

    LogInAfterARelaunch();
    driver.Until([&] { return Shows(nothingBought); }, "the word that nothing was bought", 20);
    EXPECT_FALSE(ToldNotConfirmedYet(before));
    Play("wait 1 \n tap OK \n wait 1");
    EXPECT_FALSE(toldOfIt());

    LogInAfterARelaunch();
    Play("wait 5");
    EXPECT_FALSE(toldOfIt());
    EXPECT_EQ(KeptOrder(before), order);

    driver.Sleep(73);
    LogInAfterARelaunch();
    Play("wait 5");
    EXPECT_FALSE(toldOfIt());
    EXPECT_EQ(KeptOrder(before), "");
    EXPECT_EQ(StoredPlayer().main.jade, before.main.jade);
}

// A player who asks nothing of the server while it is away, reading the chat, stays on it, unhindered by the game's own
// refreshes that are lost meanwhile; what they next ask of the server tells them, and takes them to the login.
TEST_F(ServerAwayJourney, AnIdlePlayerStaysOnTheChatAndIsToldAtTheNextCommand) {
    EnterHall(3);
    Play("tap UIChatroomForm \n wait 1");
    away = true;
    Play("wait 75");
    EXPECT_TRUE(drive::Driver::HasForm("UIChatroomForm"));
    EXPECT_NO_THROW(Play("until procedure ProcedureMainScene 0.1"));
    EXPECT_FALSE(ui::UIExtension::WaitSignHeld());
    EXPECT_THAT(Toasts(), testing::IsEmpty());

    away = false;
    Play("tap m_Btn_close \n tap UIStoreForm \n until form UIStoreForm");
    ScrollTo("Pocket Money");
    Play("tap \"Pocket Money\" \n until procedure ProcedureLogin 20 \n until form UIDialogForm \n wait 1");
    EXPECT_TRUE(Shows("The connection to the server was lost, so what you see may not be what the server holds. "
                      "Please log in again."));
    Play("tap OK \n login \n until procedure ProcedureMainScene 60");
}

// A trial's first win that did not reach the server is sent again after the login, where the server did not hold it.
TEST_F(ServerAwayJourney, ATrialWonWhileTheServerIsAwayIsClearedAfterTheLogin) {
    Strengthen(30);
    ASSERT_TRUE(EnterHallAsThePlayer().chapter_challenge.stage_cleared.empty());
    Play("tap UIChapterChallengeForm \n tap Fight \n tap m_Btn_Get \n until procedure ProcedureBattle");
    away = true;
    // The bot's play waits for the hall, and the run ends at the login instead.
    EXPECT_THROW(Play("play 300"), std::exception);
    EXPECT_TRUE(StoredPlayer().chapter_challenge.stage_cleared.empty());

    BackInTime();
    EXPECT_EQ(StoredPlayer().chapter_challenge.stage_cleared.size(), 1);
}

// A trial's result that the server refuses is told once, by the transport's toast as the refusal comes, where the same
// toast came again after "Back to the hall", out of its place.
TEST_F(ServerAwayJourney, ATrialsRefusedResultIsToldOnce) {
    Strengthen(30);
    EnterHallAsThePlayer();
    Play("tap UIChapterChallengeForm \n tap Fight \n tap m_Btn_Get \n until procedure ProcedureBattle \n wait 2");
    // The server holds the player in a chapter before the trial's, as after a restore of its records.
    driver.EditStoredPlayer(id, [](backend::Command& command) { command.player.main.chapter = 1; });
    shell::CustomGameEntry::Get<battle::BattleLogicManager>()->BattleWin();
    // Frame by frame, as a toast may be up for no longer than the screen that it goes with.
    int told = 0;
    bool up = false;
    const auto watch = [&](float seconds) {
        for (const float until = engine::Time::UnscaledNow() + seconds; engine::Time::UnscaledNow() < until;) {
            driver.Step();
            const bool now = std::ranges::count(Toasts(), std::string("This is still locked.")) > 0;
            told += now && !up;
            up = now;
        }
    };
    watch(3);
    ASSERT_TRUE(Shows("The server did not take the result of this run."));
    Play("quicktap \"Back to the hall\"");
    watch(8);
    EXPECT_EQ(drive::CurrentProcedure(), "ProcedureMainScene");
    EXPECT_EQ(told, 1);
}

// What a screen asked for while the server was away is shown as the server holds it: here, not taken.
TEST_F(ServerAwayJourney, GoodsTakenWhileTheServerIsAwayEndAtTheLoginAndTheStoreShowsTheServersState) {
    const backend::Main before = EnterHallAsThePlayer().main;
    Play("tap UIStoreForm \n until form UIStoreForm");
    away = true;
    ScrollTo("Pocket Money");
    Play("tap \"Pocket Money\" \n wait 0.5");
    EXPECT_TRUE(Shows("Waiting for the server…"));

    BackInTime();
    Play("tap UIStoreForm \n until form UIStoreForm");
    ScrollTo("Pocket Money");
    EXPECT_FALSE(Shows("m_SoldOutGo"));
    EXPECT_EQ(StoredPlayer().main.jade, before.jade);
    EXPECT_EQ(StoredPlayer().main.money, before.money);
    EXPECT_EQ(server::Player().jade, before.jade);
    EXPECT_EQ(server::Player().money, before.money);
}

// With the publisher's account, which the login form logs in by itself, and a server that answers logins and nothing
// else: the player is told, and the notice stays until they close it, with no login of the client's own meanwhile.
TEST_F(ServerAwayJourney, AfterAGiveUpTheNoticeStaysAndNoLoginIsMadeUntilThePlayerAsks) {
    EnterHall(3);
    absence.loginsAnswer = true;
    away = true;
    Play("tap UIStoreForm \n until form UIStoreForm");
    ScrollTo("Pocket Money");
    const int logins = absence.logins;
    Play("tap \"Pocket Money\" \n until procedure ProcedureLogin 20 \n until form UIDialogForm \n wait 10");
    EXPECT_TRUE(Shows("The connection to the server was lost, so what you see may not be what the server holds. "
                      "Please log in again."));
    EXPECT_EQ(absence.logins, logins);

    // Asked, it logs in.
    Play("tap OK \n tap m_Btn_start \n until procedure ProcedureMainScene 30");
    EXPECT_EQ(absence.logins, logins + 1);
    away = false;
}

constexpr auto kNotAnswered = "The server did not answer. Please try again.";

// An account of the home's own, which the login form does not log in by itself.
struct ServerAwayPlainJourney : ServerAwayJourney {
    ServerAwayPlainJourney() : ServerAwayJourney({.client = {.sdk = app::Sdk::Plain}}) {}
};

// The result is lost at the run's end and again after the next login: it stays kept, and counts once at the login
// after the server answers, with its awards shown. The login form of a home's own account waits for the player, where
// the default one would log in by itself while the server answers logins.
TEST_F(ServerAwayPlainJourney, AResultLostAtTheRunsEndAndAgainAfterTheLoginCountsOnceTheServerAnswers) {
    const backend::Player before = EnterHallAsThePlayer();
    LeaveARun([&] { lost = {"chapter_statement", "compensate_request"}; });
    TakenToTheLogin();
    // Lost again, and given up again: back at the login, on the way to the hall or in it.
    Play("login \n wait 1");
    TakenToTheLogin();
    EXPECT_EQ(StoredPlayer().main.money, before.main.money);
    EXPECT_EQ(StoredPlayer().user_chapter.challenging, before.main.chapter);

    lost.clear();
    LogInToItsAwards();
    ExpectCountedOnce(before);
    const int money = StoredPlayer().main.money;
    // A later launch sends nothing more.
    driver.Relaunch();
    Play("until procedure ProcedureLogin 60 \n login \n until procedure ProcedureMainScene 60 \n dismiss \n wait 3");
    EXPECT_EQ(StoredPlayer().main.money, money);
    EXPECT_EQ(server::Player().money, money);
}

// The result goes under a login that the server no longer knows, which runs nothing under it: the result stays kept
// and counts after the next login, where the refusal was taken for the server's answer and the result dropped.
TEST_F(ServerAwayPlainJourney, AResultRefusedForAnEndedLoginStaysKeptAndCountsAfterTheNextLogin) {
    const backend::Player before = EnterHallAsThePlayer();
    LeaveARun([&] { stale = {"chapter_statement"}; });
    Play("until form UIDialogForm 10 \n wait 1");
    EXPECT_TRUE(Shows(" You have been disconnected. Would you like to reconnect?"));
    EXPECT_EQ(shell::KeptResults::OfThisGame().Of(before.main.area, id).size(), 1);
    EXPECT_EQ(StoredPlayer().main.money, before.main.money);

    stale.clear();
    Play("tap Confirm \n until procedure ProcedureLogin 20");
    LogInToItsAwards();
    ExpectCountedOnce(before);
}

// Pay is tapped while the server is stopped, which carries the payment out when it wakes: the dialog that says that
// the payment is not confirmed yet offers to copy its order or to close, where its buttons said Confirm and Cancel, and
// the next login says that the purchase went through beside its goods, where only the goods were shown.
TEST_F(ServerAwayPlainJourney, APaymentToAStoppedServerIsToldToHaveGoneThroughAtTheNextLogin) {
    const backend::Player before = PayForDiamonds([&] { stopped = true; });
    const std::string order = KeptOrder(before);
    driver.Until([&] { return ToldNotConfirmedYet(before); }, "the word that the payment is not confirmed yet", 60);
    Play("wait 1");
    EXPECT_TRUE(drive::Driver::CanTap("Copy Order ID"));
    EXPECT_FALSE(Shows("Confirm"));
    Play("tap Close");
    EXPECT_FALSE(ToldNotConfirmedYet(before));

    Play("until procedure ProcedureLogin 90");
    stopped = false;
    TakenToTheLogin();
    Play("login \n until procedure ProcedureMainScene 60");
    TakeAward();
    EXPECT_GT(StoredPlayer().main.jade, before.main.jade);
    Play("until form UIDialogForm 10 \n wait 1");
    EXPECT_TRUE(Shows("Your purchase of Pinch of Diamonds went through. Order ID: " + order));
    Play("tap OK");
    LogInAfterARelaunch();
    EXPECT_EQ(drive::VisibleText().find(order), std::string::npos);
}

// START while the server is stopped: the sign of the wait comes at once and stays, and when the login is given up,
// words say that the server did not answer and that the player may try again, where the login form stood alone for
// half a minute and its toast of the failure went unseen. Once the server is back, START logs in.
TEST_F(ServerAwayPlainJourney, ALoginToAStoppedServerShowsItsWaitAndSaysWhenItIsGivenUp) {
    Play("until procedure ProcedureLogin 60 \n wait 1");
    stopped = true;
    driver.Tap("m_Btn_start");
    driver.Until([] { return drive::Driver::HasForm("UILoadingOneForm"); }, "the sign of the wait", 2.4f);
    EXPECT_TRUE(Shows("Logging in…"));
    for (float waited = 0; !Shows(kNotAnswered); waited += 0.5f) {
        ASSERT_LT(waited, 40) << "nothing said";
        ASSERT_TRUE(IsOpen("UILoadingOneForm")) << "the sign went at " << waited << " s, with nothing said";
        driver.Wait(0.5f);
    }
    EXPECT_FALSE(IsOpen("UILoadingOneForm"));
    // Said once: neither the transport's giving up nor the toast of a failure tells it again.
    Play("tap OK");
    for (float waited = 0; waited < 10; waited += 0.5f, driver.Wait(0.5f))
        ASSERT_THAT(Toasts(), testing::IsEmpty()) << waited;
    EXPECT_FALSE(Shows(kNotAnswered));

    stopped = false;
    // A new player's first run.
    Play("tap m_Btn_start \n until procedure ProcedureBattle 90");
}

// Given up on the way from a run to the hall, while the hall's screens are loaded: the hall that comes next does not
// stand in for the login.
TEST_F(ServerAwayPlainJourney, RepliesGivenUpOnTheWayToTheHallStillEndAtTheLogin) {
    EnterHallAsThePlayer();
    Play("tap m_Btn_start \n until procedure ProcedureBattle 60 \n wait 1");
    shell::BusinessProcedureBase::Current()->ChangeSceneTrigger = true;
    Play("until procedure ProcedurePreloadMainSceneRecource");
    // Given up while the player waits for a command of theirs.
    away = true;
    shell::CustomGameEntry::WebApi()->update_resource();
    shell::CustomGameEntry::WebApi()->GiveUpQueue();
    BackInTime();
    EXPECT_EQ(server::Player().money, StoredPlayer().main.money);
}

} // namespace

// The same by a real mouse in a window, on the wall clock, with the server away for 90 s: a trial run left, then a
// purchase, a donation and leaving the club once it is back. Some four minutes, so only in the long form; with
// VORLEK_SHOTS it leaves its screenshots in that folder.
struct Desk {
    tests::VirtualDisplay display{1600, 900};
    std::shared_ptr<tests::RealMouse> mouse = std::make_shared<tests::RealMouse>();
};

struct ServerAwayWindowJourney : Desk, ServerAwayJourney {
    explicit ServerAwayWindowJourney(app::Sdk sdk = app::Sdk::Publisher)
        : ServerAwayJourney({.client = {.sdk = sdk, .window = true}, .realtime = true, .hand = mouse}) {}

    void Shot(const std::string& name) {
        if (const char* folder = std::getenv("VORLEK_SHOTS")) driver.Screenshot(fmt::format("{}/{}.png", folder, name));
    }
    // What the client shows against what the server holds.
    void ExpectTheServersState(const std::string& when) {
        const backend::Player held = StoredPlayer();
        EXPECT_EQ(server::Player().money, held.main.money) << when;
        EXPECT_EQ(server::Player().jade, held.main.jade) << when;
        EXPECT_EQ(server::Player().chapter, held.main.chapter) << when;
        std::cout << fmt::format("{}: gold {} and diamonds {} on the screen, {} and {} on the server\n", when,
                                 server::Player().money, server::Player().jade, held.main.money, held.main.jade);
    }
};

constexpr float kAwaySeconds = 90;

TEST_F(ServerAwayWindowJourney, WhatThePlayerDidAroundTheServersAbsenceIsShownAsTheServerHoldsIt) {
    if (!std::getenv("VORLEK_LONG")) GTEST_SKIP() << "VORLEK_LONG=1 runs it";
    mouse->ResizeWindow(1000, 760);
    Give({{backend::kMoney, 10000}, {backend::kJade, 1000}});
    EnterHall(6, 10);
    id = server::Player().id;
    Play("tap UIAllianceForm \n tap Join \n wait 1");
    Shot("0-club-joined");
    ASSERT_NE(StoredPlayer().alliance_params.alliance_id, 0);
    Play("tap m_Btn_Exit \n wait 1");

    Play("tap UIChapterChallengeForm \n tap Fight \n tap m_Btn_Get \n until procedure ProcedureBattle 60 \n wait 3");
    const auto gone = std::chrono::steady_clock::now();
    away = true;
    Play("tap m_Btn_Pause \n tap m_Btn_Home \n tap Confirm \n wait 0.5");
    Shot("1-trial-left-waiting");
    // The wait goes on, behind the dialog that offers the way back, if there is one.
    EXPECT_TRUE(ui::UIExtension::WaitSignHeld());
    Play("until procedure ProcedureLogin 30 \n until form UIDialogForm \n wait 1");
    Shot("2-told-at-the-login");
    Play("tap OK \n tap m_Btn_start \n wait 5");
    Shot("3-login-while-away");
    driver.Wait(kAwaySeconds - std::chrono::duration<float>(std::chrono::steady_clock::now() - gone).count());
    away = false;
    Play("dismiss \n login \n until procedure ProcedureMainScene 60 \n dismiss \n wait 2");
    Shot("4-hall-after-the-restart");
    ExpectTheServersState("after the restart");

    Play("tap UIStoreForm \n until form UIStoreForm \n tap Counter#0");
    ScrollTo("Pinch of Diamonds");
    Play("tap \"Pinch of Diamonds\" \n wait 3");
    Pay();
    Play("dismiss \n wait 1");
    Shot("5-purchase");
    ExpectTheServersState("after the purchase");

    Play("tap UIMainBattleForm \n wait 1 \n tap UIAllianceForm \n tap Donate \n tap _btnDonate");
    TakeAward();
    Shot("6-donation");
    ExpectTheServersState("after the donation");

    Play("tap Lobby \n tap m_Btn_ExitAlliance \n tap m_Btn_Sure \n wait 2");
    Shot("7-club-left");
    EXPECT_EQ(StoredPlayer().alliance_params.alliance_id, 0);
    EXPECT_TRUE(Shows("m_Btn_CreateAlliance"));
    ExpectTheServersState("after leaving the club");
}

// The two of an outage that a player met by a real mouse: the kept result's popups end in the hall after Double it, and
// a login to a stopped server shows its wait at once and says when it is given up. With an account of the home's own,
// whose login form waits for START. Some two minutes, so only in the long form.
struct ServerAwayPlainWindowJourney : ServerAwayWindowJourney {
    ServerAwayPlainWindowJourney() : ServerAwayWindowJourney(app::Sdk::Plain) {}

    static double Since(std::chrono::steady_clock::time_point start) {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
};

TEST_F(ServerAwayPlainWindowJourney, AKeptResultDoubledAfterTheLoginEndsInTheHall) {
    if (!std::getenv("VORLEK_LONG")) GTEST_SKIP() << "VORLEK_LONG=1 runs it";
    mouse->ResizeWindow(1000, 760);
    EnterHall(3);
    id = server::Player().id;
    LeaveARun([&] { away = true; });
    Shot("1-run-left-as-the-server-goes");
    TakenToTheLogin();
    away = false;
    Play("login \n until procedure ProcedureMainScene 60 \n until form UIAwardForm 20 \n wait 1");
    Shot("1-kept-result-after-the-login");
    ASSERT_TRUE(Shows("DEFEAT"));
    Play("wait 1.5 \n tap \"Double it\" \n wait 1");
    // The account of the home's own has its ad watched at once.
    if (drive::Driver::CanTap("FinishAd")) WatchAd();
    Play("until form UIAwardForm 10 \n wait 1");
    Shot("1-doubled");
    ASSERT_TRUE(Shows("Tap to continue"));
    TakeAward();
    Play("wait 4");
    Shot("1-hall-after-the-doubled-awards");
    EXPECT_EQ(drive::CurrentProcedure(), "ProcedureMainScene");
    EXPECT_FALSE(IsOpen("UIAwardForm"));
    EXPECT_EQ(StoredPlayer().user_chapter.challenging, 0);
}

TEST_F(ServerAwayPlainWindowJourney, ALoginToAStoppedServerShowsItsWaitAndSaysWhenItIsGivenUp) {
    if (!std::getenv("VORLEK_LONG")) GTEST_SKIP() << "VORLEK_LONG=1 runs it";
    mouse->ResizeWindow(1000, 760);
    Play("until procedure ProcedureLogin 60 \n wait 1");
    stopped = true;
    Play("tap m_Btn_start");
    const auto tapped = std::chrono::steady_clock::now() - std::chrono::milliseconds(600); // the tap runs on 0.6 s
    driver.Until([] { return drive::Driver::HasForm("UILoadingOneForm"); }, "the sign of the wait", 2.4f);
    const double sign = Since(tapped);
    Play("wait 1");
    Shot("2-login-to-a-stopped-server");
    driver.Until([] { return Shows(kNotAnswered); }, "the words of the give-up", 40);
    const double told = Since(tapped);
    Play("wait 1");
    Shot("2-login-given-up");
    std::cout << fmt::format("the sign {:.1f} s after START, the words {:.1f} s after\n", sign, told);
    EXPECT_LT(sign, 3);
    stopped = false;
    Play("tap OK \n tap m_Btn_start \n until procedure ProcedureBattle 90");
}

// A trial won as the server goes counts at the next login, and the player is told so over the hall, where the word went
// up on the way to the hall and closed with the forms as the hall opened.
TEST_F(ServerAwayJourney, ATrialWonAsTheServerGoesIsToldOverTheHallOnceItCounts) {
    Strengthen(30);
    EnterHallAsThePlayer();
    Play("tap UIChapterChallengeForm \n tap Fight \n tap m_Btn_Get \n until procedure ProcedureBattle \n wait 2");
    away = true;
    shell::CustomGameEntry::Get<battle::BattleLogicManager>()->BattleWin();
    Play("until form UIDialogForm 20 \n wait 1");
    ASSERT_THAT(shell::KeptResults::OfThisGame().Of(server::Player().area, id), testing::SizeIs(1));
    driver.Relaunch();
    away = false;
    Play("until procedure ProcedureLogin 60 \n login");
    int told = 0;
    bool up = false;
    for (const float until = engine::Time::UnscaledNow() + 15; engine::Time::UnscaledNow() < until;) {
        driver.Step();
        const bool now = std::ranges::count(Toasts(), std::string("The trial that you won has counted.")) > 0;
        if (now && !up) EXPECT_EQ(drive::CurrentProcedure(), "ProcedureMainScene");
        told += now && !up;
        up = now;
    }
    EXPECT_THAT(shell::KeptResults::OfThisGame().Of(server::Player().area, id), testing::IsEmpty());
    EXPECT_EQ(told, 1);
}
