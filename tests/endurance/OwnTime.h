// How long a program watched from outside took by its own pace: the wall clock less the time that its main thread
// stood ready to run while no core was free for it. Tests and builds beside it take cores from it, and that time says
// nothing of the program, so a second of play measured this way is the same on a quiet machine and a busy one, while
// a frame that works, sleeps or waits on anything but a free core still counts whole.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <fstream>
#include <optional>
#include <string>

namespace tests {

// The seconds that the main thread of `process` has waited for a core since it started, or nothing where the system
// does not tell or the process has gone.
inline std::optional<double> WaitedForACore(pid_t process) {
    std::ifstream stat("/proc/" + std::to_string(process) + "/task/" + std::to_string(process) + "/schedstat");
    long long running = 0, waiting = 0;
    if (!(stat >> running >> waiting)) return std::nullopt;
    return static_cast<double>(waiting) / 1e9;
}

// The program's own seconds since `start`, soon after it was started. Once the process has gone, what it waited is
// taken as it was last read.
class OwnClock {
public:
    using Clock = std::chrono::steady_clock;

    OwnClock(pid_t process, Clock::time_point start)
        : m_process(process), m_start(start), m_first(WaitedForACore(process).value_or(0)), m_last(m_first) {}

    double Seconds() {
        const double wall = std::chrono::duration<double>(Clock::now() - m_start).count();
        m_last = WaitedForACore(m_process).value_or(m_last);
        return wall - (m_last - m_first);
    }

private:
    pid_t m_process;
    Clock::time_point m_start;
    double m_first, m_last;
};

} // namespace tests
