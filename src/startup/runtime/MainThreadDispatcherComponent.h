// A queue through which any thread can hand work to the main thread, which runs it in its next frame. The queue
// belongs to the client and outlives any one dispatcher. Only Enqueue and EnqueueAsync may be called off the main
// thread, through a pointer that was taken on it.
#pragma once

#include "base/Task.h"
#include "framework/FrameworkComponent.h"

#include <functional>
#include <future>

namespace startup {

class MainThreadDispatcherComponent : public framework::FrameworkComponent {
public:
    MainThreadDispatcherComponent();

    static bool Exists();
    // Throws when there is no dispatcher.
    static MainThreadDispatcherComponent& Instance();

    // A function, or one that starts a task. Work that is enqueued by running work runs in the same frame.
    void Enqueue(std::function<void()> action);
    // A future, because tasks live on the main thread only. It carries whatever the action throws.
    std::future<void> EnqueueAsync(std::function<void()> action);
    // Runs the action now and ends a frame later.
    base::Task<> ActionWrapper(std::function<void()> a);

protected:
    void OnCreate() override;
    void Update() override;

private:
    struct Shared;
    Shared& m_shared;
};

} // namespace startup
