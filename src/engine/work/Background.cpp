#include "engine/work/Background.h"

#include "base/Context.h"
#include "engine/Engine.h"
#include "engine/time/Time.h"

#include <atomic>
#include <thread>
#include <vector>

namespace engine {
namespace {

struct Running {
    std::shared_ptr<BackgroundJob> job;
    std::function<void()> work;
    int frame = 0; // The one it began in.
    std::atomic<bool> finished = false;
    std::string error = {}; // The worker's until `finished`.
    std::thread thread = {};
};

struct State : base::Object {
    State() { Engine::Get().On(Phase::Network).Add({this, &State::Poll}); }
    ~State() override {
        for (const std::unique_ptr<Running>& running : jobs)
            running->thread.join();
    }

    void Poll() {
        const bool repeatable = Engine::Get().Options().simulatedUtcMilliseconds.has_value();
        // Work begun earlier in this frame, as by a tap, whose events come before this phase, waits for the next
        // frame even if it is done already: under a simulated clock its end must not hang on the worker's speed.
        std::erase_if(jobs, [&](const std::unique_ptr<Running>& running) {
            if (running->frame >= Time::FrameCount()) return false;
            if (!repeatable && !running->finished.load(std::memory_order_acquire)) return false;
            running->thread.join();
            running->job->error = std::move(running->error);
            running->job->done = true;
            return true;
        });
    }

    std::vector<std::unique_ptr<Running>> jobs;
};

void Work(Running& running) {
    constexpr char kUnsaid[] = "The work failed.";
    try {
        running.work();
    } catch (const std::exception& error) {
        running.error = *error.what() ? error.what() : kUnsaid;
    } catch (...) {
        running.error = kUnsaid;
    }
    running.finished.store(true, std::memory_order_release);
}

} // namespace

std::shared_ptr<const BackgroundJob> Background::Run(std::function<void()> work) {
    auto running = std::make_unique<Running>();
    running->job = std::make_shared<BackgroundJob>();
    running->work = std::move(work);
    running->frame = Time::FrameCount();
    Running& started = *base::Static<State>().jobs.emplace_back(std::move(running));
    started.thread = std::thread(Work, std::ref(started));
    return started.job;
}

} // namespace engine
