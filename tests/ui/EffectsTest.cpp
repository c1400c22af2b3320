// What moves over the interface: effects, flying rewards, figures, floating bars and texts; and binding without a
// layout.
#include "config/content/AvatarTables.h"
#include "config/loading/GameTables.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "shell/constants/AssetNames.h"
#include "shell/registry/CustomGameEntry.h"
#include "startup/runtime/AssetUtility.h"
#include "startup/runtime/EventName.h"
#include "tests/client/ScreenTest.h"
#include "ui/Controls.h"
#include "ui/binding/ComponentAutoBindTool.h"
#include "ui/binding/GetComponentInjection.h"
#include "ui/binding/RemoteField.h"
#include "ui/display/UICharacterComp.h"
#include "ui/effects/UIEffectManager.h"
#include "ui/form/WaitForSecondsRealtime.h"
#include "ui/forms/DropAwardForms.h"
#include "ui/overlay/DepthSortedRoot.h"
#include "ui/overlay/HealthBar.h"
#include "ui/overlay/RadarMap.h"
#include "ui/overlay/ShootText.h"
#include "ui/widgets/InputExtension.h"

namespace {

using namespace ui;
using engine::Node;

// Drives the floating and flying parts of the interface through simulated time and checks what is
// left after each wait. Most tests set up one component or effect, let the driver run, and look at
// its nodes, alpha or callbacks. The waits bracket a moment: one check falls before the change and
// the next after it, so a changed duration in a component moves these numbers. Components that
// follow something in the world get it from ThingInTheWorld, while layouts come from Build.
struct EffectsTest : tests::ScreenTest {
    // The camera is made only when there is no main one, so a further call adds just another
    // thing.
    Node& ThingInTheWorld() {
        if (!engine::Camera::Main()) {
            Node* camera = Node::Create("Camera");
            camera->SetTag(engine::Camera::kMainTag);
            camera->AddComponent<engine::Camera>();
        }
        Node* thing = Node::Create("Thing");
        thing->AddComponent<engine::CircleCollider>();
        return *thing;
    }

