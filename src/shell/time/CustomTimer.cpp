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
    timer->m_timerId = GenId();
    timer->m_interval = interval;
    Timers().timers[timer->m_timerId] = timer;
    return timer->SetTimes(timesToRun).SetScheduleAction(std::move(onScheduleAction));
}

CustomTimer& CustomTimer::ScheduleOnce(float interval, ScheduleAction onScheduleAction) {
    return Schedule(interval, 1, std::move(onScheduleAction));
}

CustomTimer& CustomTimer::ScheduleLoop(float interval, ScheduleAction onScheduleAction) {
    return Schedule(interval, kEndless, std::move(onScheduleAction));
}

void CustomTimer::ClearAllTimers() {
    for (const auto& [id, timer] : std::exchange(Timers().timers, {}))
        timer->Destroy();
    // A destroy callback may have scheduled another, whose id must not be handed out twice.
    if (Timers().timers.empty()) Timers().serialId = 0;
}

void CustomTimer::ClearTimerByTag(const std::string& tag) {
    if (tag.empty()) return;
    for (const auto& [id, timer] : std::map(Timers().timers))
        if (timer->m_tag == tag) timer->Destroy();
}

int CustomTimer::GenId() {
    return ++Timers().serialId;
}

CustomTimer& CustomTimer::Run() {
    Loop();
    return *this;
}

base::Task<> CustomTimer::Loop() {
    const auto self = shared_from_this(); // A callback may destroy the timer.
    co_await engine::Time::Delay(m_delay);
    while (m_timesToRun == kEndless || m_executedTimes < m_timesToRun) {
        if (m_isPaused) {
            co_await engine::Time::NextFrame();
            continue;
        }
        co_await engine::Time::Delay(m_interval);
        m_onScheduleAction(m_executedTimes, *this);
        if (m_timerId == 0) co_return;
        ++m_executedTimes;
    }
    if (m_executedTimes == m_timesToRun) OnComplete();
}

void CustomTimer::Restart() {
    m_executedTimes = 0;
    m_isPaused = false;
}

void CustomTimer::OnComplete() {
    const auto self = shared_from_this();
    m_onCompleteAction();
    Destroy();
}

void CustomTimer::Destroy() {
    if (m_timerId == 0) return;
    const auto self = shared_from_this();
    Timers().timers.erase(std::exchange(m_timerId, 0));
    base::Guard("timer destroy callback", m_onDestroyAction);
    base::Release(self);
}

void CustomTimer::Reset() {
    Restart();
    m_delay = 0;
    m_tag.clear();
    m_timesToRun = m_timerId = 0;
    m_onScheduleAction = nullptr;
    m_onCompleteAction = m_onDestroyAction = nullptr;
}

} // namespace shell
