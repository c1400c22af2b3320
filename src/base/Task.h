// Eager coroutines on the main thread. A task runs at once up to its first wait, and goes on inside whatever completes
// that wait. Discarding the Task is the way to fire and forget; an exception nobody awaits is reported.
//
// A task belongs to the Object whose method it is, to every `Owner` among its parameters, to whatever it names with
// `co_await BindTo(owner)`, and to the Context. When any of them dies the task is dropped: its locals are destroyed and
// it never goes on, and neither does a task that waits for it. One that is running then is dropped at its next wait.
//
// Take parameters by value. A capturing lambda must never be a coroutine.
#pragma once

#include "base/Object.h"

#include <coroutine>
#include <exception>
#include <optional>
#include <type_traits>
#include <vector>

namespace base {

template <class T = void>
class Task;

/// `co_await BindTo(scope);` gives the running task one more owner.
struct BindTo {
    explicit BindTo(Owner newOwner) : owner(std::move(newOwner)) {}
    Owner owner;
};

namespace detail {

/// What a task, its handles and its waiters share. It has a frame only if a coroutine stands behind it.
class TaskCore : public std::enable_shared_from_this<TaskCore> {
public:
    enum class Status { Pending, Succeeded, Failed, Dropped };

    TaskCore();
    virtual ~TaskCore();

    void Start(std::coroutine_handle<> frame);
    void Bind(const Owner& owner);
    /// Parks this coroutine on `awaited` (null: just checks its owners). False if it may run on at once.
    bool Suspend(TaskCore* awaited);
    void FinishFrame();
    void Settle();
    void Drop();
    void RethrowIfFailed();
    [[nodiscard]] bool IsAbandoned() const;
    static void DropAllOf(Life& life);

    Status status = Status::Pending;
    std::exception_ptr exception;

private:
    void DestroyFrame();
    void Resume();
    void Unbind();

    std::coroutine_handle<> m_frame;
    std::vector<std::shared_ptr<TaskCore>> m_waiters;
    std::vector<std::shared_ptr<Life>> m_lives;
    bool m_running = false;
    bool m_dropRequested = false;
    bool m_observed = false;
};

template <class T>
struct TaskState : TaskCore {
    std::optional<T> value;
};
template <>
struct TaskState<void> : TaskCore {};

/// Drops the task behind a Completion when the last copy of that Completion goes unsettled.
std::shared_ptr<void> MakeSourceToken(std::shared_ptr<TaskCore> core);

template <class T>
struct Awaiter {
    TaskCore* self;
    std::shared_ptr<TaskState<T>> awaited;

    bool await_ready() const noexcept { return false; }
    bool await_suspend(std::coroutine_handle<>) { return self->Suspend(awaited.get()); }
    T await_resume() {
        if (awaited) awaited->RethrowIfFailed();
        if constexpr (!std::is_void_v<T>) return *awaited->value;
    }
};

struct FinalAwaiter {
    TaskCore* self;

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<>) const noexcept { self->FinishFrame(); }
    void await_resume() const noexcept {}
};

template <class T>
struct PromiseResult {
    std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();
    void return_value(T value) { state->value.emplace(std::move(value)); }
};
template <>
struct PromiseResult<void> {
    std::shared_ptr<TaskState<void>> state = std::make_shared<TaskState<void>>();
    void return_void() {}
};

template <class T>
struct Promise : PromiseResult<T> {
    Promise() = default;
    template <class First, class... Rest>
    Promise(First& first, Rest&... rest) {
        if constexpr (std::is_convertible_v<First*, const Object*>) this->state->Bind(&first);
        BindIfOwner(first);
        (BindIfOwner(rest), ...);
    }

    Task<T> get_return_object() {
        this->state->Start(std::coroutine_handle<Promise>::from_promise(*this));
        return Task<T>(this->state);
    }
    std::suspend_never initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {this->state.get()}; }
    void unhandled_exception() { this->state->exception = std::current_exception(); }

    template <class U>
    Awaiter<U> await_transform(const Task<U>& task) {
        return {this->state.get(), task.m_state};
    }
    Awaiter<void> await_transform(const BindTo& binding) {
        this->state->Bind(binding.owner);
        return {this->state.get(), nullptr};
    }

private:
    template <class Parameter>
    void BindIfOwner([[maybe_unused]] const Parameter& parameter) {
        if constexpr (std::is_same_v<Parameter, Owner>) this->state->Bind(parameter);
    }
};

} // namespace detail

/// A copyable handle to a result that may not be there yet. Any number of tasks may await it.
template <class T>
class Task {
public:
    using promise_type = detail::Promise<T>;

    /// A Task<> that has already completed.
    Task()
        requires std::is_void_v<T>
    = default;
    explicit Task(std::shared_ptr<detail::TaskState<T>> state) : m_state(std::move(state)) {}

    [[nodiscard]] bool IsPending() const { return m_state && m_state->status == Status::Pending; }
    /// It ran to its end, with a result or an exception. A dropped task is neither pending nor completed.
    [[nodiscard]] bool IsCompleted() const {
        return !m_state || m_state->status == Status::Succeeded || m_state->status == Status::Failed;
    }
    /// The result of a completed task; rethrows its exception.
    T Result() const {
        if (m_state) m_state->RethrowIfFailed();
        if constexpr (!std::is_void_v<T>) return m_state->value.value();
    }
    /// Drops the task, as if its owner had died.
    void Cancel() const {
        if (m_state) m_state->Drop();
    }

private:
    template <class>
    friend struct detail::Promise;
    using Status = detail::TaskCore::Status;
    std::shared_ptr<detail::TaskState<T>> m_state;
};

/// The giving end of a task that is not a coroutine. Copies share one task, so a callback can capture it by value. Only
/// the first result counts. If every copy goes without giving one, the task is dropped.
template <class T = void>
class Completion {
public:
    [[nodiscard]] Task<T> GetTask() const { return Task<T>(m_state); }
    [[nodiscard]] bool IsPending() const { return m_state->status == detail::TaskCore::Status::Pending; }
    /// Nobody is left to hear the result: the task was cancelled, or all who waited for it were dropped.
    [[nodiscard]] bool IsAbandoned() const { return m_state->IsAbandoned(); }

    /// Resumes the waiters before it returns.
    template <class... Value>
    void SetResult(Value&&... value) const {
        if (!IsPending()) return;
        if constexpr (!std::is_void_v<T>) m_state->value.emplace(std::forward<Value>(value)...);
        m_state->Settle();
    }
    template <class Exception>
    void SetException(Exception exception) const {
        if (!IsPending()) return;
        if constexpr (std::is_same_v<Exception, std::exception_ptr>)
            m_state->exception = exception;
        else
            m_state->exception = std::make_exception_ptr(std::move(exception));
        m_state->Settle();
    }

private:
    std::shared_ptr<detail::TaskState<T>> m_state = std::make_shared<detail::TaskState<T>>();
    std::shared_ptr<void> m_token = detail::MakeSourceToken(m_state);
};

template <class T>
Task<T> FromResult(T value) {
    co_return value;
}

/// Waits for every task, then rethrows the first exception among them, if any.
Task<> WhenAll(std::vector<Task<>> tasks);

template <class T>
    requires(!std::is_void_v<T>)
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
    std::vector<Task<>> waits;
    for (const Task<T>& task : tasks)
        waits.push_back([](Task<T> awaited) -> Task<> { co_await awaited; }(task));
    co_await WhenAll(std::move(waits));

    std::vector<T> results;
    for (const Task<T>& task : tasks)
        results.push_back(task.Result());
    co_return results;
}

} // namespace base
