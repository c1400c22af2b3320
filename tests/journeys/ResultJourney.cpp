// The screens that end a run, as a player meets them with a finger that was still steering.
#include "battle/rules/data/BattleRoleData.h"
#include "battle/rules/flow/BattleLogicManager.h"
#include "engine/Engine.h"
#include "engine/input/InputRouter.h"
#include "shell/registry/CustomGameEntry.h"
#include "tests/client/JourneyTest.h"

namespace {

using base::Vec2;

struct ResultJourney : tests::JourneyTest {};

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

} // namespace
