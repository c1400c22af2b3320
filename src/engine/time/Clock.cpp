#include "engine/time/Clock.h"

#include "engine/time/Time.h"

namespace engine {
namespace {

// After a stall the game loses time rather than jumping ahead or drowning in fixed steps.
constexpr float kLongestScaledFrame = 1.0f / 3;
// Frame lengths are floats: fifty of 0.02 must still make a second.
constexpr double kSlack = 1e-5;

} // namespace

void Clock::BeginFrame(float seconds) {
    ++m_frame;
    m_unscaledDelta = std::max(0.0f, seconds);
    m_delta = std::min(m_unscaledDelta, kLongestScaledFrame) * m_scale;
    m_unscaled += m_unscaledDelta;
    m_scaled += m_delta;
}

bool Clock::NextFixedStep() {
    // A step that pauses the game is the last one, even if the frame owed more.
    m_inFixedStep = m_scale > 0 && static_cast<double>(m_fixedSteps + 1) * Time::kFixedDelta <= m_scaled + kSlack;
    if (m_inFixedStep) ++m_fixedSteps;
    return m_inFixedStep;
}

base::Task<> Clock::Add(Moment moment, Wait wait) {
    return m_waits[static_cast<int>(moment)].emplace_back(std::move(wait)).done.GetTask();
}

bool Clock::Finish(const Wait& wait) const {
    // A condition may look at its waiter, so it must not be asked once that is gone.
    if (wait.done.IsAbandoned() || (wait.condition && !*wait.condition)) return true;
    if (m_frame < wait.frame || m_scaled + kSlack < wait.scaled || m_unscaled + kSlack < wait.unscaled) return false;
    try {
        if (wait.condition && !(*wait.condition)()) return false;
    } catch (...) {
        wait.done.SetException(std::current_exception());
    }
    wait.done.SetResult();
    return true;
}

void Clock::Resume(Moment moment) {
    std::vector<Wait>& waits = m_waits[static_cast<int>(moment)];
    std::vector<Wait> earlier = std::exchange(waits, {});
    std::erase_if(earlier, [this](const Wait& wait) { return Finish(wait); });
    std::ranges::move(waits, std::back_inserter(earlier));
    waits = std::move(earlier);
}

void Clock::SkipWallClock(std::int64_t milliseconds) {
    m_simulatedUtc.value() += milliseconds;
}

void Clock::DropWaits() {
    for (std::vector<Wait>& waits : m_waits)
        std::exchange(waits, {}).clear();
}

} // namespace engine
