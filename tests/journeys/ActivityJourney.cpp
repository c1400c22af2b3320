// The hall's activities, by taps, across the turns of the clock. It starts at 07:00 on Wednesday 5 March.
#include "engine/asset/Assets.h"
#include "engine/layout/Prefab.h"
#include "engine/render/Canvas.h"
#include "engine/widgets/Label.h"
#include "engine/window/Screen.h"
#include "tests/client/JourneyTest.h"
#include "tools/drive/Blemishes.h"
#include "ui/UIExtension.h"
#include "ui/form/UIFixBaseForm.h"

namespace {

using backend::kEnergy, backend::kJade, backend::kMoney;
using drive::Driver;

class ActivityJourney : public tests::JourneyTest {
protected:
    void Count(std::string type, int times) {
        Edit([=](backend::Command& command) { command.Progress(type, times); });
    }

    // The stored player without the server's own bookkeeping, which moves with the clock.
    base::Json Belongings() {
        base::Json player = Stored().ToJson();
        player.erase("ledger");
        return player;
    }
};

TEST_F(ActivityJourney, OpeningAScreenSpendsAndClaimsNothing) {
    Give({{kJade, 5000}, {11017, 10}});
    Count("kill_monster", 2000);
    EnterHall(5, 12);
    // Into the eighth of the month, when the pass sells levels.
    Play("sleep 72 \n dismiss");
    const base::Json before = Belongings();

    const std::pair<std::string, std::string> kVisits[] = {
        {"tap UIPatrolForm \n wait 9", "m_Btn_Close"},
        {"tap UISettingPlayerInfoForm \n tap m_Btn_CurrencySwitch \n tap GBP \n tap m_Btn_Close", "m_Btn_Close"},
        {"tap UIDailySignForm", "m_Btn_close"},
        {"tap UITaskForm \n tap m_Btn_Weekly \n tap m_Btn_Achievement", "m_Btn_close"},
        {"tap UIServiceOpeningActivityForm \n tap \"Day 2\"", "m_Btn_Close"},
        {"tap UIChapterChallengeForm \n tap Fight \n tap m_Btn_Close", "m_Btn_Exit"},
        {"tap UIMonthlyCardForm", "m_Btn_Exit"},
        {"tap UIFundForm \n tap \"Gem Fund\"", "m_Btn_Exit"},
        {"tap UIPermitForm \n tap Hero \n tap BuyLevels \n until form UIPermitPurchaseLevelForm \n tap m_Btn_Close",
         "m_Btn_Exit"},
        {"tap UIGiftPackForm \n tap Daily \n tap Weekly \n tap Monthly \n tap Top-Up \n tap \"300 Tier\"",
         "m_Btn_Exit"},
        {"tap Counter#2 \n until form UIStrengthStoreForm", "m_Btn_Close"},
        {"tap m_Btn_Fold \n tap UIDouYinAwardForm \n tap m_Btn_Share \n tap m_Btn_Go", "m_Btn_Close"},
        {"tap UIMapForm \n tap m_Btn_Food \n until form UICanteenForm", "m_Btn_Exit"},
        {"tap m_Btn_Handbook \n tap m_Btn_Boss", "m_Btn_close"},
        {"tap UIElfForm \n dismiss \n tap m_Btn_Lotto \n tap m_Btn_probality", "m_Btn_Close"}};
    for (const auto& [visit, exit] : kVisits) {
        Play(visit + "\n tap " + exit);
        EXPECT_EQ(base::Json::diff(before, Belongings()), base::Json::array()) << visit;
    }
}

TEST_F(ActivityJourney, ThePatrolIsClaimedOnceAndQuickPatrolsComeBackAtMidnight) {
    EnterHall();
    Play("sleep 2 \n tap UIPatrolForm");
    EXPECT_FALSE(LooksGrey("m_Btn_Get"));
    EXPECT_EQ(Gain(kMoney, "tap m_Btn_Get"), 2 * 360);
    EXPECT_TRUE(LooksGrey("m_Btn_Get"));
    Play("tap m_Btn_Get");
    EXPECT_FALSE(IsOpen("UIAwardForm"));
    EXPECT_THAT(Toasts(), testing::Contains("This is not ready yet."));

    for (int free = 0; free < 3; ++free)
        EXPECT_EQ(Gain(kEnergy, "tap m_Btn_start"), -15);
    Play("tap m_Btn_startAD");
    WatchAd();
    TakeAward();
    EXPECT_EQ(TextOf("m_TxtM_count"), "1/2");

    Play("tap m_Btn_Close \n sleep 15.1 \n dismiss \n tap UIPatrolForm");
    EXPECT_EQ(TextOf("m_TxtM_count"), "3/3");
    EXPECT_EQ(TextOf("m_TxtM_time"), " Full");
    Play("tap m_Btn_buy \n until form UIMonthlyCardForm \n tap m_Btn_Exit \n until form UIPatrolForm");
}

TEST_F(ActivityJourney, StaminaComesFromTopUpsMissedDaysAndMeals) {
    Give({{kJade, 1000}});
    EnterHall(3);
    Play("sleep 30 \n dismiss \n tap Counter#2");
    EXPECT_EQ(Gain(kEnergy, "tap Stamina*30"), 30);
    EXPECT_TRUE(Shows("Remaining Attempts: 4"));
    EXPECT_EQ(Gain(kEnergy, "tap buttonGo#1 \n tap m_Btn_Add \n tap m_Btn_Sure"), 60);
    EXPECT_TRUE(Shows("Stored Purchase Count: 3/10"));

    Play("tap buttonGo#0 \n until form UICanteenForm");
    EXPECT_THAT(TextOf("m_TxtM_DeadLineText"), testing::StartsWith("Next Meal: 05:59"));
    EXPECT_EQ(TextOf("expireTime"), "0 d 19 h 59 m");
    EXPECT_EQ(Gain(kEnergy, "tap Dinner"), 10);
    EXPECT_FALSE(Shows("Dinner"));
    EXPECT_FALSE(LooksGrey("m_Btn_GetAward"));
    EXPECT_EQ(Gain(kEnergy, "tap m_Btn_GetAward"), 40);
    EXPECT_TRUE(Shows("Dining Table Capacity: 0/8"));

    // Over an empty table the button is grey, and says why nothing was eaten.
    EXPECT_TRUE(LooksGrey("m_Btn_GetAward"));
    const int stamina = Owned(kEnergy);
    Play("tap m_Btn_GetAward");
    EXPECT_THAT(Toasts(), testing::Contains("There is no meal on the table yet."));
    EXPECT_EQ(Owned(kEnergy), stamina);
}

// The canteen opens while the stamina store is in front, so its banner waits for the hall. The way to the canteen takes
// the player there at once: the store makes room, the banner comes, and only then the canteen.
TEST_F(ActivityJourney, AMealTappedWhileTheCanteensBannerWaitsClearsTheWayForIt) {
    EnterHall(2);
    Play("tap Counter#2 \n until form UIStrengthStoreForm \n set chapter 3 \n wait 1");
    ASSERT_FALSE(IsOpen("UIFunctionUnlockForm"));
    Play("tap buttonGo#0 \n until form UIFunctionUnlockForm 5");
    EXPECT_FALSE(IsOpen("UIStrengthStoreForm"));
    EXPECT_FALSE(IsOpen("UICanteenForm"));
    Play("wait 5 \n dismiss \n tap Counter#2 \n until form UIStrengthStoreForm \n tap buttonGo#0");
    EXPECT_TRUE(IsOpen("UICanteenForm"));
    EXPECT_FALSE(IsOpen("UIStrengthStoreForm"));
}

TEST_F(ActivityJourney, OneSignInADayFillsTheChestsAndDaySevenStartsTheCycleAnew) {
    Edit([](backend::Command& command) { command.player.sign.sign_times = 5; });
    EnterHall();
    // On the day that can be signed, a tap on the reward is a tap on its tile.
    EXPECT_EQ(Gain(11019, "tap UIDailySignForm \n tap Tile#5"), 1);
    Play("tap FinishGo#5");
    EXPECT_THAT(Toasts(), testing::Contains("Already Checked In Today"));
    Play("dismiss \n tap UIDailySignForm \n tap LastDay");
    EXPECT_EQ(Stored().sign.sign_times, 6);

    Play("dismiss \n sleep 17.1 \n tap UIDailySignForm");
    EXPECT_EQ(Gain(kJade, "tap m_Btn_day7"), 150);
    EXPECT_FALSE(Shows("FinishGo"));
    EXPECT_EQ(Gain(11018, "tap \"3 Day(s)\""), 2);
    Play("tap \"3 Day(s)\" \n until form UIAwardFloatForm");
    EXPECT_EQ(Owned(11018), 2);
}

// A tap on the reward popup's prompt lands on the popup's mask, which lies under the prompt's text, and closes it.
TEST_F(ActivityJourney, TheRewardsPromptIsTappedWhereItSaysSo) {
    EnterHall();
    Play("tap UIDailySignForm \n tap \"Day 1\" \n until form UIAwardForm \n wait 1");
    EXPECT_TRUE(Driver::CanTap("Tap to continue"));
    Play("tap \"Tap to continue\"");
    EXPECT_FALSE(IsOpen("UIAwardForm"));
    EXPECT_TRUE(IsOpen("UIDailySignForm"));
}

// The reward popup over the sign-in hides the screen behind whole, where its gift hid the middle of the chests' line
// and left the rest to read across it as one, "3 Da[gift] 14 Day(s)".
TEST_F(ActivityJourney, TheSignInsRewardLeavesNoLineBehindToReadAcrossItsGift) {
    EnterHall();
    Play("tap UIDailySignForm \n tap \"Day 1\" \n until form UIAwardForm \n wait 1");
    EXPECT_THAT(drive::Blemishes(), testing::IsEmpty());
}

// The float of the first chest of the sign-in rises over the dialog's title; the hall's title lies under the dialog's
// title bar there, so no line behind is left to read across the float, where the hall's title was counted as seen.
TEST_F(ActivityJourney, TheSignInsChestFloatLeavesNoLineBehindToReadAcrossIt) {
    EnterHall();
    Play("tap UIDailySignForm \n tap \"3 Day(s)\" \n until form UIAwardFloatForm \n wait 1");
    EXPECT_THAT(drive::Blemishes(), testing::IsEmpty());
}

TEST_F(ActivityJourney, TasksAreClaimedOnceAndRestartWithTheirDayAndWeek) {
    Count("kill_monster", 1500);
    EnterHall();
    EXPECT_EQ(Gain(kMoney, "tap UITaskForm \n tap _statusBtnGetAward"), 300);
    EXPECT_FALSE(Shows("_statusBtnGetAward"));
    EXPECT_EQ(Gain(kMoney, "tap m_OpenGo"), 500);
    EXPECT_EQ(Gain(kJade, "tap m_Btn_Weekly \n tap _statusBtnGetAward"), 20);
    EXPECT_EQ(Gain(kJade, "tap m_Btn_Achievement \n tap _statusBtnGetAward"), 20);
    EXPECT_TRUE(Shows("Defeat 500 enemies"));

    Play("dismiss \n sleep 24 \n tap UITaskForm \n tap m_Btn_Daily");
    EXPECT_FALSE(Shows("_statusIconFinish") || Shows("UnOpenGo"));
    Play("tap m_Btn_Weekly");
    EXPECT_TRUE(Shows("_statusIconFinish"));
    Play("dismiss \n sleep 96 \n tap UITaskForm");
    EXPECT_FALSE(Shows("_statusIconFinish"));
    Play("tap _statusBtnToDo \n until form UIDailySignForm");
    EXPECT_FALSE(IsOpen("UITaskForm"));
}

TEST_F(ActivityJourney, ALockedOpeningDayOpensAtMidnight) {
    Count("kill_monster", 600);
    Count("main_line_fight", 3);
    EnterHall();
    Play("tap UIServiceOpeningActivityForm \n tap \"Day 2\"");
    EXPECT_FALSE(Shows("Defeat 600 enemies"));
    for (int task = 0; task < 2; ++task) {
        Play("tap BtnGetAward");
        TakeAward();
    }
    EXPECT_FALSE(Shows("BtnGetAward"));

    Play("tap m_Btn_Close \n sleep 17.1 \n tap UIServiceOpeningActivityForm");
    EXPECT_EQ(Gain(kMoney, "tap \"Day 2\" \n tap BtnGetAward"), 2000);
    EXPECT_EQ(TextOf("m_TxtM_StartPoints"), "30");
    EXPECT_EQ(Gain(11018, "tap _getAwardBtn"), 2);
    Play("tap _getAwardBtn \n until form UIAwardFloatForm");
}

TEST_F(ActivityJourney, TheHandbookPaysForAnEnemyOnceAndThenDescribesIt) {
    EnterHall();
    EXPECT_EQ(Gain(kJade, "tap UIMapForm \n tap m_Btn_Handbook \n tap Slime"), 10);
    Play("tap Slime \n until form UIEnemyDetailForm");
    EXPECT_EQ(TextOf("m_TxtM_enemyName"), "Slime");
}

TEST_F(ActivityJourney, AChallengeIsPlayedReturnsToItsListAndPaysOnce) {
    Strengthen(30);
    EnterHall(3);
    Play("tap UIChapterChallengeForm");
    EXPECT_TRUE(Shows("Please Complete Chapter 3 First"));
    Play("tap Fight \n tap m_Btn_Get \n until procedure ProcedureBattle");
    ASSERT_EQ(Play("play")["won"], true);
    Play("until form UIChapterChallengeForm \n dismiss");
    EXPECT_EQ(Gain(kJade, "tap m_AwardTipGo"), 35);
    EXPECT_FALSE(Shows("m_AwardTipGo"));
    Play("tap Fight");
    EXPECT_TRUE(Shows("Fierce"));
}

// Back from a trial's run, the trials page stands as it does when opened from the hall: under the bar of counters
// alone, with its own buttons, and Back leads to the hall with its bars.
TEST_F(ActivityJourney, BackFromATrialRunItsPageCanBeLeft) {
    EnterHall(4);
    Play("tap UIChapterChallengeForm \n tap Fight \n tap m_Btn_Get \n until procedure ProcedureBattle \n play");
    Play("until form UIChapterChallengeForm \n dismiss");
    EXPECT_FALSE(Shows("m_Trans_Head"));
    EXPECT_FALSE(Shows("m_Trans_Bottom"));
    for (const char* button : {"m_Btn_top", "m_Btn_Exit"})
        EXPECT_TRUE(drive::Driver::CanTap(button)) << button;
    Play("tap m_Btn_top \n tap m_Btn_Exit \n wait 0.5");
    EXPECT_FALSE(IsOpen("UIChapterChallengeForm"));
    EXPECT_TRUE(Shows("m_Trans_Head"));
    EXPECT_TRUE(drive::Driver::CanTap("UIChapterChallengeForm"));
}

// The trials open with the clearing of chapter 2, as the hall's locked button says, and from then on each chapter's
// trials wait for the clearing of that chapter, and say so.
TEST_F(ActivityJourney, EachTrialsLockNamesTheChapterWhoseClearingOpensIt) {
    EnterHall(2);
    Play("tap UIChapterChallengeForm");
    EXPECT_THAT(Toasts(), testing::Contains("Clear chapter 2 to unlock"));
    Play("set chapter 3 \n until form UIFunctionUnlockForm \n dismiss");
    driver.Until([] { return !Shows("UIChapterChallengeForm/Lock"); }, "the lock to go");
    Play("dismiss \n tap UIChapterChallengeForm");
    ASSERT_TRUE(IsOpen("UIChapterChallengeForm"));

    // Under the title of each chapter in sight, its locks.
    std::map<int, std::set<std::string>> locks;
    const auto look = [&] {
        const auto nth = [](const char* name, int i) { return drive::Driver::Find(name + ("#" + std::to_string(i))); };
        for (int i = 0; const engine::Node* lock = nth("LockText", i); ++i) {
            // Screen points grow upwards: the chapter's title is the nearest above the lock.
            const float y = engine::Screen::RectOf(lock).y;
            int chapter = 0;
            float nearest = std::numeric_limits<float>::max();
            for (int j = 0; const engine::Node* title = nth("TitleText", j); ++j)
                if (const float bottom = engine::Screen::RectOf(title).y; bottom > y && bottom < nearest) {
                    nearest = bottom;
                    chapter = std::stoi(title->GetComponent<engine::Label>()->Text());
                }
            const std::string& text = lock->GetComponent<engine::Label>()->Text();
            if (chapter > 0 && !text.empty()) locks[chapter].insert(text);
        }
    };
    Play("tap m_Btn_top");
    for (int drags = 0; drags < 40 && !locks.contains(12); ++drags) {
        look();
        // Up the screen by less than a chapter's rows; the finger rests, so the list does not glide.
        driver.Press({375, 500});
        for (const float y : {550, 600, 650, 700, 700, 700, 700, 700})
            driver.MoveTo({375, y});
        driver.Release({375, 700});
        driver.Wait(0.3f);
    }
    look();

    EXPECT_EQ(locks[1], std::set<std::string>{"Clear the easier difficulty first"});
    EXPECT_EQ(locks[2], std::set<std::string>{"Clear the easier difficulty first"});
    for (int chapter = 3; chapter <= 12; ++chapter)
        EXPECT_EQ(locks[chapter], std::set<std::string>{fmt::format("Please Complete Chapter {} First", chapter)})
            << chapter;
}

TEST_F(ActivityJourney, TheMainMenuLeadsToTheRunesAndTheShop) {
    EnterHall();
    const base::Json before = Belongings();
    // The little shop's offers are for show; only its first entry does anything, and that closes it.
    Play("open UIShopForm \n until form UIShopForm");
    for (const char* button : {"m_Btn_info", "m_Btn_ads", "m_Btn_buy", "m_Btn_info2", "m_Btn_ads2", "m_Btn_buy2"})
        Play(std::string("tap ") + button);
    EXPECT_TRUE(IsOpen("UIShopForm"));
    Play("tap m_Btn_shopitem1");
    EXPECT_FALSE(IsOpen("UIShopForm"));

    const auto layout = engine::Assets::Load(engine::Assets::PathOf("Prefab", "UIMainMenuForm")).As<engine::Prefab>();
    engine::Node* menu = layout->Instantiate(ui::UIExtension::GetUIGroupRootTransform(ui::EUIGroupName::Dialog));
    menu->GetComponent<ui::UIFixBaseForm>()->ExportOnInit({});
    menu->GetComponent<engine::Canvas>()->overrideSorting = false;
    Play("wait 0.5 \n tap Btn_patrol \n until form UIRunesForm");
    for (int bar = 1; bar <= 5; ++bar)
        Play("tap m_Btn_attributebar" + std::to_string(bar));
    EXPECT_TRUE(IsOpen("UIRunesForm"));
    Play("tap m_Btn_exit");
    EXPECT_FALSE(IsOpen("UIRunesForm"));
    Play("tap Btn_shop \n until form UIShopForm \n until form UIStoreForm");
    EXPECT_EQ(base::Json::diff(before, Belongings()), base::Json::array());
}

} // namespace
