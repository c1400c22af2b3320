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
    CustomTimer& SetTimes(int times) { return Set(m_timesToRun, times); }
    CustomTimer& SetDelay(float delay) { return Set(m_delay, delay); }
    CustomTimer& SetTag(std::string tag) { return Set(m_tag, std::move(tag)); }
    CustomTimer& SetScheduleAction(ScheduleAction action) { return Set(m_onScheduleAction, std::move(action)); }
    CustomTimer& SetCompleteAction(base::Action<> action) { return Set(m_onCompleteAction, std::move(action)); }
    CustomTimer& SetDestoryAction(base::Action<> action) { return Set(m_onDestroyAction, std::move(action)); }

    CustomTimer& Run();
    // An interval that has begun still runs out and fires.
    void Pause() { m_isPaused = true; }
    void Resume() { m_isPaused = false; }
    // Counts the firings from 0 again.
    void Restart();
    void OnComplete();
    // Harmless to repeat.
    void Destroy();

    void Clear() override { Reset(); }
    void Reset();
    // 0 once destroyed.
    int TimerId() const { return m_timerId; }

private:
    template <class T>
    CustomTimer& Set(T& field, T value) {
        field = std::move(value);
        return *this;
    }
    base::Task<> Loop();

    float m_interval = 0;
    float m_delay = 0;
    int m_timesToRun = 0;
    int m_executedTimes = 0;
    bool m_isPaused = false;
    ScheduleAction m_onScheduleAction;
    base::Action<> m_onCompleteAction;
    base::Action<> m_onDestroyAction;
    int m_timerId = 0;
    std::string m_tag;
};

} // namespace shell
