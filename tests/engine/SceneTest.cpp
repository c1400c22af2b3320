/*
 * Checks how nodes and components live, run, move and wait. Probes append "name.hook" to one trace
 * that the fixture owns, and Take hands that list over and empties it, so an expectation covers
 * only what came since the last Take; several tests call it after their set-up to drop the create
 * and enable entries. Step advances the engine by frames of 0.02 s, while engine.Step takes the
 * length of a single frame. Tests on time, transforms and rectangles compare worked-out numbers
 * instead.
 */
#include "engine/scene/Scene.h"

#include "engine/time/Time.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

using base::Ref;
using base::Vec2;
using base::Vec3;
using testing::ElementsAre;
using testing::IsEmpty;
using Trace = std::vector<std::string>;

// Notes each hook as "name.hook", and runs whatever the test has put under that hook's name.
class Probe : public Component {
public:
    explicit Probe(Trace& trace) : m_trace(trace) {}

    // Run in place from Note, so an entry must not remove itself. On an active node create and
    // enable have already run when AddComponent returns; a test that wants those hooks starts from
    // an inactive node.
    std::map<std::string, std::function<void()>> on;
    bool notesUpdates = false;

protected:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void FixedUpdate() override { Note("fixed", notesUpdates); }
    void Update() override { Note("update", notesUpdates); }
    void LateUpdate() override { Note("late", notesUpdates); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

private:
    void Note(const std::string& hook, bool noted = true) {
        // Noted before the callback runs, so what the callback sets off stands after this entry in
        // the trace.
        if (noted) m_trace.push_back(GetNode()->Name() + "." + hook);
        if (on.contains(hook)) on[hook]();
    }

    Trace& m_trace;
};

// Has only an update, and no other hook.
class UpdateOnly : public Component {
public:
    explicit UpdateOnly(Trace& trace) : m_trace(trace) {}

private:
    void Update() override { m_trace.push_back(GetNode()->Name() + ".update"); }

    Trace& m_trace;
};

// A probe that sleeps in the fixed pass when told to, and is woken by whoever holds it.
class Sleeper : public Probe {
public:
    using Probe::Probe;
    void Sleep() { SleepIn(kFixedPass); }
    void Wake() { WakeIn(kFixedPass); }
};

class SceneTest : public tests::EngineTest {
protected:
    // Shuts the engine down while the trace still exists: as a member of this class it is
    // destroyed before the base class, and hooks run later would write to a dead vector.
    ~SceneTest() override { engine.Shutdown(); }

    Probe* Add(std::string name, Node* parent = nullptr, bool active = true) {
        return Node::Create(std::move(name), parent, active)->AddComponent<Probe>(trace);
    }
    Trace Take() { return std::exchange(trace, {}); }

