// Timers on the wall clock, in milliseconds: they run on while the game is paused (ScaleTimerComponent's do not).
// There is one, created at the hand-over and reached through GameEntry::Timer(). A timer is known by its id; ids start
// at 1 and are never reused, so 0 and -1 are safe values for "no timer".
#pragma once

#include "base/Delegate.h"
#include "base/Ref.h"
#include "base/Task.h"
#include "framework/FrameworkComponent.h"
#include "startup/util/MultiMap.h"

#include <deque>
#include <unordered_map>

namespace startup {

class CancellationToken;

namespace TimerTimeUtility {
// Milliseconds since 1970 on the device's clock, which jumps when the player sets it.
int64_t Now();
} // namespace TimerTimeUtility

enum class TimerType { None, OnceWait, Once, Repeated };

class TimerComponent : public framework::FrameworkComponent {
public:
    // Called every frame with the milliseconds left.
    using UpdateCallback = base::Action<int64_t>;

    int AddOnceTimer(int64_t time, base::Action<> callback, UpdateCallback updateCallBack = {});
    // A repeatCount of 0 or less repeats until cancelled. Each period starts when the last one ran: nothing is caught
    // up.
    int AddRepeatedTimer(int64_t time, int repeatCount, base::Action<> callback, UpdateCallback updateCallback = {});
    void AddRepeatedTimer(int& id, int64_t time, int repeatCount, base::Action<> callback,
                          UpdateCallback updateCallback = {});
    int AddFrameTimer(base::Action<> callback);

    // True when the time has passed, false when the token cancelled the wait.
    base::Task<bool> OnceTimerAsync(int64_t time, CancellationToken* cancellationToken = nullptr);
    base::Task<bool> FrameAsync(CancellationToken* cancellationToken = nullptr);

    // An id that names no timer is logged as an error, here and in the last three.
    void CancelTimer(int id);
    void CancelTimerIfExist(int timerId);
    // Running or paused.
    bool IsExistTimer(int id) const;
    bool IsExistPausedTimer(int id) const;
    void PauseTimer(int id);
    void ResumeTimer(int id);
    // Moves the deadline by `time`; with isChangeRepeat a repeated timer keeps the longer period.
    void ChangeTime(int id, int64_t time, bool isChangeRepeat = false);

protected:
    void OnCreate() override;

private:
    struct Timer {
        startup::TimerType TimerType;
        base::Action<> Callback;
        UpdateCallback UpdateCallBack;
        int64_t Time;
        int64_t StartTime;
        int RepeatCount;

        int64_t Deadline() const { return StartTime + Time; }
    };
    struct PausedTimer {
        TimerComponent::Timer Timer;
        int64_t PausedTime;

        int64_t GetResidueTime() const { return Timer.Deadline() - PausedTime; }
    };

    void RunPass();
    int Arm(TimerType type, int64_t time, int repeatCount, base::Action<> callback, UpdateCallback updateCallback);
    void Start(int id, Timer timer);
    void AddTimer(int64_t tillTime, int id);
    // The running timer, taken off the schedule; null, with an error logged, if there is none.
    Timer* Unschedule(int id);
    void RemoveTimer(int id);
    void RunTimer(int id);
    void RunUpdateCallBack();

    std::unordered_map<int, Timer> m_Timers;
    MultiMap<int64_t, int> m_TimeId;   // Ids by deadline. A cancelled id stays until its deadline, and is skipped then.
    std::deque<int> m_TimeOutTimerIds; // Due in the pass that is under way.
    std::unordered_map<int, PausedTimer> m_PausedTimer;
    std::vector<int> m_UpdateTimer; // The running timers that have an update callback.
    int64_t m_MinTime = 0;          // Never above the earliest deadline.
    int m_SerialId = 0;
};

} // namespace startup