    // Bound while the fixture is constructed, after its ScreenTest base, so the manager must
    // already be registered by then.
    UIEffectManager& effects = *shell::CustomGameEntry::Get<UIEffectManager>();
};

TEST_F(EffectsTest, AnEffectHidesItselfAndIsUsedAgain) {
    const std::string asset = shell::BusinessConstants::EntityAsset::UIEffect::FlyAwardEffect;
    const auto first = effects.SpawnEffect(asset, base::Vec3(1, 2, 0), 1);
    driver.Wait(0.5f);
    // Half of its one second has passed, and the effect still stands at the height it was given.
    EXPECT_NEAR(first.Result()->Position().y, 2, 0.001f);
    driver.Wait(1);
    EXPECT_FALSE(first.Result()->ActiveSelf());

    // The first spawn names no parent and is checked by its world position. This one names a
    // parent, and the same vector is then read as the local position.
    const auto second = effects.SpawnEffect(asset, base::Vec3(1, 2, 0), 1, &Build("<Node/>"));
    ASSERT_EQ(second.Result(), first.Result());
    EXPECT_EQ(second.Result()->LocalPosition().y, 2);
}

TEST_F(EffectsTest, ASkeletalEffectLastsAsLongAsItsAnimationAlsoWhilePaused) {
    // With game time at a standstill, the effect can end only if it counts time that ignores the
    // scale.
    engine::Time::SetScale(0);
    Node& effect = *Node::Create("Effect");
    auto& skeleton = *effect.AddComponent<SpawnSkeletonGraphicComponemt>();
    skeleton.skeletonDataAsset = "level_up";
    skeleton.startingAnimation = "enter";
    // Hiding the handmade node under this name hands it to the manager, so the spawn below shows
    // this very node again.
    effects.HideEffect("medal", &effect);

    effects.SpawnSkeletonGraphicComponentEffect("medal", {});
    // The animation's end has to lie between this wait and the 0.2 seconds after it, so roughly
    // between 0.55 and 0.75 seconds.
    const auto almostOver = WaitForSecondsRealtime(0.55f).Wait();
    driver.Until([&] { return almostOver.IsCompleted(); }, "the wait");
    EXPECT_TRUE(effect.ActiveSelf());
    driver.Wait(0.2f);
    EXPECT_FALSE(effect.ActiveSelf());
}

TEST_F(EffectsTest, FlyingRewardsCallBackOnlyAfterAPulse) {
    int pulses = 0;
    Node& counter = Build("<Counter/>");
    // Both flights get the same callback, yet one pulse is expected in the end: only the flight
    // with needScale calls back.
    for (const bool needScale : {false, true})
        effects.PlayAwardParticleImageEffect("item_money", 5, {}, &counter, [&] { ++pulses; }, needScale, 1.1f);
    driver.Wait(1.2f);
    // The 1.1 seconds given to the flight are over here, but the pulse is not, so nothing has been
    // counted yet.
    EXPECT_EQ(pulses, 0);
    driver.Wait(0.5f);
    EXPECT_EQ(pulses, 1);
}

TEST_F(EffectsTest, TheDropAnimationAnnouncesItsEndAndCloses) {
    bool ended = false;
    // Declared after the flag its handler writes to, and so destroyed before it.
    Subscriptions listening;
    listening.Add(startup::ATolvEventName::EVENT_AWARD_ANIMATION_END, [&] { ended = true; });
    const UIBaseForm& form =
        Open(EUIFormId::UIDropAwardAnimationForm, DropAwardAnimationData(DropAwardType::Jade, &Build("<Counter/>")));
    driver.Wait(0.3f);
    EXPECT_EQ(form.GetComponentsInChildren<UIDropAwardItem>().size(), 12u);
    driver.Wait(0.9f);
    // 1.2 seconds have passed since opening. The end must be announced, and the form closed, by
    // 1.6.
    EXPECT_FALSE(ended);
    driver.Wait(0.4f);
    EXPECT_TRUE(ended);
    EXPECT_FALSE(IsOpen(EUIFormId::UIDropAwardAnimationForm));
}

TEST_F(EffectsTest, TheLatestRequestDecidesTheFigure) {
    auto& figure = *Build(R"(<Figure AutoLoadSelfPlayer="true"/>)").GetComponent<UICharacterComp>();
    driver.Wait(0.2f);
    const auto worn = figure._characterAvatar->Skeleton();
    ASSERT_TRUE(worn);

    const auto& avatars = *config::Tb().TbAvatar;
    // No step runs between this request and the next, so a figure still loading for this one must
    // not replace the later choice.
    figure.SetOtherPlayer(avatars.GetAvatarTypeConfigData(config::EAvatarType::character_skin)->AvatarIdSet.back(),
                          avatars.GetAvatarTypeConfigData(config::EAvatarType::blade_skin)->AvatarIdSet.back());
    // Read between the two requests, so the last check compares the blade with what it was just
    // before SetCharacterPlayer.
    const auto blade = figure._blade->sprite;
    figure.SetCharacterPlayer();
    driver.Wait(0.2f);
    EXPECT_EQ(figure._characterAvatar->Skeleton(), worn);
    EXPECT_EQ(figure._blade->sprite, blade);
}

TEST_F(EffectsTest, AHealthBarShowsForASecondAfterAHitAndGoesWhenEmpty) {
    auto& bar = *ThingInTheWorld().AddComponent<HealthBar>();
    bar.OnInitialized(startup::AssetUtility::UI::GetUIPrefabAsset("FloatingHealthBar"), 100, 160, 28, 100);
    driver.Wait(0.3f);
    // Takes the first group under the root that bars share, which is the right one as long as the
    // test makes a single bar.
    const auto& group = *UIExtension::GetHealthbarRoot()->GetComponentInChildren<engine::CanvasGroup>();
    EXPECT_EQ(group.alpha, 0);
    bar.SetCurrentHealth(40);
    // Half a second after the hit the bar is fully shown; one more second, 1.5 in all, and it is
    // gone.
    driver.Wait(0.5f);
    EXPECT_EQ(group.alpha, 1);
    EXPECT_EQ(TextOf("HealthInfo"), "40 / 100");
    driver.Wait(1);
    EXPECT_EQ(group.alpha, 0);

    bar.SetCurrentHealth(-5);
    bar.HideHealthbar();
    driver.Wait(1);
    EXPECT_FALSE(bar.IsVisible());
}

TEST_F(EffectsTest, FloatingTextsQueueUpToALimitAndFadeAway) {
    Node& thing = ThingInTheWorld();
    auto& texts = *thing.AddComponent<ShootText>();
    texts.textShowComponentType = TextShowComponentType::Image;
    // All 25 are asked for in one go, five more than the 20 nodes that may stand under the root.
    for (int i = 0; i < 25; ++i)
        texts.CreatShootText("+120", &thing);
    driver.Wait(2.4f);
    EXPECT_EQ(UIExtension::GetShootTextRoot()->GetNode()->ChildCount(), 20);
    driver.Wait(3);
    EXPECT_EQ(UIExtension::GetShootTextRoot()->GetNode()->ChildCount(), 0);
}

TEST_F(EffectsTest, ARadarsCornersLieBetweenItsRings) {
    auto& radar = *Build(R"(<RadarMap size="200 300" SideCount="4" MinDistance="20" EachPercent="0.5, -3"/>)")
                       .GetComponent<RadarMap>();
    // Two sides are asked for, yet five vertices are expected below: the centre and four corners.
    radar.SideCount = 2;
    driver.Step();
    std::vector<float> reach;
    for (const engine::Vertex& vertex : radar.Vertices())
        reach.push_back(glm::length(vertex.position));
    // The outer ring is half the shorter side, 100, and the inner one is 20. A share of 0.5 gives
    // 20 + 0.5 * 80 = 60, -3 is held at the inner ring, and corners without a share reach the
    // outer one.
    EXPECT_THAT(reach, testing::Pointwise(testing::FloatNear(0.01f), {0, 60, 20, 100, 100}));
    // However many sides a layout asks for, no more are made than the eye tells from a circle.
    radar.SideCount = 1000;
    driver.Step();
    // The one extra vertex is the centre.
    EXPECT_EQ(std::ssize(radar.Vertices()), RadarMap::kMostSides + 1);
}

class Injected : public engine::Component, public IInjectable {
    VORLEK_COMPONENT(Injected, engine::Component);

public:
    base::Ref<engine::Image> own;
    base::Ref<engine::Label> named;
    int health = 7;
    // The names used in InjectedFields and by the remote fields in the test are these.
    VORLEK_PROPERTIES(own, named, health);

