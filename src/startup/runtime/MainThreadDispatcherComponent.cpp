/*
 * Other threads push functions under a lock, and Update drains them on the main thread. The queue,
 * the lock and the current instance sit together in Shared, which each dispatcher reaches through
 * a reference taken when it is constructed.
 */
#include "startup/runtime/MainThreadDispatcherComponent.h"

#include "base/Context.h"
#include "base/Ref.h"
#include "engine/time/Time.h"

#include <deque>
#include <mutex>

namespace startup {

struct MainThreadDispatcherComponent::Shared {
    // Recursive, because Update holds it while work runs, and that work may call Enqueue on the
    // same thread.
    std::recursive_mutex lock;
    std::deque<std::function<void()>> _executionQueue;
    base::Ref<MainThreadDispatcherComponent> _instance;
};

// Looked up here because other threads have no way to the client's context.
MainThreadDispatcherComponent::MainThreadDispatcherComponent() : m_shared(base::Static<Shared>()) {}

bool MainThreadDispatcherComponent::Exists() {
    return base::Static<Shared>()._instance != nullptr;
}

MainThreadDispatcherComponent& MainThreadDispatcherComponent::Instance() {
    if (!Exists()) throw std::logic_error("No main thread dispatcher was found. Add one to the scene.");
    return *base::Static<Shared>()._instance;
}

void MainThreadDispatcherComponent::Enqueue(std::function<void()> action) {
    const std::lock_guard held(m_shared.lock);
    m_shared._executionQueue.push_back(std::move(action));
}

std::future<void> MainThreadDispatcherComponent::EnqueueAsync(std::function<void()> action) {
    // A packaged_task can only be moved, while std::function needs something it can copy, so the
    // task is held by a shared pointer. Waiting for the future on the main thread before Update
    // has run the work would block for good.
    const auto work = std::make_shared<std::packaged_task<void()>>(std::move(action));
    std::future<void> outcome = work->get_future();
    Enqueue([work] { (*work)(); });
    return outcome;
}

base::Task<> MainThreadDispatcherComponent::ActionWrapper(std::function<void()> a) {
    a();
    co_await engine::Time::NextFrame();
}

void MainThreadDispatcherComponent::OnCreate() {
    FrameworkComponent::OnCreate();
    // The first dispatcher stays the instance; a later one still drains the same queue.
    if (!Exists()) m_shared._instance = this;
}

void MainThreadDispatcherComponent::Update() {
    // Held until the queue is empty, so other threads wait in Enqueue while the work runs.
    const std::lock_guard held(m_shared.lock);
    while (!m_shared._executionQueue.empty()) {
        std::function<void()> action = std::move(m_shared._executionQueue.front());
        m_shared._executionQueue.pop_front();
        ActionWrapper(std::move(action));
    }
}

} // namespace startup
