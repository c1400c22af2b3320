/*
 * Checks what happens to references, event handlers and coroutines when the object, scope or
 * context they depend on goes away. Actor is the target whose life ends, and Store is the waiter
 * that writes a result if it is ever resumed. A dropped task is neither pending nor completed, and
 * its waiter goes with it.
 */
#include "base/Any.h"
#include "base/Context.h"
#include "base/Delegate.h"
#include "base/Log.h"
#include "base/Pool.h"
#include "base/Ref.h"
#include "base/Task.h"

#include <gtest/gtest.h>

namespace base {
namespace {

struct Actor : Poolable {
    void Add(int amount) { total += amount; }
    void Bump() { ++total; }
    // `local` lives in the coroutine's frame, so its use count tells a test when that frame has
    // been destroyed.
    Task<int> Double(Task<int> input, std::shared_ptr<int> local) { co_return 2 * co_await input; }
    Task<> DieThenWait(Task<> next) {
        EndLife();
        Bump();
        co_await next;
        Bump();
    }
    int total = 0;
};

// The Owner argument ties the task to a scope. Tests that pass {} leave it to the context and to
// what it awaits.
Task<> Store(Owner, Task<int> input, int* output) {
    *output = co_await input;
}

struct Lifetimes : testing::Test {
    Lifetimes() { SetLogSink(nullptr); }
    Context context;
};

TEST_F(Lifetimes, RefGoesNullWithItsTargetOrItsScope) {
    auto actor = std::make_unique<Actor>();
    Scope showing;
    const Ref<Actor> plain = actor.get(), shown(actor.get(), showing);
    const Ref<Object> upcast = shown;
    showing.Restart();
    EXPECT_TRUE(plain);
    EXPECT_FALSE(shown || upcast);
    actor.reset();
    EXPECT_FALSE(plain);
    EXPECT_THROW(plain->Bump(), NullReference);
}

TEST_F(Lifetimes, EventSurvivesWhatItsHandlersDo) {
    Actor stays;
    auto dies = std::make_unique<Actor>();
    auto event = std::make_unique<Event<int>>();
    // Destroys the target of the next handler, which must then be skipped.
    event->Add([&] { dies.reset(); });
    event->Add({dies.get(), &Actor::Add});
    // Bump is removed before its turn and the event itself is destroyed next, yet the running
    // Invoke still calls both handlers of `stays`: 1 + 10 = 11.
    event->Add([&] { EXPECT_TRUE(event->Remove({&stays, &Actor::Bump})); });
    event->Add([&] { event.reset(); });
    event->Add([] { throw std::runtime_error("oops"); });
    event->Add({&stays, &Actor::Bump});
    event->Add({&stays, &Actor::Add});
    event->Invoke(10);
    EXPECT_EQ(stays.total, 11);
    EXPECT_EQ(CaughtExceptionCount(), 1);
}

TEST_F(Lifetimes, CompletingResumesTheWholeChainInline) {
    Actor actor;
    Completion<int> source;
    int result = 0;
    Store({}, actor.Double(source.GetTask(), nullptr), &result);
    source.SetResult(21);
    // A second result is ignored.
    source.SetResult(5);
    EXPECT_EQ(result, 42);
}

TEST_F(Lifetimes, TaskAndItsWaiterAreDroppedWithTheOwner) {
    auto actor = std::make_unique<Actor>();
    auto local = std::make_shared<int>();
    Completion<int> reply;
    int result = 0;
    const Task<> waiter = Store({}, actor->Double(reply.GetTask(), local), &result);
    actor.reset();
    EXPECT_EQ(local.use_count(), 1);
    reply.SetResult(1);
    EXPECT_FALSE(waiter.IsPending() || waiter.IsCompleted());
    EXPECT_EQ(result, 0);
}

TEST_F(Lifetimes, RunningTaskIsDroppedAtItsNextWait) {
    Actor actor;
    actor.DieThenWait({});
    // The first Bump runs although the life has ended. The task is dropped at co_await, so the
    // second does not.
    EXPECT_EQ(actor.total, 1);
}

TEST_F(Lifetimes, ScopeContextAndAbandonedSourceDropTasks) {
    Completion<int> source;
    Scope fight;
    int result = 0;
    const Task<> scoped = Store(fight, source.GetTask(), &result);
    fight.Restart();
    Task<> inner;
    {
        const Context other;
        inner = Store({}, source.GetTask(), &result);
    }
    // The temporary source dies at the end of this statement, and the task that waits for it is
    // dropped.
    const Task<> abandoned = Store({}, Completion<int>().GetTask(), &result);
    EXPECT_FALSE(scoped.IsPending() || inner.IsPending() || abandoned.IsPending());
    source.SetResult(1);
    EXPECT_EQ(result, 0);
}

TEST_F(Lifetimes, ExceptionsReachTheWaiterOrAreReported) {
    Completion<int> first, second;
    const auto all = WhenAll(std::vector{first.GetTask(), second.GetTask()});
    first.SetException(std::runtime_error("no"));
    // WhenAll waits for the second task even though the first has failed.
    EXPECT_TRUE(all.IsPending());
    second.SetResult(1);
    EXPECT_THROW(all.Result(), std::runtime_error);
    EXPECT_EQ(CaughtExceptionCount(), 0);
    // Nobody awaits this task, so its exception is counted. The null output is not touched,
    // because co_await throws first.
    Store({}, first.GetTask(), nullptr);
    EXPECT_EQ(CaughtExceptionCount(), 1);
}

TEST_F(Lifetimes, AnyCastsAreChecked) {
    const auto actor = Acquire<Actor>();
    const Any data = std::shared_ptr<Poolable>(actor);
    EXPECT_EQ(data.Shared<Actor>(), actor);
    EXPECT_EQ(Any("text").As<std::string>(), "text");
    EXPECT_THROW((void)Any(1).As<float>(), std::logic_error);
    // Ends the actor's life while `actor` still holds its memory.
    Release(actor);
    EXPECT_FALSE(actor->IsAlive());
}

} // namespace
} // namespace base
