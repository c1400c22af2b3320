/*
 * Plays through the course of a run: marching and spawning, the end and its settlement, the shop's
 * lesson, hints, the camera, floating texts and the debug panel. Tests call BattleLogicManager or
 * fire a marching event, let frames pass, and then look at role data, open forms, the time scale
 * or the current procedure. The hero's pause flag, the global time scale and the simulated player
 * on the server carry over from one step of a test to the next, so the order of calls matters.
 */
#include "backend/Command.h"
#include "battle/entities/managers/EntityManagers.h"
#include "battle/entities/managers/SceneItemManager.h"
#include "battle/entities/track/SceneItemEntity.h"
#include "battle/rules/damage/AttackManager.h"
#include "battle/rules/data/WeaponBase.h"
#include "battle/rules/debug/CustomDebugComponent.h"
#include "battle/rules/events/BattleEvents.h"
#include "battle/rules/flow/BattleLogicManager.h"
#include "battle/rules/flow/CameraManager.h"
#include "battle/rules/text/FloatTextManager2.h"
#include "battle/rules/tutorial/GuideUIManager.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ParticleImage.h"
#include "shell/data/DataUtil.h"
#include "tests/battle/RulesTest.h"
#include "tools/drive/Game.h"
#include "tools/drive/Sight.h"
#include "ui/UIExtension.h"

namespace {

using namespace battle;
using drive::Driver;
using testing::ElementsAre;

constexpr int kGoldCoins = 40001; // Ten to twenty at a time.

struct FlowTest : tests::RulesTest {
    static BattleLogicManager& Flow() { return The<BattleLogicManager>(); }

