// The state behind Time: the clocks, the fixed-step accumulator and the waiting tasks. The Engine owns and drives it.
#pragma once

#include "base/Delegate.h"
#include "base/Task.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

class Clock {
public:
    enum class Moment { Tasks, EndOfFrame, Count };

    explicit Clock(std::optional<std::int64_t> simulatedUtcMilliseconds) : m_simulatedUtc(simulatedUtcMilliseconds) {}

    void BeginFrame(float seconds);
    // True for as long as this frame owes a fixed step; the clocks read that step's time until it answers false.
    bool NextFixedStep();
    void Resume(Moment moment);
    // Moves a simulated wall clock on without running the frames, as if the device had slept.
    void SkipWallClock(std::int64_t milliseconds);
    void DropWaits();

private:
    friend class Time;

    static constexpr double kLaunchTime = 2;

    struct Wait {
        base::Completion<> done;
        int frame = 0;
        double scaled = 0;
        double unscaled = 0;
        std::optional<base::Delegate<bool()>> condition;
    };

    base::Task<> Add(Moment moment, Wait wait);
    // Settles the wait if its time has come, and says whether it is over.
    bool Finish(const Wait& wait) const;

    std::optional<std::int64_t> m_simulatedUtc;
    double m_scaled = 0;
    double m_unscaled = kLaunchTime;
    std::int64_t m_fixedSteps = 0;
    float m_delta = 0;
    float m_unscaledDelta = 0;
    float m_scale = 1;
    int m_frame = 0;
    bool m_inFixedStep = false;
    std::vector<Wait> m_waits[static_cast<int>(Moment::Count)];
};

} // namespace engine
