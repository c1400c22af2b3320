// Callbacks that cannot outlive their receiver. A Delegate is one callback; an Event is a list of them.
//
//     button->onClick.Add({this, &Shop::Buy});           // can be removed by naming it again
//     request.onDone = {this, [this] { Refresh(); }};    // silent once `this` is dead
//     timer.onTick = [count] { ... };                    // unowned: must not capture anything that can die
//
// A handler may leave out all of its parameters, and its result is ignored where none is wanted.
#pragma once

#include "base/Guard.h"
#include "base/Object.h"

#include <algorithm>
#include <functional>
#include <type_traits>
#include <vector>

namespace base {

template <class Signature>
class Delegate;

template <class R, class... Args>
class Delegate<R(Args...)> {
    template <class F>
    static constexpr bool kCallable = std::is_invocable_v<F&, Args...> || std::is_invocable_v<F&>;

public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    template <class F>
        requires(!std::is_same_v<F, Delegate> && kCallable<F>)
    Delegate(F function) : m_target(std::make_shared<Holder<F>>(std::move(function))) {}

    template <class F>
        requires(!std::is_member_function_pointer_v<F>)
    Delegate(Owner owner, F function)
        : m_owner(std::move(owner)), m_target(std::make_shared<Holder<F>>(std::move(function))) {}

    template <class T, class M, class C>
    Delegate(T* receiver, M C::* method) : Delegate(Owner(receiver), receiver, method) {}

    /// Bound to a life shorter than the receiver's.
    template <class T, class M, class C>
    Delegate(Owner owner, T* receiver, M C::* method) : Delegate(std::move(owner), Method<M, C>{receiver, method}) {}

    /// Set, and its receiver still lives.
    explicit operator bool() const { return m_target && !m_owner.IsDead(); }

    /// Does nothing, and gives R(), when empty or dead.
    R operator()(Args... args) const {
        if (!*this) return R();
        const std::shared_ptr<Target> target = m_target; // The handler may reassign this very delegate.
        return target->Call(std::forward<Args>(args)...);
    }

    /// Equal for copies, for the same receiver and method, and for the same plain function.
    bool operator==(const Delegate& other) const {
        if (m_owner != other.m_owner) return false;
        return m_target == other.m_target || (m_target && other.m_target && m_target->Equals(*other.m_target));
    }

private:
    struct Target {
        virtual ~Target() = default;
        virtual R Call(Args... args) = 0;
        virtual bool Equals(const Target& other) const = 0;
    };

    template <class M, class C>
    struct Method {
        C* receiver;
        M C::* method;

        decltype(auto) operator()(Args... args) const {
            if constexpr (std::is_invocable_v<M C::*, C*, Args...>)
                return (receiver->*method)(std::forward<Args>(args)...);
            else
                return (receiver->*method)();
        }
        bool operator==(const Method&) const = default;
    };

    template <class F>
    struct Holder final : Target {
        explicit Holder(F held) : function(std::move(held)) {}

        R Call([[maybe_unused]] Args... args) override {
            if constexpr (std::is_invocable_v<F&, Args...>)
                return static_cast<R>(function(std::forward<Args>(args)...));
            else
                return static_cast<R>(function());
        }
        bool Equals([[maybe_unused]] const Target& other) const override {
            if constexpr (std::is_pointer_v<F> || requires(F f) { f.method; }) {
                const auto* same = dynamic_cast<const Holder*>(&other);
                return same && same->function == function;
            } else
                return false;
        }

        F function;
    };

    Owner m_owner;
    std::shared_ptr<Target> m_target;
};

template <class... Args>
using Action = Delegate<void(Args...)>;

/// Handlers run in the order added, over a snapshot: one added or removed during a dispatch counts from the next. Dead
/// receivers are skipped, and a handler that throws is logged without stopping the others.
template <class... Args>
class Event {
public:
    void Add(Action<Args...> handler) {
        std::erase_if(m_handlers, [](const auto& held) { return !held; });
        if (handler) m_handlers.push_back(std::move(handler));
    }
    /// Removes the latest equal handler, and says whether there was one.
    bool Remove(const Action<Args...>& handler) {
        for (std::size_t i = m_handlers.size(); i-- > 0;) {
            if (m_handlers[i] != handler) continue;
            m_handlers.erase(m_handlers.begin() + i);
            return true;
        }
        return false;
    }
    void Clear() { m_handlers.clear(); }

    [[nodiscard]] bool Contains(const Action<Args...>& handler) const {
        return std::find(m_handlers.begin(), m_handlers.end(), handler) != m_handlers.end();
    }
    [[nodiscard]] bool IsEmpty() const {
        return std::none_of(m_handlers.begin(), m_handlers.end(), [](const auto& held) { return bool(held); });
    }

    void Invoke(Args... args) const {
        if (m_handlers.empty()) return;
        const auto snapshot = m_handlers;
        for (const auto& handler : snapshot)
            Guard("event handler", [&] { handler(args...); });
    }

private:
    std::vector<Action<Args...>> m_handlers;
};

} // namespace base
