// The result of a look-up that may find nothing. Unlike std::optional it is safe to read when empty (it gives T's
// default), and a null pointer is a value like any other: Some(nullptr) is Some.
#pragma once

#include <type_traits>
#include <utility>

namespace shell {

enum class OptionStatus { None = 0, Some = 1 };

template <class T>
class Option {
public:
    Option() = default;
    explicit Option(T value) : m_status(OptionStatus::Some), m_value(std::move(value)) {}

    static Option Some(T value) { return Option(std::move(value)); }
    static Option None() { return {}; }

    const T& Value() const { return m_value; }
    bool IsSome() const { return m_status == OptionStatus::Some; }
    bool IsNone() const { return m_status == OptionStatus::None; }

    template <class Func, class M = std::decay_t<std::invoke_result_t<Func&, const T&>>>
    M Match(Func someFunc, std::type_identity_t<M> noneValue) const {
        return IsSome() ? someFunc(m_value) : std::move(noneValue);
    }

private:
    OptionStatus m_status = OptionStatus::None;
    T m_value{};
};

// Some when the pointer is set, else None.
template <class Pointer>
Option<Pointer> SomeIfFound(Pointer pointer) {
    return pointer ? Option<Pointer>::Some(std::move(pointer)) : Option<Pointer>::None();
}

} // namespace shell
