// The battle's screens as a player meets them, from the login to the hall.
#include "backend/Server.h"
#include "battle/rules/data/BattleRoleData.h"
#include "config/content/WeaponTables.h"
#include "engine/scene/Node.h"
#include "engine/time/Time.h"
#include "engine/window/Screen.h"
#include "tests/client/JourneyTest.h"
#include "tests/client/RealMouse.h"
#include "tests/support/VirtualDisplay.h"
#include "tools/drive/RunBot.h"
#include "tools/drive/Sight.h"

namespace {

using base::Vec2;
using battle::RoleData;
using testing::Each;
using testing::Pointee;

struct BattleInterfaceJourney : tests::JourneyTest {
    using JourneyTest::JourneyTest;

    // Watches the tutorial's hand for one stroke, and does as it does. Said to, checks that the hand is gone as soon as
    // the stroke is done.
    void FollowTheHand(bool handGoes = false) {
        driver.Wait(1.2f);
        std::vector<Vec2> path;
        for (int frame = 0; frame < 75; ++frame) {
            driver.Step();
            if (const engine::Node* hand = drive::Driver::Find("m_Rect_Hand"))
                path.push_back(engine::Screen::PointOf(hand));
        }
        ASSERT_FALSE(path.empty());
        const auto [from, to] = std::ranges::minmax(path, {}, [](Vec2 point) { return point.y; });
        if (from == to) return driver.Tap(from);
        if (!handGoes) return driver.Drag(from, to);
        driver.Press(from);
        for (int step = 1; step <= 10; ++step)
            driver.MoveTo(from + (to - from) * (static_cast<float>(step) / 10));
        driver.Release(to);
        driver.Step();
        EXPECT_FALSE(drive::Driver::Find("m_Rect_Hand")) << "the hand points from an empty shelf";
        driver.Wait(0.6f);
    }

    static auto AtLevel(int level) { return Each(Pointee(testing::Field(&config::WeaponMergeConfig::Level, level))); }

    // From the login: buys three weapons, refreshes, merges three, fights, wins and takes the award.
    void PlayTheTutorial() {
        Play("login \n until form UIGuideBattleStoreForm 90 \n wait 0.6");
        Play("tap Offers/Piece \n until form UIBattleStoreDetailForm 1 \n tap Close");
        for (int weapon = 0; weapon < 3; ++weapon)
            FollowTheHand(weapon == 2);
        ASSERT_THAT(RoleData().CurrentMergeList, testing::AllOf(testing::SizeIs(3), AtLevel(1)));

        FollowTheHand();
        ASSERT_EQ(RoleData().StoreRefreshTimes, 1);
        for (int weapon = 0; weapon < 3; ++weapon)
            FollowTheHand();
        ASSERT_THAT(RoleData().CurrentMergeList, testing::AllOf(testing::SizeIs(3), AtLevel(2)));

        FollowTheHand();
        ASSERT_FALSE(IsOpen("UIBattleStoreBag2Form") || IsOpen("UIGuideBattleStoreForm"));
        EXPECT_EQ(engine::Time::Scale(), 1);

        const int gold = Owned(backend::kMoney);
        EXPECT_TRUE(drive::PlayRun(driver).won);
        EXPECT_EQ(Stored().main.chapter, 2);
        EXPECT_GT(Owned(backend::kMoney), gold);
    }
};

TEST_F(BattleInterfaceJourney, ANewPlayerWhoFollowsTheHandWinsTheTutorial) {
    PlayTheTutorial();
}

// The same with the real mouse, over a window that is wider than it is tall, so that the game is letterboxed in it.
struct Desk {
    tests::VirtualDisplay display{1600, 900};
    std::shared_ptr<tests::RealMouse> mouse = std::make_shared<tests::RealMouse>();
};

struct RealMouseJourney : Desk, BattleInterfaceJourney {
    RealMouseJourney() : BattleInterfaceJourney({.client = {.window = true}, .hand = mouse}) {}
};

TEST_F(RealMouseJourney, ANewPlayerWhoFollowsTheHandWinsTheTutorial) {
    mouse->ResizeWindow(1000, 760);
    driver.Wait(0.2f);
    ASSERT_EQ(mouse->WindowSize(), base::Vec2(1000, 760));
    PlayTheTutorial();
}

TEST_F(BattleInterfaceJourney, AdsRefreshTheShopOnlyWhenWatchedAndGivingUpThereSettlesTheRun) {
    EnterHall();
    Play("tap m_Btn_start \n until form UIBattleStoreBag2Form 90 \n wait 0.3");
    Play("tap m_Btn_AdvanceRefreshWeapon \n tap SkipAd");
    EXPECT_TRUE(Shows("Ad playback failed"));
    EXPECT_EQ(RoleData().StoreAdRefreshWeaponTimes, 0);
    Play("tap m_Btn_AdvanceRefreshWeapon \n wait 3.2 \n tap FinishAd");
    EXPECT_EQ(RoleData().StoreAdRefreshWeaponTimes, 1);

    Play("tap m_Btn_Pause \n tap m_Btn_Home");
    EXPECT_TRUE(Shows("Exit and Settle?"));
    EXPECT_THAT(drive::Blemishes(), testing::Not(testing::Contains(testing::HasSubstr("is not English"))));
    Play("tap Cancel");
    EXPECT_TRUE(IsOpen("UIPauseMenuForm"));
    Play("tap m_Btn_Home \n tap Confirm");
    TakeAward();
    Play("until procedure ProcedureMainScene");
    EXPECT_EQ(engine::Time::Scale(), 1);
    EXPECT_FALSE(IsOpen("UIBattleStoreBag2Form"));
    EXPECT_EQ(Stored().main.chapter, 2);
}

} // namespace