    Trace trace;
};

void ExpectNear(Vec2 actual, Vec2 expected) {
    EXPECT_LT(glm::distance(actual, expected), 1e-3f) << actual.x << ", " << actual.y;
}

TEST_F(SceneTest, LifeCycleWaitsForActivationAndCreatesAllBeforeEnablingAny) {
    Node* root = Add("a", nullptr, false)->GetNode();
    Add("b", root);
    // A disabled component on an active node is still created; one on an inactive node, as below,
    // gets no hook at all, not even destroy at the end.
    Add("off", root)->SetEnabled(false);
    Add("hidden", root, false);
    EXPECT_THAT(Take(), IsEmpty());

    root->SetActive(true);
    EXPECT_THAT(Take(), ElementsAre("a.create", "b.create", "off.create", "a.enable", "b.enable"));
    Step(2);
    EXPECT_THAT(Take(), ElementsAre("a.start", "b.start"));

    root->SetActive(false);
    EXPECT_TRUE(root->Child(0)->ActiveSelf());
    EXPECT_FALSE(root->Child(0)->ActiveInHierarchy());
    root->SetActive(true);
    Step();
    EXPECT_THAT(Take(), ElementsAre("a.disable", "b.disable", "a.enable", "b.enable"));

    Destroy(root);
    EXPECT_THAT(Take(), ElementsAre("a.disable", "b.disable", "a.destroy", "b.destroy", "off.destroy"));
}

TEST_F(SceneTest, AFrameRunsItsPhasesInOrder) {
    Add("a")->notesUpdates = true;
    // Registered in an order unlike the expected one, so the phases themselves must set the
    // sequence.
    for (const auto& [phase, name] : {std::pair{Phase::Layout, "layout"},
                                      {Phase::Events, "events"},
                                      {Phase::Tweens, "tweens"},
                                      {Phase::Physics, "physics"},
                                      {Phase::Network, "network"}})
        engine.On(phase).Add([this, name] { trace.push_back(name); });
    // The trace comes in as a parameter because the lambda is gone when the coroutine resumes; a
    // capture would dangle, while parameters live in the coroutine frame.
    [](Trace& trace) -> base::Task<> {
        co_await Time::NextFrame();
        trace.push_back("task");
    }(trace);
    Take();
    engine.Step(2 * Time::kFixedDelta);
    EXPECT_THAT(Take(), ElementsAre("network", "a.start", "a.fixed", "physics", "a.fixed", "physics", "a.update",
                                    "task", "tweens", "events", "a.late", "layout"));
}

TEST_F(SceneTest, EachPassKeepsItsOrderWhileComponentsWithoutThatHookLeaveIt) {
    Probe* a = Add("a");
    a->notesUpdates = true;
    Node* quiet = Node::Create("quiet");
    quiet->AddComponent<UpdateOnly>(trace)->SetEnabled(false);
    Node::Create("u")->AddComponent<UpdateOnly>(trace);
    Probe* b = Add("b");
    b->notesUpdates = true;
    Take();
    const auto frame = [&] {
        engine.Step(Time::kFixedDelta);
        return Take();
    };
    const Trace all{"a.fixed", "b.fixed", "a.update", "u.update", "b.update", "a.late", "b.late"};
    EXPECT_EQ(frame(), Trace({"a.start", "b.start", "a.fixed", "b.fixed", "a.update", "u.update", "b.update", "a.late",
                              "b.late"}));
    EXPECT_EQ(frame(), all);
    EXPECT_EQ(frame(), all);

    // One enabled again goes to the end of every pass it takes part in, and one enabled later joins them.
    a->SetEnabled(false);
    a->SetEnabled(true);
    quiet->GetComponent<UpdateOnly>()->SetEnabled(true);
    Take();
    EXPECT_EQ(frame(),
              Trace({"b.fixed", "a.fixed", "u.update", "b.update", "a.update", "quiet.update", "b.late", "a.late"}));
    // Destroys a just before its turn in the same pass: its update must not run, and quiet behind
    // it must not be skipped.
    b->on["update"] = [&] { Destroy(a->GetNode()); };
    EXPECT_EQ(frame(), Trace({"b.fixed", "a.fixed", "u.update", "b.update", "a.disable", "a.destroy", "quiet.update",
                              "b.late"}));
    b->on.clear();
    EXPECT_EQ(frame(), Trace({"b.fixed", "u.update", "b.update", "quiet.update", "b.late"}));
}

// Components that leave a pass leave holes in it, which are squeezed out now and then; whenever that happens, each
// component still runs once a frame, in the order it was last enabled, and leaves from its own place.
TEST_F(SceneTest, APassKeepsItsOrderAsComponentsComeAndGoOverManyFrames) {
    std::vector<UpdateOnly*> all;
    Trace order;
    for (int i = 0; i < 16; ++i) {
        all.push_back(Node::Create(std::to_string(i))->AddComponent<UpdateOnly>(trace));
        order.push_back(std::to_string(i) + ".update");
    }
    for (int frame = 0; frame < 40; ++frame) {
        SCOPED_TRACE(frame);
        // A few leave each frame, more in some frames than others, and one comes back now and then.
        for (int each = 0; each < 1 + frame % 3; ++each) {
            UpdateOnly* leaving = all[(frame * 7 + each * 5) % all.size()];
            if (!leaving->Enabled()) continue;
            leaving->SetEnabled(false);
            std::erase(order, leaving->GetNode()->Name() + ".update");
        }
        // Those returning go to the end in index order. Frame 0 takes out 0 and frame 1 takes out
        // 7 and 12, then brings back 0 and 12, so the order becomes 1 to 6, 8 to 11, 13 to 15, 0,
        // 12.
        if (frame % 2 == 1)
            for (UpdateOnly* back : all)
                if (!back->Enabled() && (frame / 2 + std::stoi(back->GetNode()->Name())) % 4 == 0) {
                    back->SetEnabled(true);
                    order.push_back(back->GetNode()->Name() + ".update");
                }
        Step();
        EXPECT_EQ(Take(), order);
    }
}

// A sleeper keeps its place: it takes its turn in the pass under way if woken before it, and in the next if after it,
// however the pass is squeezed meanwhile; leaving the pass wakes it, and it sleeps in that pass alone.
TEST_F(SceneTest, ASleeperIsSteppedOverInItsPlaceUntilWoken) {
    Probe* a = Add("a");
    auto* s = Node::Create("s")->AddComponent<Sleeper>(trace);
    std::vector<Probe*> between;
    // Quiet fillers between s and b, destroyed later so that holes open in the pass while s
    // sleeps.
    for (int i = 0; i < 8; ++i)
        between.push_back(Add("x" + std::to_string(i)));
    Probe* b = Add("b");
    for (Probe* each : {a, static_cast<Probe*>(s), b})
        each->notesUpdates = true;
    const auto fixed = [&] {
        engine.Step(Time::kFixedDelta);
        Trace seen;
        std::ranges::copy_if(Take(), std::back_inserter(seen), [](const std::string& hook) {
            return hook.ends_with(".fixed") || hook.starts_with("s.");
        });
        return seen;
    };
    Step();
    Take();

    s->Sleep();
    // Sleeping twice is the same as once: the single Wake below is enough.
    s->Sleep();
    EXPECT_EQ(fixed(), Trace({"a.fixed", "b.fixed", "s.update", "s.late"})) << "asleep in the fixed pass alone";
    a->on["fixed"] = [&] { s->Wake(); };
    EXPECT_EQ(fixed(), Trace({"a.fixed", "s.fixed", "b.fixed", "s.update", "s.late"})) << "woken before its turn";
    a->on.clear();
    // The note comes before the callback, so s still appears in the frame in which it falls
    // asleep; b, later in the pass, wakes it for the next.
    s->on["fixed"] = [&] { s->Sleep(); };
    b->on["fixed"] = [&] { s->Wake(); };
    EXPECT_EQ(fixed(), Trace({"a.fixed", "s.fixed", "b.fixed", "s.update", "s.late"})) << "asleep in its own turn";
    b->on.clear();
    s->on.clear();
    EXPECT_EQ(fixed(), Trace({"a.fixed", "s.fixed", "b.fixed", "s.update", "s.late"})) << "woken after its turn";

    s->Sleep();
    for (Probe* each : between)
        Destroy(each->GetNode());
    fixed();
    EXPECT_EQ(fixed(), Trace({"a.fixed", "b.fixed", "s.update", "s.late"})) << "asleep in a squeezed pass";
    s->Wake();
    EXPECT_EQ(fixed(), Trace({"a.fixed", "s.fixed", "b.fixed", "s.update", "s.late"})) << "in its place";

    s->Sleep();
    // Leaving the pass drops the sleep, and returning gives a new place behind b.
    s->SetEnabled(false);
    s->SetEnabled(true);
    EXPECT_EQ(fixed(), Trace({"s.disable", "s.enable", "a.fixed", "b.fixed", "s.fixed", "s.update", "s.late"}))
        << "enabled again, at the end and awake";
    s->Sleep();
    Destroy(s->GetNode());
    EXPECT_EQ(fixed(), Trace({"s.disable", "s.destroy", "a.fixed", "b.fixed"}));
}

TEST_F(SceneTest, AnyHookMayDestroyItsComponentItsNodeOrAnAncestor) {
    for (const char* hook : {"create", "enable", "start", "fixed", "update", "late", "disable", "destroy"}) {
        for (int victim = 0; victim < 3; ++victim) {
            SCOPED_TRACE(std::string(hook) + " " + std::to_string(victim));
            // Inactive at first, so the callback is in place before create and enable run.
            const Ref<Node> root = Node::Create("root", nullptr, false);
            const Ref<Probe> probe = Add("a", root);
            Node* node = probe->GetNode();
            const Ref<Probe> child = Add("child", node);
            probe->on[hook] = [=, raw = probe.Get()] {
                victim == 0 ? Destroy(raw) : Destroy(victim == 1 ? node : root.Get());
                raw->notesUpdates = false; // Still safe to touch.
            };
            root->SetActive(true);
            Step();
            // For disable and destroy the probe is still alive here; this call sets the hook off,
            // which then asks for destruction a second time from within.
            if (probe) Destroy(probe->GetNode());
            Destroy(root);
            EXPECT_FALSE(probe || child);
            Step();

            const Trace seen = Take();
            EXPECT_EQ(std::ranges::count(seen, "a.destroy"), 1);
            // Both may be 0, as when the component goes before it was enabled; a disable without
            // an enable must not occur.
            EXPECT_EQ(std::ranges::count(seen, "a.enable"), std::ranges::count(seen, "a.disable"));
            EXPECT_EQ(std::ranges::count(seen, "child.create"), std::ranges::count(seen, "child.destroy"));
            EXPECT_THAT(Scene::Roots(), IsEmpty());
        }
    }
}

TEST_F(SceneTest, AThrowingHookIsCountedAndTheFrameGoesOn) {
    Add("a")->on["update"] = [] { throw std::runtime_error("boom"); };
    Add("b")->notesUpdates = true;
    Step();
    expectedExceptions = 1;
    EXPECT_THAT(trace, testing::Contains("b.update"));
    EXPECT_TRUE(Logged("boom"));
}

TEST_F(SceneTest, LookUpsFollowPathsAndSkipWhatIsSwitchedOff) {
    Node* root = Node::Create("root");
    Node::Create("row", root);
    Probe* hidden = Add("row", root, false);
    Node* cell = Node::Create("cell", hidden->GetNode());
    Probe* shown = Add("shown", root);

    // The first row has no cell, so the search must go on to the second of that name, which it
    // enters although inactive.
    EXPECT_EQ(root->Find("row/cell"), cell);
    EXPECT_EQ(root->Find("cell"), nullptr);
    EXPECT_EQ(root->FindDescendant("cell"), cell);
    EXPECT_EQ(Scene::Find("cell"), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Probe>(), shown);
    EXPECT_THAT(root->GetComponentsInChildren<Probe>(true), ElementsAre(hidden, shown));
    EXPECT_EQ(cell->GetComponentInParent<Probe>(), nullptr);
    EXPECT_EQ(cell->GetComponentInParent<Probe>(true), hidden);
    EXPECT_THROW(root->SetParent(cell), std::logic_error);
}

TEST_F(SceneTest, UnloadingASceneSparesWhatPersists) {
    Node* scene = Scene::Load("Battle");
    const Ref<Node> ground = Node::Create("ground", scene);
    const Ref<Node> music = Node::Create("music", ground);
    Scene::Persist(music);
    EXPECT_THROW(Scene::Load("Battle"), std::logic_error);
    EXPECT_TRUE(Scene::Unload("Battle"));
    EXPECT_FALSE(ground);
    EXPECT_TRUE(music);
    EXPECT_FALSE(Scene::Unload("Battle"));
}

TEST_F(SceneTest, TransformsComposeAndSurviveReparenting) {
    Node* parent = Node::Create();
    Node* child = Node::Create("", parent);
    child->SetLocalPosition({1, 0, 0});
    ExpectNear(child->Position(), {1, 0});
    parent->SetLocalPosition({10, 0, 0});
    parent->SetLocalRotation(90);
    parent->SetLocalScale(2);
    // (1, 0) scaled by 2 is (2, 0), turned by 90 degrees (0, 2), moved by 10 (10, 2).
    ExpectNear(child->Position(), {10, 2});

    child->SetParent(nullptr, true);
    ExpectNear(child->LocalPosition(), {10, 2});
    ExpectNear(child->LocalScale(), {2, 2});
    EXPECT_FLOAT_EQ(child->LocalRotation(), 90);

    // Under a mirror the world angle still means what it says, and a collapsed parent yields no NaN.
    child->SetParent(parent);
    parent->SetLocalScale({-1, 1, 1});
    child->SetRotation(30);
    ExpectNear(glm::normalize(child->LocalToWorld().yAxis), base::Rotated({0, 1}, 30));
    // Scale 0 cannot be inverted, so no local position gives the world one asked for; the result
    // need only be finite.
    parent->SetLocalScale(0);
    child->SetPosition({5, 5, 0});
    EXPECT_TRUE(std::isfinite(child->LocalPosition().x));
}

TEST_F(SceneTest, AnchoredRectanglesFollowTheirParent) {
    Node* panel = Node::Create();
    panel->SetSize({200, 100});
    Node* bar = Node::Create("", panel);
    bar->SetAnchors({0, 1}, {1, 1});
    bar->SetPivot({0.5f, 1});
    // The anchors span the panel's top edge, from -100 to 100 at y 50. So the bar runs from -100 +
    // 10 to 100 - 10 and from 50 - 25 to 50 - 5: x -90, y 25, 180 by 20.
    bar->SetOffsets({10, -25}, {-10, -5});
    EXPECT_EQ(bar->WorldRect(), (base::Rect{-90, 25, 180, 20}));

    // The panel now spans 0 to 400 by 0 to 300, which puts the bar at 10 to 390 by 275 to 295. Its
    // position is its pivot, the middle of its top edge.
    panel->SetPivot({0, 0});
    panel->SetSize({400, 300});
    EXPECT_EQ(bar->WorldRect(), (base::Rect{10, 275, 380, 20}));
    EXPECT_EQ(bar->LocalPosition(), Vec3(200, 295, 0));
    EXPECT_EQ(bar->WorldCorners()[1], Vec3(10, 295, 0));
}

TEST_F(SceneTest, SpeedZeroStopsScaledTimeAndFixedStepsOnly) {
    int steps = 0;
    engine.On(Phase::Physics).Add([&] { ++steps; });
    const base::Task<> scaled = Time::Delay(1);
    const base::Task<> unscaled = Time::DelayUnscaled(1);
    // The clock is already past 1, so a delay that compared its length with the clock itself,
    // instead of counting from its start, would be over at once.
    EXPECT_GT(Time::UnscaledNow(), 1);

    Time::SetScale(0);
    // 49 frames of 0.02 s are 0.98 s; the fiftieth completes the second.
    Step(49);
    EXPECT_FALSE(unscaled.IsCompleted());
    Step();
    EXPECT_TRUE(unscaled.IsCompleted());
    EXPECT_EQ(steps, 0);
    EXPECT_EQ(Time::UtcMilliseconds(), kLaunchUtcMilliseconds + 1000);

    Time::SetScale(2);
    // At double speed 24 frames give 0.96 s of scaled time and the next makes 1 s, which is 50
    // fixed steps of 0.02 s.
    Step(24);
    EXPECT_FALSE(scaled.IsCompleted());
    Step();
    EXPECT_TRUE(scaled.IsCompleted());
    EXPECT_EQ(steps, 50);

    // A stall costs the game at most a third of a second.
    Time::SetScale(1);
    // A third of a second holds 16 whole steps of 0.02 s, so the count goes from 50 to 66 instead
    // of growing by 3000.
    engine.Step(60);
    EXPECT_EQ(steps, 66);
}

TEST_F(SceneTest, AConditionIsNotAskedOnceItsWaiterIsGone) {
    struct Waiter : Component {
        base::Task<> Wait(int* asked) {
            // The count never falls below 0, so the condition stays false while the waiter is
            // enabled. Only a waiter no longer enabled could make it true, and that would resume
            // the task and fail the test.
            co_await Time::WaitUntil([this, asked] { return ++*asked < 0 || !Enabled(); });
            ADD_FAILURE() << "resumed";
        }
    };
    int asked = 0;
    Node* node = Node::Create();
    node->AddComponent<Waiter>()->Wait(&asked);
    Step(2);
    Destroy(node);
    Step(2);
    // One ask as the wait begins and one in each of the two frames before the node goes.
    EXPECT_EQ(asked, 3);
}

} // namespace
} // namespace engine
