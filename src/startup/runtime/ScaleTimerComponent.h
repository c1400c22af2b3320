// One-shot timers in game time: they follow the game speed and stand still while it is paused. There is one, created
// at the hand-over and reached through GameEntry::ScaleTimer().
#pragma once

#include "base/Delegate.h"
#include "base/Task.h"
#include "framework/FrameworkComponent.h"

#include <unordered_map>

namespace startup {

class ScaleTimerComponent : public framework::FrameworkComponent {
public:
    // The delay is in milliseconds and must not be negative. Even 0 waits for the next frame. Ids start at 1.
    int AddOnceTimer(int delay, base::Action<> action);
    // True the first time for any id that was handed out, whether or not its timer has run.
    bool CancelTimerIfExist(int timerId);

private:
    base::Task<> RunTimerAsync(int delay, int timerId);

    std::unordered_map<int, base::Action<>> _actionDict;
    int _timerSerialId = 0;
};

} // namespace startup
