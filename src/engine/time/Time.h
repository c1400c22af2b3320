// The game's clocks, and waits on them. Time only moves when the engine is told that a frame has passed, so a test or
// a scripted run decides how fast it goes. The state lives in the Engine.
//
// Scaled time follows the game speed and stands still at 0; unscaled time never stops.
#pragma once

#include "base/Delegate.h"
#include "base/Task.h"

#include <cstdint>

namespace engine {

class Time {
public:
    static constexpr float kFixedDelta = 0.02f;

    // Scaled seconds since the last frame; inside a fixed step, the length of the step.
    static float Delta();
    static float UnscaledDelta();
    static float FixedDelta() { return kFixedDelta; }
    // Scaled seconds since launch; inside a fixed step, the time of the step.
    static float Now();
    static float FixedNow();
    // Starts above one second, so that "last happened at 0" is long ago from the first frame on.
    static float UnscaledNow();
    // The same clock with the precision that long sessions need.
    static double Realtime();
    static int FrameCount();

    static float Scale();
    // Negative speeds count as 0.
    static void SetScale(float scale);

    // The device's wall clock, since the Unix epoch.
    static std::int64_t UtcMilliseconds();
    // Local time minus UTC.
    static int UtcOffsetSeconds();

    // Every wait ends in the task phase of a later frame, in the order the waits began, except where it says otherwise.
    static base::Task<> Delay(float scaledSeconds);
    static base::Task<> DelayUnscaled(float seconds);
    static base::Task<> NextFrame();
    // Ends at once for a count of 0 or less.
    static base::Task<> DelayFrames(int count);
    // Ends once this frame's layout is done.
    static base::Task<> EndOfFrame();
    // Ends at once if the condition holds already; otherwise asks once a frame for as long as somebody waits.
    static base::Task<> WaitUntil(base::Delegate<bool()> condition);
};

} // namespace engine
