#include "engine/work/Background.h"

#include "engine/time/Time.h"
#include "engine/widgets/Button.h"
#include "tests/engine/LayoutFixture.h"

#include <atomic>
#include <chrono>
#include <thread>

namespace engine {
namespace {

using BackgroundTest = tests::LayoutFixture;

// Under a simulated clock, work ends in the next frame however long it takes, so that a run repeats; what it threw
// comes back as text, and what it held goes on the main thread.
TEST_F(BackgroundTest, WorkEndsInTheNextFrameSaysWhatItThrewAndIsDroppedOnTheMainThread) {
    std::thread::id ranOn, droppedOn;
    std::shared_ptr<int> held(new int(7), [&](const int* value) {
        droppedOn = std::this_thread::get_id();
        delete value;
    });
    const auto slow = Background::Run([&, held] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        ranOn = std::this_thread::get_id();
    });
    const auto broken = Background::Run([] { throw std::runtime_error("broken"); });
    EXPECT_FALSE(slow->done);

    const std::weak_ptr<int> watched = held;
    held.reset();
    Step();
    EXPECT_TRUE(slow->done);
    EXPECT_EQ(slow->error, "");
    EXPECT_NE(ranOn, std::this_thread::get_id());
    EXPECT_TRUE(watched.expired());
    EXPECT_EQ(droppedOn, std::this_thread::get_id());
    EXPECT_TRUE(broken->done);
    EXPECT_EQ(broken->error, "broken");
}

// A tap's events come before the frame's network phase, so work that it begins, and that is done before that phase
// comes, still ends in the next frame and not in the tap's own.
TEST_F(BackgroundTest, WorkBegunEarlyInAFrameAndDoneAtOnceEndsInTheNextFrame) {
    Build(R"(<Node><Button name="Start"/></Node>)");
    std::shared_ptr<const BackgroundJob> job;
    int begunIn = 0;
    Get<Button>("Start").onClick.Add([&] {
        std::atomic<bool> ran = false;
        job = Background::Run([&ran] { ran = true; });
        begunIn = Time::FrameCount();
        while (!ran)
            std::this_thread::yield();
        std::this_thread::sleep_for(std::chrono::milliseconds(20)); // For the worker to say that it is done.
    });
    Tap(Find("Start"));
    ASSERT_TRUE(job);
    EXPECT_EQ(Time::FrameCount(), begunIn);
    EXPECT_FALSE(job->done);
    Step();
    EXPECT_TRUE(job->done);
}

} // namespace
} // namespace engine
