// A number that can be watched: health, coins, a weapon's cooldown. Whoever declares one owns it; others get its
// IReadonly side, and keep that across frames as a base::Ref.
#pragma once

#include "base/Delegate.h"
#include "base/Format.h"
#include "base/Log.h"

#include <algorithm>
#include <type_traits>
#include <vector>

namespace battle {

// A listener takes the new value, or the new and the old: `hp.Register(this, &Bar::OnHpChange)`.
template <class T>
class IReadonly : public base::Object {
public:
    T Value() const { return _value; }
    std::string ToString() const { return base::ToText(_value); }

    template <class... A>
    void Register(base::Action<A...> callback) const {
        auto& listeners = ListenersOf<A...>();
        if (std::ranges::find(listeners, callback) != listeners.end())
            return base::Log(base::LogLevel::Error, "Writeable不允许添加重复的委托");
        listeners.push_back(std::move(callback));
    }
    // Also tells it the present value.
    template <class... A>
    void RegisterWithValue(base::Action<A...> callback) const {
        callback(static_cast<A>(_value)...);
        ListenersOf<A...>().push_back(std::move(callback));
    }
    template <class... A>
    void Unregister(const base::Action<A...>& callback) const {
        auto& listeners = ListenersOf<A...>();
        const auto found = std::find(listeners.rbegin(), listeners.rend(), callback);
        if (found != listeners.rend()) listeners.erase(std::next(found).base());
    }

    template <class R, class C, class... A>
    void Register(R* receiver, void (C::*method)(A...)) const {
        Register(base::Action<A...>(receiver, method));
    }
    template <class R, class C, class... A>
    void RegisterWithValue(R* receiver, void (C::*method)(A...)) const {
        RegisterWithValue(base::Action<A...>(receiver, method));
    }
    template <class R, class C, class... A>
    void Unregister(R* receiver, void (C::*method)(A...)) const {
        Unregister(base::Action<A...>(receiver, method));
    }

protected:
    explicit IReadonly(T value) : _value(value) {}

    T _value;
    mutable std::vector<base::Action<T>> OnValueChanged;
    mutable std::vector<base::Action<T, T>> OnValueChangedWithOrigin;

private:
    template <class... A>
    auto& ListenersOf() const {
        if constexpr (sizeof...(A) == 1)
            return OnValueChanged;
        else
            return OnValueChangedWithOrigin;
    }
};

template <class T>
class Writeable : public IReadonly<T> {
public:
    explicit Writeable(T value = {}) : IReadonly<T>(value) {}
    static Writeable Create(T value = {}) { return Writeable(value); }
    static void TrySet(IReadonly<T>* target, T value) {
        if (auto* writeable = dynamic_cast<Writeable*>(target)) writeable->SetValue(value);
    }

    // Listeners may write again, register and unregister; each write goes over the listeners that it found.
    void SetValue(T value) {
        if (value == this->_value) return;
        const T old = std::exchange(this->_value, Check(value));
        for (const auto& listener : std::vector(this->OnValueChanged))
            listener(this->_value);
        const T current = this->_value;
        for (const auto& listener : std::vector(this->OnValueChangedWithOrigin))
            listener(current, old);
    }

    // Back to zero without listeners, telling nobody.
    void Clear() {
        this->_value = {};
        this->OnValueChanged.clear();
        this->OnValueChangedWithOrigin.clear();
    }

protected:
    virtual T Check(T value) { return value; }
};

} // namespace battle
