// How long a program watched from outside took by its own pace: the wall clock less the time that its main thread
// stood ready to run while no core was free for it, and that the program's own other threads cannot have taken. Tests
// and builds beside it take cores from it, and that time says nothing of the program, so a second of play measured this
// way is the same on a quiet machine and a busy one, while a frame that works, sleeps or waits on anything but a free
// core still counts whole, and so does one that waits while the program's own threads hold the cores.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>

namespace tests {

// What the scheduler tells of one thread: the seconds that it has run, and that it has waited for a core.
struct Scheduled {
    double ran = 0;
    double waited = 0;
};

// Of the thread `thread` of `process`, or nothing where the system does not tell or the thread has gone.
inline std::optional<Scheduled> ScheduledOf(pid_t process, const std::string& thread) {
    std::ifstream stat("/proc/" + std::to_string(process) + "/task/" + thread + "/schedstat");
    long long running = 0, waiting = 0;
    if (!(stat >> running >> waiting)) return std::nullopt;
    return Scheduled{static_cast<double>(running) / 1e9, static_cast<double>(waiting) / 1e9};
}

// The program's own seconds since `start`, soon after it was started. Between two readings, the main thread's wait for
// a core is left out only as far as it is more than the time that the program's other threads ran meanwhile: so much
// of it they may have caused, on the main thread's core, and that much counts as the program's own. A thread that ends
// between two readings is counted as far as the last one saw it. Once the process has gone, the time is taken as it
// was last read.
class OwnClock {
public:
    using Clock = std::chrono::steady_clock;

    OwnClock(pid_t process, Clock::time_point start)
        : m_process(process), m_start(start), m_main(std::to_string(process)) {
        Read();
    }

    double Seconds() {
        const double wall = std::chrono::duration<double>(Clock::now() - m_start).count();
        Read();
        return wall - m_leftOut;
    }
    // The main thread's wait that the program's own threads may have caused, counted as its own, since the start.
    double Starved() const { return m_starved; }

private:
    void Read() {
        const std::optional<Scheduled> main = ScheduledOf(m_process, m_main);
        if (!main) return;
        std::map<std::string, double> ran;
        double others = 0;
        std::error_code error;
        for (const auto& task :
             std::filesystem::directory_iterator("/proc/" + std::to_string(m_process) + "/task", error)) {
            const std::string thread = task.path().filename().string();
            if (thread == m_main) continue;
            const std::optional<Scheduled> scheduled = ScheduledOf(m_process, thread);
            if (!scheduled) continue;
            ran[thread] = scheduled->ran;
            const auto before = m_ran.find(thread);
            // A thread not seen before started since the last reading, or is read for the first time.
            if (m_read) others += scheduled->ran - (before == m_ran.end() ? 0 : before->second);
        }
        if (m_read) {
            const double waited = main->waited - m_waited;
            const double theirs = std::min(waited, std::max(0.0, others));
            m_leftOut += waited - theirs;
            m_starved += theirs;
        }
        m_waited = main->waited;
        m_ran = std::move(ran);
        m_read = true;
    }

    pid_t m_process;
    Clock::time_point m_start;
    std::string m_main;
    bool m_read = false;
    double m_waited = 0;                 // By the main thread, at the last reading.
    std::map<std::string, double> m_ran; // By each other thread, at the last reading.
    double m_leftOut = 0;
    double m_starved = 0;
};

} // namespace tests
