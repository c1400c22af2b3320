/*
 * Answers questions about time from the Clock that the Engine owns, and turns waits into entries
 * on it. Inside a fixed step, Delta and Now switch to the step's values. A wait names a frame, a
 * scaled and an unscaled time, and ends when all three are reached; those left at 0 do not hold it
 * up.
 */
#include "engine/time/Time.h"

#include "base/Math.h"
#include "engine/Engine.h"
#include "engine/time/Clock.h"

#include <chrono>
#include <ctime>

namespace engine {
namespace {

Clock& TheClock() {
    return Engine::Get().GetClock();
}

} // namespace

float Time::Delta() {
    const Clock& clock = TheClock();
    return clock.m_inFixedStep ? kFixedDelta : clock.m_delta;
}

float Time::UnscaledDelta() {
    return TheClock().m_unscaledDelta;
}

float Time::Now() {
    const Clock& clock = TheClock();
    return clock.m_inFixedStep ? FixedNow() : static_cast<float>(clock.m_scaled);
}

float Time::FixedNow() {
    // Multiplied from the count in double, so that no rounding error adds up. The count already
    // includes the running step: the first one reads 0.02.
    return static_cast<float>(static_cast<double>(TheClock().m_fixedSteps) * kFixedDelta);
}

float Time::UnscaledNow() {
    return static_cast<float>(Realtime());
}

double Time::Realtime() {
    return TheClock().m_unscaled;
}

int Time::FrameCount() {
    return TheClock().m_frame;
}

float Time::Scale() {
    return TheClock().m_scale;
}

void Time::SetScale(float scale) {
    TheClock().m_scale = base::Clamp(scale, 0, 100);
}

std::int64_t Time::UtcMilliseconds() {
    const Clock& clock = TheClock();
    // The unscaled clock starts at 2, which is taken off again: at 3.5 the simulated time has
    // moved on by 1500.
    if (clock.m_simulatedUtc)
        return *clock.m_simulatedUtc + std::llround((clock.m_unscaled - Clock::kLaunchTime) * 1000);
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int Time::UtcOffsetSeconds() {
    // Keeps a simulated run independent of the device's time zone.
    if (TheClock().m_simulatedUtc) return 0;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return static_cast<int>(local.tm_gmtoff);
}

base::Task<> Time::Delay(float scaledSeconds) {
    // The frame makes even a delay of 0 or less wait for the next one.
    return TheClock().Add(Clock::Moment::Tasks,
                          {.frame = FrameCount() + 1, .scaled = TheClock().m_scaled + scaledSeconds});
}

base::Task<> Time::DelayUnscaled(float seconds) {
    return TheClock().Add(Clock::Moment::Tasks, {.frame = FrameCount() + 1, .unscaled = Realtime() + seconds});
}

base::Task<> Time::NextFrame() {
    return DelayFrames(1);
}

base::Task<> Time::DelayFrames(int count) {
    if (count <= 0) return {};
    return TheClock().Add(Clock::Moment::Tasks, {.frame = FrameCount() + count});
}

base::Task<> Time::EndOfFrame() {
    return TheClock().Add(Clock::Moment::EndOfFrame, {});
}

base::Task<> Time::WaitUntil(base::Delegate<bool()> condition) {
    // Asked right here, so an exception from this first call reaches the caller; one from a later
    // call goes into the task.
    if (condition()) return {};
    return TheClock().Add(Clock::Moment::Tasks, {.frame = FrameCount() + 1, .condition = std::move(condition)});
}

} // namespace engine
