// A wait on the real-time clock whose end is fixed when it is made, not when it is awaited.
#pragma once

#include "engine/time/Time.h"

namespace ui {

struct WaitForSecondsRealtime {
    explicit WaitForSecondsRealtime(float time) : waitTime(engine::Time::Realtime() + time) {}

    bool keepWaiting() const { return engine::Time::Realtime() < waitTime; }
    base::Task<> Wait() const {
        return engine::Time::WaitUntil([wait = *this] { return !wait.keepWaiting(); });
    }

    double waitTime;
};

} // namespace ui
