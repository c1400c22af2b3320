// Queued, typed events. An event is a value of any class; it is delivered in the engine's next event phase to whoever
// is subscribed to that class by then. One fired by a handler waits for the following frame.
//
//     events.Subscribe<ShowEntitySuccessEventArgs>({this, &EntityManagers::OnShowEntitySuccess});
//     events.Fire(EnemyDieEvent::Create(...));
#pragma once

#include "base/Delegate.h"
#include "base/Pool.h"
#include "framework/FrameworkComponent.h"

#include <functional>
#include <typeindex>
#include <unordered_map>

namespace framework {

// The base of a pooled event class T. Firing hands it over: it goes back to the pool once it has been delivered.
template <class T>
class GameEventArgs : public base::Poolable {
public:
    static int EventId() { return static_cast<int>(typeid(T).hash_code()); }
    int Id() const { return EventId(); }
};

class EventComponent : public FrameworkComponent {
public:
    template <class T>
    using Handler = base::Action<const T&>;

    // Subscribing twice, and unsubscribing what is not subscribed, do nothing.
    template <class T>
    void Subscribe(Handler<T> handler) {
        if (!Check<T>(handler)) Handlers<T>().Add(std::move(handler));
    }
    template <class T>
    void Unsubscribe(const Handler<T>& handler) {
        Handlers<T>().Remove(handler);
    }
    template <class T>
    bool Check(const Handler<T>& handler) {
        return Handlers<T>().Contains(handler);
    }

    template <class T>
    void Fire(T event) {
        m_queue.push_back([this, event = std::move(event)] { Handlers<T>().Invoke(event); });
    }
    template <class T>
    void Fire(std::shared_ptr<T> pooled) {
        m_queue.push_back([this, pooled = std::move(pooled)] {
            Handlers<T>().Invoke(*pooled);
            base::Release(pooled);
        });
    }

protected:
    void OnCreate() override;

private:
    template <class T>
    base::Event<const T&>& Handlers() {
        std::shared_ptr<void>& handlers = m_handlers[typeid(T)];
        if (!handlers) handlers = std::make_shared<base::Event<const T&>>();
        return *static_cast<base::Event<const T&>*>(handlers.get());
    }

    void Deliver();

    std::unordered_map<std::type_index, std::shared_ptr<void>> m_handlers;
    std::vector<std::function<void()>> m_queue;
};

} // namespace framework
