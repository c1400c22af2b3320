/*
 * Runs the life of a coroutine task: it is bound to owners, suspends on other tasks, and ends as
 * succeeded, failed or dropped. Settling resumes the waiters, while dropping passes on to them. A
 * Life lists its tasks by raw pointer and a task holds its lives by shared pointer, so a task must
 * unbind before it goes away.
 */
#include "base/Task.h"

#include "base/Context.h"
#include "base/Guard.h"

#include <algorithm>
#include <utility>

namespace base {
namespace detail {

TaskCore::TaskCore() = default;

TaskCore::~TaskCore() {
    Unbind();
    // A failure that nobody looked at through RethrowIfFailed is reported here rather than lost.
    if (exception && !m_observed) ReportException("task", exception);
}

void TaskCore::Start(std::coroutine_handle<> frame) {
    m_frame = frame;
    m_running = true;
    Bind(Context::Current().TaskOwner());
}

void TaskCore::Bind(const Owner& owner) {
    if (owner.IsDead()) {
        // The frame is already marked running, so the drop waits for the next Suspend.
        m_dropRequested = true;
    } else if (owner.m_life) {
        owner.m_life->tasks.push_back(this);
        m_lives.push_back(owner.m_life);
    }
}

void TaskCore::Unbind() {
    for (const std::shared_ptr<Life>& life : std::exchange(m_lives, {}))
        std::erase(life->tasks, this);
}

bool TaskCore::Suspend(TaskCore* awaited) {
    if (m_dropRequested || (awaited && awaited->status == Status::Dropped)) {
        // Drop only records a request while m_running is set, so the flag is cleared first. True
        // means the coroutine must not go on, as its frame is gone.
        m_running = false;
        Drop();
        return true;
    }
    // False lets the coroutine continue at once, because there is nothing left to wait for.
    if (!awaited || awaited->status != Status::Pending) return false;
    m_running = false;
    awaited->m_waiters.push_back(shared_from_this());
    return true;
}

void TaskCore::Resume() {
    if (status != Status::Pending) return;
    // While a life drops its tasks one by one, the destructor of one may complete what the next is waiting for.
    for (const std::shared_ptr<Life>& life : m_lives)
        if (!life->alive) return Drop();
    m_running = true;
    m_frame.resume();
}

void TaskCore::DestroyFrame() {
    Unbind();
    // The handle is nulled before destroy, so destructors that lead back here cannot destroy the
    // frame twice.
    if (m_frame) std::exchange(m_frame, nullptr).destroy();
}

void TaskCore::FinishFrame() {
    // Destroying the frame may let go of the last other reference to this core, which Settle still
    // needs.
    const std::shared_ptr<TaskCore> self = shared_from_this();
    DestroyFrame();
    Settle();
}

void TaskCore::Settle() {
    const std::shared_ptr<TaskCore> self = shared_from_this();
    // The status changes before the waiters run, so one that awaits this task again does not
    // suspend.
    status = exception ? Status::Failed : Status::Succeeded;
    for (const std::shared_ptr<TaskCore>& waiter : std::exchange(m_waiters, {}))
        waiter->Resume();
}

void TaskCore::Drop() {
    if (status != Status::Pending) return;
    // A frame cannot be destroyed while its own code is executing.
    if (m_running) {
        m_dropRequested = true;
        return;
    }
    const std::shared_ptr<TaskCore> self = shared_from_this();
    status = Status::Dropped;
    DestroyFrame();
    for (const std::shared_ptr<TaskCore>& waiter : std::exchange(m_waiters, {}))
        waiter->Drop();
}

void TaskCore::DropAllOf(Life& life) {
    // The list is read afresh each round because a drop can unbind other tasks. Popping first
    // guarantees progress even when a running task merely notes the request.
    while (!life.tasks.empty()) {
        TaskCore* task = life.tasks.back();
        life.tasks.pop_back();
        task->Drop();
    }
}

bool TaskCore::IsAbandoned() const {
    // all_of is true for an empty list, so a task without waiters is judged by its own status.
    if (m_waiters.empty()) return status == Status::Dropped;
    return std::ranges::all_of(m_waiters, [](const auto& waiter) { return waiter->status == Status::Dropped; });
}

void TaskCore::RethrowIfFailed() {
    m_observed = true;
    if (exception) std::rethrow_exception(exception);
}

std::shared_ptr<void> MakeSourceToken(std::shared_ptr<TaskCore> core) {
    // A shared_ptr runs its deleter even for a null pointer, so losing the last token drops the
    // task. If it has already settled, Drop does nothing.
    return {nullptr, [core = std::move(core)](void*) { core->Drop(); }};
}

} // namespace detail

Task<> WhenAll(std::vector<Task<>> tasks) {
    std::exception_ptr first;
    for (const Task<>& task : tasks) {
        try {
            co_await task;
        } catch (...) {
            // The first failure in list order is kept until the remaining tasks have been awaited;
            // later ones are discarded.
            if (!first) first = std::current_exception();
        }
    }
    if (first) std::rethrow_exception(first);
}

} // namespace base
