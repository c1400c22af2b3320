// A repeating timer on scaled game time, set up by chaining:
//
//     CustomTimer::Schedule(0.5f, 3, tick).SetDelay(1).SetTag("volley").Run();
//
// The registry owns a timer from Schedule until it completes or is destroyed; keep one as a base::Ref.
#pragma once

#include "base/Delegate.h"
#include "base/Pool.h"
#include "base/Task.h"

#include <string>

namespace shell {

class CustomTimer : public base::Poolable, public std::enable_shared_from_this<CustomTimer> {
public:
    // Given the number of earlier firings.
    using ScheduleAction = base::Action<int, CustomTimer&>;
    static constexpr int kEndless = -1;

    static CustomTimer& Schedule(float interval, int timesToRun = 0, ScheduleAction onScheduleAction = {});
    static CustomTimer& ScheduleOnce(float interval, ScheduleAction onScheduleAction);
    static CustomTimer& ScheduleLoop(float interval, ScheduleAction onScheduleAction);

    // Also starts the ids again from 1.
    static void ClearAllTimers();
    static void ClearTimerByTag(const std::string& tag);
    static int GenId();

    CustomTimer& SetLoop() { return SetTimes(kEndless); }
    CustomTimer& SetTimes(int times) { return Set(timesToRun, times); }
    CustomTimer& SetDelay(float seconds) { return Set(delay, seconds); }
    CustomTimer& SetTag(std::string name) { return Set(tag, std::move(name)); }
    CustomTimer& SetScheduleAction(ScheduleAction action) { return Set(onScheduleAction, std::move(action)); }
    CustomTimer& SetCompleteAction(base::Action<> action) { return Set(onCompleteAction, std::move(action)); }
    CustomTimer& SetDestoryAction(base::Action<> action) { return Set(onDestroyAction, std::move(action)); }

    CustomTimer& Run();
    // An interval that has begun still runs out and fires.
    void Pause() { isPaused = true; }
    void Resume() { isPaused = false; }
    // Counts the firings from 0 again.
    void Restart();
    void OnComplete();
    // Harmless to repeat.
    void Destroy();

    void Clear() override { Reset(); }
    void Reset();
    // 0 once destroyed.
    int TimerId() const { return timerId; }

private:
    template <class T>
    CustomTimer& Set(T& field, T value) {
        field = std::move(value);
        return *this;
    }
    base::Task<> Loop();

    float interval = 0;
    float delay = 0;
    int timesToRun = 0;
    int executedTimes = 0;
    bool isPaused = false;
    ScheduleAction onScheduleAction;
    base::Action<> onCompleteAction;
    base::Action<> onDestroyAction;
    int timerId = 0;
    std::string tag;
};

} // namespace shell