    std::vector<GetComponentAttribute> InjectedFields() const override {
        return {{"own"}, {"named", GetComponentFrom::TargetSceneObject, "Btn_Img_Far"}};
    }
};

TEST_F(EffectsTest, ControlsAreFoundByPositionByNameAndByInjection) {
    // Comes before Build, since the layout names this class.
    engine::RegisterComponents<Injected>();
    Node& root = Build(
        R"(<Shade name="Veil" class="Injected ComponentAutoBindTool"><Label name="Btn_Img_Far" bind="m_BindComs"/></Shade>)");
    auto& injected = *root.GetComponent<Injected>();
    GetComponentInjection::InjectScriptReferences();
    // The first pass fills only what sits on the component's own node; the field looked up by node
    // name waits for the second.
    EXPECT_TRUE(injected.own && !injected.named);
    GetComponentInjection::InjectSceneObjectReferences();
    EXPECT_TRUE(injected.named);

    auto& tool = *root.GetComponent<ComponentAutoBindTool>();
    EXPECT_EQ(tool.GetBindComponent<engine::Label>(0), injected.named.Get());
    // A wrong type at a valid index and an index past the end both give null.
    EXPECT_FALSE(tool.GetBindComponent<engine::Image>(0) || tool.GetBindComponent<engine::Label>(1));
    std::vector<std::string> fields, types;
    EXPECT_TRUE(DefaultAutoBindRuleHelper().IsValidBind(*root.Child(0), fields, types));
    // The last part of the node's name is kept and each part before it makes a field of its own:
    // Btn_Img_Far gives Btn_Far and Img_Far.
    EXPECT_THAT(fields, testing::ElementsAre("Btn_Far", "Img_Far"));

    RemoteIntHealth{&injected, "health"}.SetValue(9);
    EXPECT_EQ(injected.health, 9);
    // The field is an int holding 9, and reading it as a float gives 0, not a converted 9.
    EXPECT_EQ((RemoteFloatHealth{&injected, "health"}.Value()), 0);
    // "Ve" is only the start of the name Veil, so the filter accepts part of a name.
    EXPECT_TRUE(InputExtension::RaycastFirstFilter({9, 9}, "Ve") && !InputExtension::Raycast({9, 9}, ""));
}

} // namespace
