/*
 * Stores each action under a rising id and starts a coroutine that sleeps before running it.
 * Cancelling removes the entry, so the coroutine still wakes but finds nothing to run.
 */
#include "startup/runtime/ScaleTimerComponent.h"

#include "engine/time/Time.h"

namespace startup {

int ScaleTimerComponent::AddOnceTimer(int delay, base::Action<> action) {
    const int id = ++_timerSerialId;
    _actionDict.emplace(id, std::move(action));
    RunTimerAsync(delay, id);
    return id;
}

bool ScaleTimerComponent::CancelTimerIfExist(int timerId) {
    return !_actionDict.extract(timerId).empty();
}

base::Task<> ScaleTimerComponent::RunTimerAsync(int delay, int timerId) {
    if (delay < 0) throw std::out_of_range("A scaled timer's delay must not be negative.");
    // Milliseconds become fractional seconds: 1500 gives 1.5, where integer division would give 1.
    co_await engine::Time::Delay(static_cast<float>(delay) / 1000);
    // The id stays recorded, but what the action captured is let go.
    if (const auto found = _actionDict.find(timerId); found != _actionDict.end())
        std::exchange(found->second, nullptr)();
}

} // namespace startup
