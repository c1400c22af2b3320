// The program's own clock, on a program that works for a second on its main thread, pinned to one core, while a second
// of work is done beside it on the same core: by a thread of its own, that time is its own; by another program, as by a
// build beside the tests, it is not.
#include "tests/endurance/OwnTime.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <ctime>
#include <iostream>
#include <thread>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Works until the calling thread has run so long.
void Work(double seconds) {
    const auto ran = [] {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
    };
    const double start = ran();
    for (volatile unsigned spin = 0; ran() - start < seconds; spin = spin + 1) {
    }
}

void PinToOneCore() {
    cpu_set_t cores;
    CPU_ZERO(&cores);
    sched_getaffinity(0, sizeof cores, &cores);
    int first = 0;
    while (!CPU_ISSET(first, &cores))
        ++first;
    CPU_ZERO(&cores);
    CPU_SET(first, &cores);
    sched_setaffinity(0, sizeof cores, &cores);
}

struct Timed {
    double wall = 0;
    double own = 0;
    double starved = 0;
};

// A program whose main thread works a second, once told to, with a second of work beside it on its core, by a thread
// of its own or by another process; timed by the wall clock and by its own, read every 20 ms as the endurance tests do.
Timed TimeWorkBeside(bool ownThread) {
    int go[2], done[2];
    EXPECT_EQ(pipe(go), 0);
    EXPECT_EQ(pipe(done), 0);
    const pid_t program = fork();
    if (program == 0) {
        PinToOneCore(); // The other process beside it takes it along.
        char byte = 0;
        if (read(go[0], &byte, 1) != 1) _exit(1);
        std::thread worker;
        if (ownThread)
            worker = std::thread([] { Work(1); });
        else if (fork() == 0) {
            Work(1);
            _exit(0);
        }
        Work(1);
        if (worker.joinable()) worker.join();
        if (write(done[1], &byte, 1) != 1) _exit(1);
        pause();
        _exit(0);
    }
    const Clock::time_point start = Clock::now();
    tests::OwnClock own(program, start);
    EXPECT_EQ(write(go[1], "g", 1), 1);
    Timed timed;
    for (pollfd ready{done[0], POLLIN, 0}; poll(&ready, 1, 20) == 0;)
        own.Seconds();
    timed.own = own.Seconds();
    timed.starved = own.Starved();
    timed.wall = std::chrono::duration<double>(Clock::now() - start).count();
    kill(program, SIGKILL);
    waitpid(program, nullptr, 0);
    for (const int end : {go[0], go[1], done[0], done[1]})
        close(end);
    std::cout << fmt::format("{}: {:.2f} s on the wall clock, {:.2f} s its own, {:.2f} s of that starved by its own\n",
                             ownThread ? "its own thread beside it" : "another program beside it", timed.wall,
                             timed.own, timed.starved);
    return timed;
}

TEST(OwnClock, CountsTheWaitThatTheProgramsOwnThreadsCausedAndLeavesOutTheRest) {
    const Timed starved = TimeWorkBeside(true);
    EXPECT_GT(starved.wall, 1.8);
    EXPECT_GT(starved.own, 1.8);

    const Timed beside = TimeWorkBeside(false);
    EXPECT_GT(beside.wall, 1.8);
    EXPECT_LT(beside.own, 1.3);
}

} // namespace