    // Reports a position without moving the hero. The step after it lets the event take effect
    // before the caller checks anything.
    void Report(float heroY) {
        startup::GameEntry::Event()->Fire(PlayerMarchingEvent::Create(heroY));
        driver.Step();
    }
    void SetRunOnServer(int chapter) {
        drive::EditPlayer(driver,
                          [chapter](backend::Command& command) { command.player.user_chapter.challenging = chapter; });
    }
};

TEST_F(FlowTest, AReportSpawnsWhatIsNearDropsWhatIsPassedAndCountsTheDoorsCards) {
    RunBattleData& track = RoleData().RunData;
    const float y = Hero().Position().y;
    for (const float ahead : {-0.5f, 19.9f, 20.1f})
        track.SpawnQueue.push_back(*Ahead(ahead, SpawnObjectType::Card));
    RoleData().SceneExistCard.clear();
    Report(y);
    // Only the object at 20.1 is still queued. The one at -0.5 is behind the hero and is dropped
    // uncounted, and the one at 19.9 is spawned, which enters its two cards once each.
    EXPECT_EQ(track.SpawnQueue.size(), 1u);
    EXPECT_THAT(RoleData().SceneExistCard, ElementsAre(testing::Pair(testing::_, 1), testing::Pair(testing::_, 1)));

    // A meter is 0.9 units long, so 9.9 units are exactly 11 meters, and rounding in the float
    // division must not turn them into 10.
    Report(11 * 0.9f);
    EXPECT_EQ(track.CurrentMeters.Value(), 11);
}

TEST_F(FlowTest, ARunIsDecidedOnceAndAFailedSettlementIsSentAgainAsItWas) {
    std::vector<int> outcomes;
    startup::GameEntry::Event()->Subscribe<BattleStateEventArgs>(
        {Flow().Fight(), [&](const BattleStateEventArgs& state) { outcomes.push_back(state.Status); }});
    // With no chapter under way on the server the settlement fails, which holds the run in the
    // battle procedure until the value is set to 1 below.
    SetRunOnServer(0);
    RoleData().RunData.MaxMeters = 10;
    Report(9.5f);
    Report(10.5f);
    // The second report passed the last meter and won the run. Neither a death nor a shop may
    // change that or stop the clock now.
    Flow().KillPlayer();
    Flow().EnterShop(false);
    driver.Wait(4);
    EXPECT_EQ(drive::CurrentProcedure(), "ProcedureBattle");
    EXPECT_EQ(engine::Time::Scale(), 1);

    SetRunOnServer(1);
    // Passing false here does not turn the win into a loss: the stored outcome is sent again. The
    // second call adds nothing, so one Win is recorded and the chapter moves to 2.
    Flow().ProcessEnd(false);
    Flow().ProcessEnd(false);
    Play("until form UIAwardForm");
    EXPECT_THAT(outcomes, ElementsAre(BattleStateEventArgs::Win));
    EXPECT_EQ(Play("state")["main"]["chapter"], 2);
}

// What is left on the track lies under the result, and its amounts would show through.
TEST_F(FlowTest, TheResultLeavesNoAmountsOnTheTrack) {
    Hero().isPauseMove = true;
    // The coins lie 1.5 to the side of a hero who stands still, so they stay on the track.
    Entities().SceneItem->SpawnBattleItem(Hero().Position() + base::Vec3(1.5f, 0, 0), kGoldCoins);
    driver.Wait(0.4f);
    const auto amounts = [] {
        std::vector<std::string> texts;
        for (const SceneItemEntityLogic* item : Shown<SceneItemEntityLogic>())
            if (const auto* label = item->GetComponentInChildren<engine::Label>()) texts.push_back(label->Text());
        return texts;
    };
    ASSERT_THAT(amounts(), ElementsAre(testing::StartsWith("x")));
    SetRunOnServer(1);
    Flow().ProcessEnd(true);
    Play("until form UIAwardForm");
    // The item is still there and still has its label, but the text on it is blank.
    EXPECT_THAT(amounts(), ElementsAre(""));
}

TEST_F(FlowTest, TheFireworksEndWithTheFight) {
    const auto fireworks = [] {
        const engine::Node* effects = ui::UIExtension::GetUIGroupRootTransform(ui::EUIGroupName::UIEffect);
        return effects->GetComponentInChildren<engine::ParticleImage>() != nullptr;
    };
    Flow().BattleWin();
    driver.Wait(0.3f);
    EXPECT_TRUE(fireworks());
    // LeaveBattleAction only returns the action; the second pair of brackets runs it.
    shell::DataUtil::LeaveBattleAction()();
    Play("until procedure ProcedureMainScene 4");
    EXPECT_FALSE(fireworks());
}

// The first shop's lesson, its overlay and its hand end with the fight, in whichever step it was left.
TEST_F(FlowTest, TheShopsLessonEndsWithTheFight) {
    Flow().EnterShop(true);
    Play("until form UIGuideBattleStoreForm 2 \n wait 1.5");
    ASSERT_NE(Driver::Find("m_Rect_Hand"), nullptr);
    shell::DataUtil::LeaveBattleAction()();
    // Stops on the first frame outside the battle, so a form that outlived the fight even briefly
    // is caught. The limit of 30 keeps a stuck procedure from looping for ever.
    for (int frame = 0; frame < 30 && drive::CurrentProcedure() == "ProcedureBattle"; ++frame)
        driver.Step();
    ASSERT_NE(drive::CurrentProcedure(), "ProcedureBattle");
    EXPECT_FALSE(Driver::HasForm("UIGuideBattleStoreForm"));
}

TEST_F(FlowTest, WithoutAHeroRowTheDoorTransformsNobody) {
    RoleData().PlayerTransformConfig = nullptr;
    Flow().PlayerTransformStart();
    driver.Wait(0.5f);
    // A transformation that began without a row to show would leave the battle frozen behind a
    // form that never opens.
    EXPECT_EQ(engine::Time::Scale(), 1);
    EXPECT_FALSE(Driver::HasForm("UIBattleTransformForm"));
}

TEST_F(FlowTest, TheCardHintWaitsForItsDoorsToComeIntoSight) {
    RoleData().RunData.SpawnQueue.push_back(*Ahead(9, SpawnObjectType::Card, SpawnCardDetail{{2, 51}}));
    GuideUIManager::StartCheckCardTips(std::array{2, 51});
    // The hero stands still with the door 9 ahead, so the hint must neither open nor stop the
    // clock. Once he walks, the door comes into sight and the time scale drops to 0.
    driver.Wait(2);
    EXPECT_EQ(engine::Time::Scale(), 1);
    Hero().isPauseMove = false;
    Play("until form UIGuideChooseCardForm 2");
    EXPECT_EQ(engine::Time::Scale(), 0);
}

TEST_F(FlowTest, TheCameraLeadsTheHeroAndOverlappingShakesLeaveItInPlace) {
    const engine::Node& camera = *engine::Camera::Main()->GetNode();
    The<CameraManager>().Shake();
    driver.Wait(0.05f);
    EXPECT_NE(camera.LocalPosition(), base::Vec3(0));
    // Starts while the first shake has the camera displaced. Had it taken that spot for the
    // resting place, the camera would not return to exactly zero.
    The<CameraManager>().ShakeHeavy();
    driver.Wait(1.5f);
    EXPECT_EQ(camera.LocalPosition(), base::Vec3(0));
    EXPECT_NEAR(The<CameraManager>().GetViewWorldRect().Center().y, Hero().Position().y + 3, 0.01f);
}

TEST_F(FlowTest, TextsWaitOutAPauseEndAndAreReused) {
    FloatTextManager2& texts = The<FloatTextManager2>();
    engine::Node* sign = engine::Node::Create("Sign");
    texts.CreateExternalTextInUI("lasting", 30, Hero().Position(), sign);
    texts.CreatFloatTextInWorld(TextStyleLibrary::Heal, "fleeting", {0, 0, 0}, Hero().GetNode());
    // Counts the two texts above. Both have ended by the time two more are asked for, so an equal
    // count at the end means that both were reused.
    const auto made = texts.GetInstanceCount();
    Flow().CommonEnterUI();
    driver.Wait(2);
    EXPECT_THAT(drive::VisibleText(), testing::HasSubstr("fleeting"));
    Flow().CommonLeaveUI();
    driver.Wait(0.7f);
    EXPECT_THAT(drive::VisibleText(),
                testing::AllOf(testing::HasSubstr("lasting"), Not(testing::HasSubstr("fleeting"))));

    // The lasting text hangs on this node and has most of its 30 left. It must survive the loss of
    // its parent to be used again, and the step lets the manager notice.
    engine::Destroy(sign);
    driver.Step();
    texts.CreatFloatTextInUI(TextStyleLibrary::UIStyle_1, "again", {0, 0, 0});
    texts.CreatFloatTextInWorld(TextStyleLibrary::Crit, "again", {0, 0, 0});
    EXPECT_EQ(texts.GetInstanceCount(), made);
}

// A text that has stopped rising is left where it is, until what holds the texts moves: it keeps its place in the
// world all the same.
TEST_F(FlowTest, AStillTextKeepsItsPlaceWhenItsRootMoves) {
    FloatTextManager2& texts = The<FloatTextManager2>();
    texts.CreatFloatTextInWorld(TextStyleLibrary::Crit, "still", {1, 2, 0});
    driver.Wait(0.2f);
    engine::Node* root = texts.GetNode()->FindDescendant("WorldTextRoot");
    ASSERT_NE(root, nullptr);
    const engine::Label* label = nullptr;
    for (const engine::Label* each : root->GetComponentsInChildren<engine::Label>())
        if (each->Text() == "still") label = each;
    ASSERT_NE(label, nullptr);
    const base::Vec3 placed = label->GetNode()->Position();
    driver.Step();
    EXPECT_EQ(label->GetNode()->Position(), placed);

    // Moving the root would carry the label along by 3 and 1. The manager has to make up for that
    // within one step, which the tolerance allows for in float terms.
    root->SetLocalPosition(root->LocalPosition() + base::Vec3(3, 1, 0));
    driver.Step();
    const base::Vec3 after = label->GetNode()->Position();
    EXPECT_NEAR(after.x, placed.x, 1e-4f);
    EXPECT_NEAR(after.y, placed.y, 1e-4f);
}

// Types `typed` into every field and presses, once, the first control that comes after the label `after`.
struct ScriptedGui : IDebugGui {
    std::string control, after, typed;

