// User data on its way through code that does not care what it is. Casts are checked.
//
// Text always travels as std::string. A shared_ptr to an Object can be read back as a pointer to any of the object's
// classes; everything else must be asked for as exactly the type that went in.
#pragma once

#include "base/Object.h"

#include <any>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>

namespace base {

namespace detail {
template <class T>
constexpr bool kIsSharedObject = false;
template <class T>
constexpr bool kIsSharedObject<std::shared_ptr<T>> = std::is_convertible_v<T*, Object*>;

[[noreturn]] void ThrowBadCast(const std::type_info& held, const std::type_info& wanted);
} // namespace detail

class Any {
public:
    Any() = default;
    Any(std::nullptr_t) {}
    Any(const char* text) : m_value(std::string(text)) {}
    Any(std::string_view text) : m_value(std::string(text)) {}
    template <class T>
        requires(!std::is_same_v<T, Any>)
    Any(T value) {
        if constexpr (!detail::kIsSharedObject<T>)
            m_value = std::move(value);
        else if (value)
            m_value = std::shared_ptr<Object>(std::move(value));
    }

    [[nodiscard]] bool HasValue() const { return m_value.has_value(); }

    template <class T>
    [[nodiscard]] std::optional<T> TryAs() const {
        if constexpr (detail::kIsSharedObject<T>) {
            if (const auto* object = std::any_cast<std::shared_ptr<Object>>(&m_value))
                if (T cast = std::dynamic_pointer_cast<typename T::element_type>(*object)) return cast;
        } else if (const T* value = std::any_cast<T>(&m_value))
            return *value;
        return std::nullopt;
    }
    template <class T>
    [[nodiscard]] bool Is() const {
        return TryAs<T>().has_value();
    }
    /// Throws, naming both types, if it holds something else or nothing.
    template <class T>
    [[nodiscard]] T As() const {
        if (std::optional<T> value = TryAs<T>()) return *std::move(value);
        detail::ThrowBadCast(m_value.type(), typeid(T));
    }
    /// The shared_ptr<T> it holds, or null.
    template <class T>
    [[nodiscard]] std::shared_ptr<T> Shared() const {
        return TryAs<std::shared_ptr<T>>().value_or(nullptr);
    }

private:
    std::any m_value;
};

/// A class's name without its namespaces.
[[nodiscard]] std::string TypeName(const std::type_info& type);

} // namespace base
