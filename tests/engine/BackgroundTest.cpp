#include "engine/work/Background.h"

#include "tests/support/EngineTest.h"

#include <chrono>
#include <thread>

namespace engine {
namespace {

using BackgroundTest = tests::EngineTest;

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

} // namespace
} // namespace engine
