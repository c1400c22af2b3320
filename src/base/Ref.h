// A weak pointer for anything kept across frames. It reads null once its target is dead, and throws if used then.
#pragma once

#include "base/Object.h"

#include <stdexcept>
#include <type_traits>

namespace base {

struct NullReference : std::logic_error {
    using std::logic_error::logic_error;
};

[[noreturn]] void ThrowNullReference();

/// `*pointer`, for raw and smart pointers that may be null: throws NullReference instead of crashing.
template <class Pointer>
auto& Deref(const Pointer& pointer) {
    if (!pointer) ThrowNullReference();
    return *pointer;
}

/// T is an Object, or an interface that an Object implements. It may be incomplete where the Ref is only declared.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : m_target(target), m_owner(ObjectOf(target)) {}
    /// Goes null when `owner` dies, which must be no later than the target: one showing of a pooled entity, say.
    Ref(T* target, Owner owner) : m_target(target), m_owner(std::move(owner)) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : m_target(other.Get()), m_owner(other.GetOwner()) {}

    [[nodiscard]] T* Get() const { return m_owner.IsDead() ? nullptr : m_target; }
    [[nodiscard]] const Owner& GetOwner() const { return m_owner; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!m_target || m_owner.IsDead()) ThrowNullReference();
        return m_target;
    }

private:
    static const Object* ObjectOf(T* target) {
        if constexpr (std::is_convertible_v<T*, const Object*>)
            return target;
        else
            return target ? &dynamic_cast<const Object&>(*target) : nullptr;
    }

    T* m_target = nullptr;
    Owner m_owner;
};

} // namespace base
