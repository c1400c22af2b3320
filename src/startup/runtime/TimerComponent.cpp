/*
 * Runs callbacks once the device clock reaches their deadlines, from a pass hooked into the
 * engine's timer phase. Arm gives a timer its id, and Start files the timer in m_Timers and its id
 * under the deadline in m_TimeId. RunPass moves due ids to m_TimeOutTimerIds and runs those that
 * still have a timer. Pausing moves a timer to m_PausedTimer; resuming starts it again with a
 * shifted start time. Code that changes the deadline of a scheduled timer must call Unschedule
 * first, because the schedule entry is found by the old deadline.
 */
#include "startup/runtime/TimerComponent.h"

#include "engine/Engine.h"
#include "engine/time/Time.h"
#include "startup/runtime/CancellationToken.h"
#include "startup/runtime/Logger.h"

namespace startup {
namespace {

void LogMissing(int id) {
    Logger::Error(fmt::format("Timer不存在 ID:{}", id));
}

} // namespace

int64_t TimerTimeUtility::Now() {
    return engine::Time::UtcMilliseconds();
}

int TimerComponent::AddOnceTimer(int64_t time, base::Action<> callback, UpdateCallback updateCallBack) {
    return Arm(TimerType::Once, time, 1, std::move(callback), std::move(updateCallBack));
}

int TimerComponent::AddRepeatedTimer(int64_t time, int repeatCount, base::Action<> callback,
                                     UpdateCallback updateCallback) {
    return Arm(TimerType::Repeated, time, repeatCount, std::move(callback), std::move(updateCallback));
}

void TimerComponent::AddRepeatedTimer(int& id, int64_t time, int repeatCount, base::Action<> callback,
                                      UpdateCallback updateCallback) {
    id = AddRepeatedTimer(time, repeatCount, std::move(callback), std::move(updateCallback));
}

int TimerComponent::AddFrameTimer(base::Action<> callback) {
    // One millisecond is the shortest wait that still puts the deadline after the present moment.
    return AddOnceTimer(1, std::move(callback));
}

base::Task<bool> TimerComponent::OnceTimerAsync(int64_t time, CancellationToken* cancellationToken) {
    // Nothing to wait for, so no timer is armed and the token is not consulted.
    if (time <= 0) co_return true;

    const base::Completion<bool> done;
    const int id = Arm(TimerType::OnceWait, time, 0, [done] { done.SetResult(true); }, {});
    // Whichever comes first settles the wait: the timer with true, or this action with false after
    // taking the timer away.
    const base::Action<> cancel(this, [this, id, done] {
        CancelTimer(id);
        done.SetResult(false);
    });
    const base::Ref<CancellationToken> token = cancellationToken;
    if (token) token->Add(cancel);
    const bool elapsed = co_await done.GetTask();
    // Unhooked once the wait is over, or a later cancel of the token would ask for a timer that
    // has already gone and log an error.
    if (token) token->Remove(cancel);
    co_return elapsed;
}

base::Task<bool> TimerComponent::FrameAsync(CancellationToken* cancellationToken) {
    return OnceTimerAsync(1, cancellationToken);
}

void TimerComponent::CancelTimer(int id) {
    // A timer is either paused or running, so erasing a paused one is enough. RemoveTimer logs the
    // id if it is neither.
    if (m_PausedTimer.erase(id) == 0) RemoveTimer(id);
}

void TimerComponent::CancelTimerIfExist(int timerId) {
    if (IsExistTimer(timerId)) CancelTimer(timerId);
}

bool TimerComponent::IsExistTimer(int id) const {
    return m_Timers.contains(id) || IsExistPausedTimer(id);
}

bool TimerComponent::IsExistPausedTimer(int id) const {
    return m_PausedTimer.contains(id);
}

void TimerComponent::PauseTimer(int id) {
    Timer* timer = Unschedule(id);
    if (!timer) return;
    m_PausedTimer.emplace(id, PausedTimer{std::move(*timer), TimerTimeUtility::Now()});
    // Unschedule left the emptied entry in m_Timers; this drops it and ends the update callbacks
    // until Start adds the id again.
    RemoveTimer(id);
}

void TimerComponent::ResumeTimer(int id) {
    auto entry = m_PausedTimer.extract(id);
    if (!entry) return LogMissing(id);
    PausedTimer& paused = entry.mapped();
    // Chosen so that the deadline becomes now plus what was left, with the period untouched. A
    // 5000 ms timer started at 10000 and paused at 12000 has 3000 left; resumed at 20000 it gets
    // start 18000 and deadline 23000.
    paused.Timer.StartTime = TimerTimeUtility::Now() + paused.GetResidueTime() - paused.Timer.Time;
    Start(id, std::move(paused.Timer));
}

void TimerComponent::ChangeTime(int id, int64_t time, bool isChangeRepeat) {
    if (IsExistPausedTimer(id)) {
        m_PausedTimer.at(id).Timer.Time += time;
    } else if (Timer* timer = Unschedule(id)) {
        // Shifting the start moves this deadline only, since RunTimer resets the start for the
        // next period. With period 1000, start 5000 and 500 added, the timer is due at 6500 and
        // then every 1000 again.
        const bool thisPeriodOnly = timer->TimerType == TimerType::Repeated && !isChangeRepeat;
        (thisPeriodOnly ? timer->StartTime : timer->Time) += time;
        AddTimer(timer->Deadline(), id);
    }
}

void TimerComponent::OnCreate() {
    FrameworkComponent::OnCreate();
    engine::Engine::Get().On(engine::Phase::Timers).Add({this, &TimerComponent::RunPass});
}

void TimerComponent::RunPass() {
    // Comes before the due timers are run, so a timer gets a last update in the pass that ends it,
    // with 0 or less remaining.
    RunUpdateCallBack();
    if (m_TimeId.Count() == 0) return;
    const int64_t now = TimerTimeUtility::Now();
    if (now < m_MinTime) return;

    // What is due is collected first, so that a timer armed by a callback waits for the next pass.
    while (m_TimeId.Count() > 0) {
        const int64_t deadline = m_TimeId.begin()->first;
        if (deadline > now) {
            m_MinTime = deadline;
            break;
        }
        std::ranges::copy(m_TimeId[deadline], std::back_inserter(m_TimeOutTimerIds));
        m_TimeId.Remove(deadline);
    }
    while (!m_TimeOutTimerIds.empty()) {
        const int id = m_TimeOutTimerIds.front();
        m_TimeOutTimerIds.pop_front();
        // The timer may have been cancelled since it was scheduled, even by a callback earlier in
        // this pass.
        if (m_Timers.contains(id)) RunTimer(id);
    }
}

int TimerComponent::Arm(TimerType type, int64_t time, int repeatCount, base::Action<> callback,
                        UpdateCallback updateCallback) {
    // A negative time is logged but still armed, with a deadline that has already passed.
    if (time < 0) Logger::Error(fmt::format("new once time too small: {}", time));
    Start(++m_SerialId,
          {type, std::move(callback), std::move(updateCallback), time, TimerTimeUtility::Now(), repeatCount});
    return m_SerialId;
}

void TimerComponent::Start(int id, Timer timer) {
    if (timer.UpdateCallBack) m_UpdateTimer.push_back(id);
    // The deadline has to be read before the timer is moved into the map.
    AddTimer(timer.Deadline(), id);
    m_Timers.emplace(id, std::move(timer));
}

void TimerComponent::AddTimer(int64_t tillTime, int id) {
    m_TimeId.Add(tillTime, id);
    // Too low a value costs one extra look at the schedule; too high a value would hold back a due
    // timer.
    m_MinTime = std::min(m_MinTime, tillTime);
}

TimerComponent::Timer* TimerComponent::Unschedule(int id) {
    const auto found = m_Timers.find(id);
    if (found == m_Timers.end()) {
        LogMissing(id);
        return nullptr;
    }
    m_TimeId.Remove(found->second.Deadline(), id);
    std::erase(m_TimeOutTimerIds, id); // Or it would be on the schedule twice once it is put back.
    return &found->second;
}

void TimerComponent::RemoveTimer(int id) {
    std::erase(m_UpdateTimer, id);
    // Extracted, because letting go of a callback can run code that comes back here.
    if (!m_Timers.extract(id)) Logger::Error(fmt::format("删除了不存在的Timer ID:{}", id));
}

void TimerComponent::RunTimer(int id) {
    Timer& timer = m_Timers.at(id);
    // Copied, because the timer may be removed below or by the callback itself.
    const base::Action<> callback = timer.Callback;
    if (timer.TimerType != TimerType::Repeated || timer.RepeatCount == 1) {
        RemoveTimer(id);
    } else {
        // A count of 3 goes to 2, then 1, and the third run removes the timer. Counts of 0 or less
        // are left alone and never reach 1.
        if (timer.RepeatCount > 1) --timer.RepeatCount;
        timer.StartTime = TimerTimeUtility::Now();
        AddTimer(timer.Deadline(), id);
    }
    // Runs last, when the timer is already removed or scheduled again, so the callback can cancel,
    // pause or change it by id.
    base::Guard("timer", callback);
}

void TimerComponent::RunUpdateCallBack() {
    if (m_UpdateTimer.empty()) return;
    const int64_t now = TimerTimeUtility::Now();
    // Iterates over a copy, because an update callback may arm or cancel timers and so change the
    // list. Each id is looked up again for the same reason.
    for (const int id : std::vector(m_UpdateTimer)) {
        const auto found = m_Timers.find(id);
        if (found != m_Timers.end())
            base::Guard("timer update", [&] { found->second.UpdateCallBack(found->second.Deadline() - now); });
    }
}

} // namespace startup