    void BeginRow() override {}
    void EndRow() override {}
    void Space(float) override {}
    void Label(const std::string& text, const DebugStyle&) override {
        // Once the label has been met the marker is empty, and from then on every matching button
        // counts.
        if (text.starts_with(after)) after.clear();
    }
    bool Button(const std::string& text, const DebugStyle&) override {
        // The exchange is reached only by a matching button and empties the name as it reads it,
        // so a second button of the same text, in this panel or the next, is not pressed.
        return after.empty() && text == control && !std::exchange(control, {}).empty();
    }
    bool Toggle(bool value, const std::string& text, const DebugStyle& style) override {
        // A press flips the value and anything else returns it unchanged.
        return value != Button(text, style);
    }
    float Slider(float value, float, float) override { return value; }
    std::string TextField(const std::string&, int, const DebugStyle&) override { return typed; }
    int Selection(int selected, std::span<const std::string>) override { return selected; }
    void Line(base::Vec3, base::Vec3, base::Color) override {}
};

TEST_F(FlowTest, TheDebugPanelArmsEditsAndShieldsTheHero) {
    const auto press = [](std::string control, std::string typed = {}, std::string after = {}) {
        ScriptedGui gui;
        std::tie(gui.control, gui.typed, gui.after) = std::tie(control, typed, after);
        CustomDebugComponent::OnGUIPlayer(DebugControls(gui));
        The<CustomDebugComponent>().OnGUIEquipment(DebugControls(gui));
    };
    // Text that is not a number must add nothing, so the list holds one weapon after both presses.
    press("Add Equipment", "none");
    press("Add Equipment", "10001");
    const auto& weapons = RoleData().CurrentEquipmentList;
    ASSERT_EQ(weapons.size(), 1u);
    const float bounces = weapons[0]->AttrDict.at("launch");
    // Several rows have a +1 button; the label picks out the one meant.
    press("+1", {}, "Ricochet Count");
    press("-1", {}, "Projectile Count");
    EXPECT_EQ(weapons[0]->AttrDict.at("launch"), bounces + 1);
    EXPECT_EQ(weapons[0]->BulletCount.Value(), 1);

    press("Add Card", "3");
    // A repeated card is not listed twice.
    press("Add Card", "3");
    press("Remove this Equipment");
    EXPECT_EQ(RoleData().CurrentCard.size(), 1u);
    EXPECT_TRUE(weapons.empty());

    press("Player Invincibility");
    Flow().KillPlayer();
    EXPECT_EQ(DamageTo(&Hero()), 0);
}

} // namespace
