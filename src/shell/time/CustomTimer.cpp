/*
 * Calls back after intervals, from a coroutine per running timer. Scheduling enters a timer in a
 * shared registry under a fresh id, and Run starts its loop. The loop ends when the count is
 * reached, through OnComplete and Destroy, or when a callback has destroyed the timer. An id of 0
 * marks a destroyed timer.
 */
#include "shell/time/CustomTimer.h"

#include "base/Context.h"
#include "engine/time/Time.h"

#include <map>
#include <utility>

namespace shell {
namespace {

struct Registry {
    std::map<int, std::shared_ptr<CustomTimer>> timers;
    int serialId = 0;
};

Registry& Timers() {
    return base::Static<Registry>();
}

} // namespace

CustomTimer& CustomTimer::Schedule(float interval, int timesToRun, ScheduleAction onScheduleAction) {
    const auto timer = base::Acquire<CustomTimer>();
    timer->timerId = GenId();
    timer->interval = interval;
    Timers().timers[timer->timerId] = timer;
    return timer->SetTimes(timesToRun).SetScheduleAction(std::move(onScheduleAction));
}

CustomTimer& CustomTimer::ScheduleOnce(float interval, ScheduleAction onScheduleAction) {
    return Schedule(interval, 1, std::move(onScheduleAction));
}

CustomTimer& CustomTimer::ScheduleLoop(float interval, ScheduleAction onScheduleAction) {
    return Schedule(interval, kEndless, std::move(onScheduleAction));
}

void CustomTimer::ClearAllTimers() {
    // The registry is emptied first, because Destroy erases from it and callbacks may add to it
    // during the walk.
    for (const auto& [id, timer] : std::exchange(Timers().timers, {}))
        timer->Destroy();
    // A destroy callback may have scheduled another, whose id must not be handed out twice.
    if (Timers().timers.empty()) Timers().serialId = 0;
}

void CustomTimer::ClearTimerByTag(const std::string& tag) {
    // Timers without a tag have an empty one and would otherwise all match.
    if (tag.empty()) return;
    // Walks a copy, as Destroy erases from the registry.
    for (const auto& [id, timer] : std::map(Timers().timers))
        if (timer->tag == tag) timer->Destroy();
}

int CustomTimer::GenId() {
    return ++Timers().serialId;
}

CustomTimer& CustomTimer::Run() {
    Loop();
    return *this;
}

// With a delay of 1, an interval of 2 and three runs, the calls come at about 3, 5 and 7, numbered
// 0, 1 and 2. A pause is noticed only between rounds.
base::Task<> CustomTimer::Loop() {
    const auto self = shared_from_this(); // A callback may destroy the timer.
    co_await engine::Time::Delay(delay);
    while (timesToRun == kEndless || executedTimes < timesToRun) {
        if (isPaused) {
            co_await engine::Time::NextFrame();
            continue;
        }
        co_await engine::Time::Delay(interval);
        onScheduleAction(executedTimes, *this);
        if (timerId == 0) co_return;
        ++executedTimes;
    }
    if (executedTimes == timesToRun) OnComplete();
}

void CustomTimer::Restart() {
    executedTimes = 0;
    isPaused = false;
}

void CustomTimer::OnComplete() {
    // Holds the timer through a callback that may destroy it; the Destroy below then does nothing.
    const auto self = shared_from_this();
    onCompleteAction();
    Destroy();
}

void CustomTimer::Destroy() {
    if (timerId == 0) return;
    const auto self = shared_from_this();
    // The id is zeroed before the callback runs, so a nested Destroy returns at once. The
    // registry's reference goes here too, and self keeps the timer alive until its release.
    Timers().timers.erase(std::exchange(timerId, 0));
    base::Guard("timer destroy callback", onDestroyAction);
    base::Release(self);
}

void CustomTimer::Reset() {
    Restart();
    delay = 0;
    tag.clear();
    timesToRun = timerId = 0;
    onScheduleAction = nullptr;
    onCompleteAction = onDestroyAction = nullptr;
}

} // namespace shell
