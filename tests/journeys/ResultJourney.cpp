// The screens that end a run, as a player meets them with a finger that was still steering.
#include "base/Text.h"
#include "battle/rules/data/BattleRoleData.h"
#include "battle/rules/events/BattleEvents.h"
#include "battle/rules/flow/BattleLogicManager.h"
#include "engine/Engine.h"
#include "engine/input/InputRouter.h"
#include "engine/time/Time.h"
#include "engine/window/Screen.h"
#include "shell/data/DataUtil.h"
#include "shell/registry/CustomGameEntry.h"
#include "startup/launch/GameEntry.h"
#include "tests/client/JourneyTest.h"
#include "tests/client/RealMouse.h"
#include "tests/support/VirtualDisplay.h"
#include "ui/params/AwardData.h"

namespace {

using base::Vec2;

struct ResultJourney : tests::JourneyTest {
    using JourneyTest::JourneyTest;

    static battle::BattleLogicManager& Battle() { return *shell::CustomGameEntry::Get<battle::BattleLogicManager>(); }
    void EnterRun() {
        Play("tap m_Btn_start \n until form UIBattleStoreBag2Form 90 \n wait 0.3 \n tap m_Btn_Start \n wait 1");
    }
    // Steering: a 100-point swipe across the lower screen, to and fro, each as quick as a hand.
    void Steer(int strokes) {
        for (int stroke = 0; stroke < strokes; ++stroke, ++m_strokes)
            m_strokes % 2 ? driver.Swipe(kRight, kLeft) : driver.Swipe(kLeft, kRight);
    }
    // Taps there every `period` until the form, the result unless told, has come and gone, and answers how long it
    // was up. `on` names the place in the picture taken after most of a second.
    float UpUnderTaps(std::string_view title, Vec2 at = kLeft, float period = 0.35f, std::string_view on = "",
                      std::string_view form = "UIAwardForm") {
        const int frames = base::RoundToInt(period / drive::Driver::kFrame);
        std::optional<float> opened;
        bool shot = false;
        for (int tap = 0; tap < 200; ++tap) {
            driver.QuickTap(at);
            for (int frame = 2; frame < frames; ++frame) {
                driver.Step();
                const bool open = IsOpen(form);
                if (open && !opened) {
                    opened = engine::Time::UnscaledNow();
                    EXPECT_TRUE(Shows(title));
                }
                if (!open && opened) return engine::Time::UnscaledNow() - *opened;
                // What the player sees after most of a second of taps.
                if (open && !shot && engine::Time::UnscaledNow() - *opened >= 0.9f) {
                    shot = true;
                    const std::string name = base::ToLower(title.substr(0, title.find('!'))) + "-under-taps";
                    Shoot(base::Replace(on.empty() ? name : name + "-on-" + std::string(on), " ", "-"));
                }
            }
        }
        ADD_FAILURE() << title << (opened ? " stayed up under the taps" : " never came");
        return 0;
    }

    // Beside the test's other files, for a person to look at.
    void Shoot(const std::string& name) {
        driver.Screenshot(testing::TempDir() + std::string(shots) + "-" + name + ".png");
    }

    // Where a control of a run's result sits, from one that comes up in the hall ahead of the run.
    Vec2 WhereTheResultHas(std::string_view control) {
        shell::DataUtil::OpenUIAward(base::Json::array({base::Json::array({backend::kMoney, 1})}), {},
                                     ui::ETitleType::Lose);
        Play("until form UIAwardForm \n wait 1.5");
        const Vec2 point = driver.PointOn(control);
        Play("tap Collect");
        return point;
    }

    void SwipeAndTapThroughAFall();
    void TapThroughRunsEnds();
    void TapWhereCollectSits();
    void SteerOnThroughTheRevive();

