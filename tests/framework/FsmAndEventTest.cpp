/*
 * Checks state machines and the event queue by the notes that their callbacks leave in the trace.
 * States are told apart by a letter, and a test hangs actions on state A to change or destroy the
 * machine from inside its own callbacks. The event test shows that firing only queues: handlers
 * run in the next Step(), and what they fire themselves waits for the one after.
 */
#include "engine/time/Time.h"
#include "framework/BaseComponent.h"
#include "framework/event/EventComponent.h"
#include "framework/fsm/FsmComponent.h"
#include "tests/framework/FrameworkTest.h"

namespace framework {
namespace {

using tests::FrameworkTest;
using Machine = Fsm<base::Object>;

template <char Name>
struct State : FsmState<base::Object> {
    // States call these whether or not a test has set them.
    base::Action<Machine&> onEnter, onUpdate, onLeave;

    static void Note(const char* step) { FrameworkTest::Note(Name + std::string(step)); }
    void OnInit(Machine&) override { Note(".init"); }
    void OnEnter(Machine& fsm) override { Note(".enter"), onEnter(fsm); }
    // The action comes before the note here, while enter and leave note first; so whatever an
    // update sets off stands before its own ".update" in a trace.
    void OnUpdate(Machine& fsm, float, float) override { onUpdate(fsm), Note(".update"); }
    void OnLeave(Machine& fsm, bool isShutdown) override { Note(isShutdown ? ".shutdown" : ".leave"), onLeave(fsm); }
    void OnDestroy(Machine&) override { Note(".destroy"); }
};

class FsmTest : public FrameworkTest {
protected:
    std::unique_ptr<base::Object> owner = std::make_unique<base::Object>();
    // Members are initialised in the order they are declared: the owner must exist before the
    // machine, and the machine before `a` is looked up in it.
    base::Ref<Machine> fsm = Get<FsmComponent>().CreateFsm(
        "m", owner.get(), {std::make_shared<State<'A'>>(), std::make_shared<State<'B'>>()});
    State<'A'>& a = *fsm->GetState<State<'A'>>();
};

TEST_F(FsmTest, ChangesAtOnceFromEnterAndRunsWhileTheGameIsPaused) {
    a.onEnter = [](Machine& machine) { machine.ChangeState<State<'B'>>(); };
    fsm->Start<State<'A'>>();
    EXPECT_EQ(Trace(), "A.init B.init A.enter A.leave B.enter");
    // C is not among the machine's states. The next line fails because this owner already has a
    // machine named "m".
    EXPECT_THROW(fsm->ChangeState<State<'C'>>(), std::invalid_argument);
    EXPECT_THROW(Get<FsmComponent>().CreateFsm("m", owner.get(), {std::make_shared<State<'C'>>()}), std::logic_error);

    auto& game = Get<BaseComponent>();
    game.SetGameSpeed(2);
    game.PauseGame();
    // Paused twice, so that one ResumeGame() must bring back the speed of 2 and not the 0 of the
    // first pause.
    game.PauseGame();
    Step();
    EXPECT_EQ(Trace(), "B.update");
    EXPECT_EQ(engine::Time::Delta(), 0);
    game.ResumeGame();
    EXPECT_EQ(game.GameSpeed(), 2);
}

TEST_F(FsmTest, MayBeDestroyedAndReplacedInItsOwnUpdate) {
    a.onUpdate = [&](Machine& machine) {
        Get<FsmComponent>().DestroyFsm(&machine);
        // The destroyed machine can still be called until its update returns, but the change does
        // nothing: the trace has no B.enter. Its name is free at once for the new one.
        machine.ChangeState<State<'B'>>();
        Get<FsmComponent>().CreateFsm("m", owner.get(), {std::make_shared<State<'C'>>()})->Start<State<'C'>>();
    };
    fsm->Start<State<'A'>>();
    Trace();
    Step(2);
    // In two steps C updates once: it was started during the first and has its first update in the
    // second.
    EXPECT_EQ(Trace(), "A.shutdown A.destroy B.destroy C.init C.enter A.update C.update");
    EXPECT_FALSE(fsm);
}

TEST_F(FsmTest, DestroyedWhileLeavingEntersNothing) {
    a.onLeave = [](Machine& machine) { Get<FsmComponent>().DestroyFsm(&machine); };
    fsm->Start<State<'A'>>();
    Trace();
    fsm->ChangeState<State<'B'>>();
    // A has had its leave, so it gets no shutdown on top.
    EXPECT_EQ(Trace(), "A.leave A.destroy B.destroy");
}

TEST_F(FsmTest, GoesQuietlyWithItsOwner) {
    fsm->Start<State<'A'>>();
    Trace();
    owner.reset();
    Step();
    // With the owner gone the states hear nothing, not even a shutdown or destroy.
    EXPECT_EQ(Trace(), "");
    EXPECT_FALSE(fsm);
}

struct Ping : GameEventArgs<Ping> {
    std::string text = "ping";
    // Leaves "" and not the initial "ping", so a test can tell that an event has been released.
    void Clear() override { text.clear(); }
};

TEST_F(FrameworkTest, EventsAreQueuedForThoseSubscribedAtDeliveryAndThenReleased) {
    struct Listener : base::Object {
        void Once(const Ping& ping) {
            Note(ping.text);
            Get<EventComponent>().Unsubscribe<Ping>({this, &Listener::Once});
            Get<EventComponent>().Fire(7);
        }
    };
    auto& events = Get<EventComponent>();
    const auto ping = base::Acquire<Ping>();
    events.Fire(ping);
    events.Fire(base::Acquire<Ping>());
    Listener listener;
    events.Subscribe<Ping>([] { throw std::runtime_error("a faulty handler"); });
    events.Subscribe<Ping>({&listener, &Listener::Once});
    events.Subscribe<Ping>({&listener, &Listener::Once});
    events.Subscribe<int>([](int number) { Note(std::to_string(number)); });
    // The faulty handler throws once for each of the two pings, and the listener is still reached.
    expectedExceptions = 2;

    Step();
    // One note from two pings and a doubled subscription: Once() unsubscribes itself at the first
    // call.
    EXPECT_EQ(Trace(), "ping");
    EXPECT_EQ(ping->text, "");
    Step();
    EXPECT_EQ(Trace(), "7");
}

} // namespace
} // namespace framework
