/*
 * Plays short animations written as XML on a node and checks where the node, its bones and its
 * children end up after some simulated time. Load turns the XML into data, which the animator
 * takes as a skeleton or as a controller, while the fixture gathers the names of the events fired
 * on the way. Offsets in the XML count a hundred to a unit of the world. The last three tests play
 * nothing: they hold bad sources to refusals that name the line.
 */
#include "engine/animation/Animator.h"

#include "engine/layout/LayoutElement.h"
#include "tests/support/Bombs.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

// The refusals tested below quote the name a.xml, and sprites are looked up among the registered
// ones.
AnimationDataPtr Load(std::string_view xml) {
    return std::make_shared<AnimationData>(AnimationData::Parse(xml, "a.xml", &Sprites::Find));
}

struct AnimationTest : tests::EngineTest {
    AnimationTest() {
        animator->EventFired.Add([this](const std::string& name) { events.push_back(name); });
    }

    // The order of these fields matters: the animator is made from the node, and the constructor's
    // body then subscribes to it.
    Node* node = Node::Create("enemy");
    Animator* animator = node->AddComponent<Animator>();
    std::vector<std::string> events;
};

TEST_F(AnimationTest, ATriggerPlaysOnceThenTheLoopGoesOnFromRest) {
    animator->SetController(Load(R"(<Animations>
        <Clip name="idle" length="1" loop="true"/>
        <Clip name="hit" length="0.2" trigger="true" next="*" y="100 100"><Event time="0" name="ouch"/></Clip>
    </Animations>)"));
    animator->SetTrigger("idle");
    animator->SetTrigger("hit");
    // No frame has run since the trigger, yet the clip's y of 100 already shows as 1 unit.
    EXPECT_FLOAT_EQ(node->Position().y, 1);
    Run(0.3f);
    EXPECT_EQ(animator->CurrentClip()->name, "idle");
    // The idle clip has no track for y, so the node must go back to rest and not keep the last
    // value of the hit.
    EXPECT_FLOAT_EQ(node->Position().y, 0);
    EXPECT_THAT(events, testing::ElementsAre("ouch"));
}

TEST_F(AnimationTest, EventsComeOnceAPassAndMayDestroyTheNode) {
    animator->SetSkeleton(Load(R"(<A><Clip name="fire" length="0.1"><Event time="0.05" name="shot"/></Clip></A>)"));
    Run(0.5f);
    EXPECT_EQ(events.size(), 1u);
    // 0.5 s over a clip of 0.1 s is about 5: time goes on counting past the end, though the event
    // does not come again.
    EXPECT_GT(animator->NormalizedTime(), 4);

    animator->Play("fire", true);
    // One frame at this speed passes the event's time three times, so 1 event becomes 4.
    animator->speed = 15;
    Step();
    EXPECT_EQ(events.size(), 4u);
    // The recording handler was added first, so the event that destroys the node is still counted,
    // 4 becoming 5. After it the dead node must fire nothing more.
    animator->EventFired.Add([this] { Destroy(node); });
    Step(2);
    EXPECT_EQ(events.size(), 5u);
}

TEST_F(AnimationTest, AFollowerRidesOnABoneThatTheControllerMoves) {
    animator->SetSkeleton(Load(R"(<A><Bone name="arm"><Bone name="hand" pos="100 0"/></Bone></A>)"));
    animator->SetController(Load(R"(<A><Clip name="raise" length="0.1"><Track target="arm" rot="0 90"/></Clip></A>)"));
    Node* blade = Node::Create("blade", node);
    blade->AddComponent<BoneFollower>()->bone = "hand";
    Run(0.2f);
    // The hand rests 1 unit to the right of the arm; the arm's turn of 90 degrees carries it to 1
    // unit above.
    EXPECT_NEAR(blade->Position().y, 1, 1e-4);
    EXPECT_NEAR(blade->Rotation(), 90, 1e-2);
}

TEST_F(AnimationTest, OneClipMovesABoneAndANodeAndPassesOverANameItCannotFind) {
    animator->SetSkeleton(Load(R"(<A><Bone name="arm"/></A>)"));
    Node* tail = Node::Create("tail", node);
    // The unknown name comes first, so a clip that stopped there would leave the arm and the tail
    // at rest.
    animator->SetController(Load(R"(<A><Clip name="wag" length="1">
        <Track target="ghost" x="0 50"/><Track target="arm" y="0 100"/><Track target="tail" x="0 100"/>
    </Clip></A>)"));
    Run(1.5f);
    EXPECT_NEAR(animator->BoneTransform("arm")->origin.y, 1, 1e-4);
    EXPECT_NEAR(tail->Position().x, 1, 1e-4);
    EXPECT_FLOAT_EQ(node->Position().x, 0);
}

TEST_F(AnimationTest, BadSourcesAreNamedByLine) {
    for (const char* line : {R"(<Bone sprite="none"/>)", R"(<Clip name="a"/>)", R"(<Clip length="1" z="1"/>)",
                             R"(<Clip length="1" x="1:0 0:1"/>)"})
        EXPECT_THAT([&] { Load(std::string("<A>\n") + line + "</A>"); },
                    testing::ThrowsMessage<LayoutError>(testing::HasSubstr("a.xml:2")));
}

// A clip's length, and each key's and event's time within it, are held to what they describe, at the check of a pack
// and when it loads alike.
TEST_F(AnimationTest, TimesPastTheirClipAreRefusedByLine) {
    const struct {
        const char* line;
        const char* why;
    } cases[] = {
        {R"(<Clip length="3600" x="0 1"/>)", "a.xml:2: a clip of 3600 s, longer than the 60 that a clip may last"},
        {R"(<Clip length="1" x="0:0 2:1"/>)", "a.xml:2: a key at 2 s, outside its clip of 1 s"},
        {R"(<Clip length="1" sprite="-0.5:a"/>)", "a.xml:2: a key at -0.5 s, outside its clip of 1 s"},
        {R"(<Clip length="1"><Event time="5" name="hit"/></Clip>)", "a.xml:2: an event at 5 s, outside its clip"},
    };
    for (const auto& [line, why] : cases) {
        SCOPED_TRACE(line);
        const std::string source = std::string("<A>\n") + line + "</A>";
        EXPECT_THAT([&] { Load(source); }, testing::ThrowsMessage<LayoutError>(testing::HasSubstr(why)));
        EXPECT_THAT([&] { AnimationData::Validate(source, "a.xml"); },
                    testing::ThrowsMessage<LayoutError>(testing::HasSubstr(why)));
    }
    // Both bounds are inclusive: a clip of just 60 s passes, with a key and an event at its very
    // end.
    EXPECT_NO_THROW(
        AnimationData::Validate(R"(<A><Clip length="60" x="0:0 60:1"><Event time="60"/></Clip></A>)", "a.xml"));
}

// Bones are read as deep as they nest, so a chain of them is bounded as a layout is, before any is read; checking
// bytes before a pack is installed reads them the same way, without their sprites.
TEST_F(AnimationTest, BonesNestedPastTheBoundAreRefusedBeforeAnyIsRead) {
    const std::string chain = tests::NestedElements(20'000, "Bone");
    for (const auto& read : std::initializer_list<std::function<void()>>{
             [&] { Load("<A>" + chain + "</A>"); }, [&] { AnimationData::Validate("<A>" + chain + "</A>", "a.xml"); }})
        EXPECT_THAT(read, testing::ThrowsMessage<LayoutError>(testing::HasSubstr("a.xml:1: elements nested deeper")));
    // Validate is given no way to find sprites, so an unknown one passes here, while keys out of
    // order are still refused.
    EXPECT_NO_THROW(AnimationData::Validate(R"(<A><Bone sprite="elsewhere"/><Clip length="1" x="0 1"/></A>)", "a.xml"));
    EXPECT_THROW(AnimationData::Validate(R"(<A><Clip length="1" x="1:0 0:1"/></A>)", "a.xml"), LayoutError);
}

} // namespace
} // namespace engine