    static constexpr Vec2 kLeft{325, 300}, kRight{425, 300};
    std::string_view shots = "result";
    int m_strokes = 0;
};

// The hero falls under a finger that steers on: neither the lift of that stroke nor the next one, begun as the Defeat
// screen came up, takes it away. It waits until the player has seen it, and offers to double the reward.
TEST_F(ResultJourney, StrokesOfTheRunsLastMomentDoNotCollectTheResult) {
    EnterHall();
    Play("tap m_Btn_start \n until form UIBattleStoreBag2Form 90 \n wait 0.3 \n tap m_Btn_Start \n wait 1");
    battle::BattleRoleData& run = battle::RoleData();
    run.CurrentRebirthTime = run.MaxRebirthTime;

    Vec2 finger{375, 300};
    driver.Press(finger);
    shell::CustomGameEntry::Get<battle::BattleLogicManager>()->KillPlayer();
    for (int stroke = 0; !IsOpen("UIAwardForm"); ++stroke) {
        ASSERT_LT(stroke, 600) << "no result";
        driver.MoveTo(finger += Vec2(stroke % 20 < 10 ? 12 : -12, 0));
    }
    driver.Release(finger);
    // The next stroke, as quick as a hand is: not as the driver taps, which waits for what it sees.
    engine::InputRouter& input = driver.GetClient().GetEngine().GetInput();
    input.Press(finger);
    driver.Step();
    driver.MoveTo(finger += Vec2(4, 0));
    input.Release(finger);
    driver.Wait(1);
    ASSERT_TRUE(IsOpen("UIAwardForm")) << "the result went by unseen";
    EXPECT_TRUE(Shows("DEFEAT") && Shows("Double it"));

    Play("tap Collect \n until procedure ProcedureMainScene");
}

// Steering goes on through a fall: swipes over the dark area neither give up the revive nor collect the result, and
// nor do quick taps; the revive goes only by its own button, and the result by Collect.
void ResultJourney::SwipeAndTapThroughAFall() {
    EnterHall();
    EnterRun();
    Battle().KillPlayer();
    for (int stroke = 0; !IsOpen("UIRebirthForm"); ++stroke) {
        ASSERT_LT(stroke, 30) << "no revive";
        Steer(1);
    }
    Steer(4);
    for (int tap = 0; tap < 6; ++tap) {
        driver.QuickTap(kLeft);
        driver.Wait(0.35f);
    }
    ASSERT_TRUE(IsOpen("UIRebirthForm")) << "the revive was given up by a stroke of the steering";
    EXPECT_TRUE(Shows("One More Chance"));
    Shoot("revive-after-swipes-and-taps");

    Play("tap \"Give Up Revive\" \n until form UIAwardForm");
    Steer(6);
    ASSERT_TRUE(IsOpen("UIAwardForm")) << "the result was collected by a stroke of the steering";
    EXPECT_TRUE(Shows("DEFEAT") && Shows("Double it"));
    Shoot("defeat-after-swipes");
    Play("tap Collect \n until procedure ProcedureMainScene");
}

// Tapping away to hurry a run's last metres, the player still sees how it ended, for a second at least, before the
// taps on its dark area collect it.
void ResultJourney::TapThroughRunsEnds() {
    EnterHall();
    EnterRun();
    battle::BattleRoleData& run = battle::RoleData();
    run.CurrentRebirthTime = run.MaxRebirthTime;
    Battle().KillPlayer();
    const float defeat = UpUnderTaps("DEFEAT");
    EXPECT_GE(defeat, 1.0f);
    RecordProperty("defeat_seconds", std::to_string(defeat));
    Play("until procedure ProcedureMainScene \n dismiss");

    EnterRun();
    Battle().BattleWin();
    const float victory = UpUnderTaps("VICTORY!");
    EXPECT_GE(victory, 1.0f);
    RecordProperty("victory_seconds", std::to_string(victory));
    Play("until procedure ProcedureMainScene");
}

// Ten quick taps a second where Collect sits, from before the fall: the result's buttons wait as its dark area does,
// where Collect took the first tap that came and DEFEAT was gone in half a second.
void ResultJourney::TapWhereCollectSits() {
    EnterHall();
    const Vec2 collect = WhereTheResultHas("Collect");
    EnterRun();
    battle::BattleRoleData& run = battle::RoleData();
    run.CurrentRebirthTime = run.MaxRebirthTime;
    Battle().KillPlayer();
    const float defeat = UpUnderTaps("DEFEAT", collect, 0.1f, "collect");
    EXPECT_GE(defeat, 1.0f);
    RecordProperty("defeat_seconds", std::to_string(defeat));
    Play("until procedure ProcedureMainScene");
}

// The thumb steers on at the hero's height and below, through his fall and after: none of its strokes and taps there
// gives the revive up, where "Give Up Revive" lay under it. And the revive's own buttons take no tap in its first
// second, as the result's.
void ResultJourney::SteerOnThroughTheRevive() {
    EnterHall();
    EnterRun();
    battle::BattleRoleData& run = battle::RoleData();
    run.MaxRebirthTime = run.CurrentRebirthTime + 2;
    const float hero = engine::Screen::PointOf(drive::Driver::Find("player_skin")).y;
    Battle().KillPlayer();
    for (int stroke = 0; !IsOpen("UIRebirthForm"); ++stroke) {
        ASSERT_LT(stroke, 30) << "no revive";
        Steer(1);
    }
    const base::Json forms = drive::State(driver)["forms"];
    for (int round = 0; round < 3; ++round) {
        for (const float x : {150.0f, 375.0f, 600.0f})
            for (const float y : {hero + 60, hero, hero - 80, hero - 200}) {
                round < 2 ? driver.QuickTap({x, y}) : driver.Tap(Vec2{x, y});
                driver.Wait(0.1f);
            }
        Steer(2);
    }
    ASSERT_EQ(drive::State(driver)["forms"], forms) << "the steering thumb gave up the revive, or started its ad";
    Shoot("revive-under-the-thumb");

    const Vec2 giveUp = driver.PointOn("Give Up Revive");
    EXPECT_GT(engine::Screen::RectOf(drive::Driver::Find("Give Up Revive")).y, hero + 60)
        << "it lies where the thumb steers";
    EXPECT_FALSE(engine::Screen::RectOf(drive::Driver::Find("UIRebirthForm/Main/Header"))
                     .Overlaps(engine::Screen::RectOf(drive::Driver::Find("UIBattleForm/Group_Content/Header"))))
        << "its title runs over the run's top bar";
    Play("tap m_Btn_Submit");
    WatchAd();
    Play("wait 1");
    ASSERT_FALSE(IsOpen("UIRebirthForm"));
    Battle().KillPlayer();
    const float revive = UpUnderTaps("One More Chance", giveUp, 0.1f, "give up", "UIRebirthForm");
    EXPECT_GE(revive, 1.0f);
    RecordProperty("revive_seconds", std::to_string(revive));
    Play("until form UIAwardForm \n tap Collect \n until procedure ProcedureMainScene");
}

TEST_F(ResultJourney, TapsWhereCollectSitsLeaveDefeatUpForASecond) {
    TapWhereCollectSits();
}

TEST_F(ResultJourney, TheThumbThatSteersOnThroughTheReviveNeverGivesItUp) {
    SteerOnThroughTheRevive();
}

TEST_F(ResultJourney, SwipesAndTapsThroughAFallLeaveTheReviveAndTheResultUpUntilAButtonIsTapped) {
    SwipeAndTapThroughAFall();
}

TEST_F(ResultJourney, QuickTapsThroughARunsEndLeaveVictoryAndDefeatUpForASecond) {
    TapThroughRunsEnds();
}

// The same in a window, with the real mouse.
struct Desk {
    tests::VirtualDisplay display;
    std::shared_ptr<tests::RealMouse> mouse = std::make_shared<tests::RealMouse>();
};

struct RealMouseResultJourney : Desk, ResultJourney {
    RealMouseResultJourney() : ResultJourney({.client = {.window = true}, .hand = mouse}) { shots = "window"; }
};

TEST_F(RealMouseResultJourney, SwipesAndTapsThroughAFallLeaveTheReviveAndTheResultUpUntilAButtonIsTapped) {
    SwipeAndTapThroughAFall();
}

TEST_F(RealMouseResultJourney, QuickTapsThroughARunsEndLeaveVictoryAndDefeatUpForASecond) {
    TapThroughRunsEnds();
}

TEST_F(RealMouseResultJourney, TapsWhereCollectSitsLeaveDefeatUpForASecond) {
    TapWhereCollectSits();
}

TEST_F(RealMouseResultJourney, TheThumbThatSteersOnThroughTheReviveNeverGivesItUp) {
    SteerOnThroughTheRevive();
}

// A run's result says how to go on by its buttons alone, where a prompt to tap on stood over Collect and Double it.
TEST_F(ResultJourney, TheResultOffersItsButtonsWithoutAPromptToTapOn) {
    EnterHall();
    Play("tap m_Btn_start \n until form UIBattleStoreBag2Form 90");
    Play("tap m_Btn_Pause \n tap m_Btn_Home \n tap Confirm \n until form UIAwardForm \n wait 1.5");
    EXPECT_TRUE(Shows("DEFEAT") && Shows("Collect") && Shows("Double it"));
    EXPECT_FALSE(Shows("Tap to continue"));
    Play("tap Collect \n until procedure ProcedureMainScene");
}

// Doubled by the ad, the result shows the doubled awards, and their popup leads out of the run to the hall.
TEST_F(ResultJourney, AResultDoubledAtTheRunsEndLeadsToTheHall) {
    EnterHall();
    Play("tap m_Btn_start \n until form UIBattleStoreBag2Form 90");
    Play("tap m_Btn_Pause \n tap m_Btn_Home \n tap Confirm \n until form UIAwardForm \n wait 1.5 \n tap \"Double it\"");
    WatchAd();
    Play("until form UIAwardForm \n wait 1");
    EXPECT_TRUE(Shows("Tap to continue"));
    TakeAward();
    Play("until procedure ProcedureMainScene");
}

// A warden that falls as the hero does pays its cards only once he stands again, where its roulette came up over the
// fallen hero and paid them to a run that was lost.
TEST_F(ResultJourney, AWardenThatFallsWithTheHeroPaysItsCardsOnceHeStandsAgain) {
    EnterHall();
    EnterRun();
    Battle().KillPlayer();
    startup::GameEntry::Event()->Fire(battle::EnterBattleLotteryEvent::Create()); // As the warden's fall does.
    Play("until form UIRebirthForm \n wait 1.5");
    EXPECT_FALSE(IsOpen("UIBattleLotteryForm"));
    Play("tap m_Btn_Submit");
    WatchAd();
    Play("until form UIBattleLotteryForm");
}

} // namespace
