// Enums that know their members' names and descriptions, from one list. At namespace scope:
//
//     VORLEK_ENUM(EFruit, Apple, Pear = 5, (Plum, "plum"), (Fig = 9, "fig"));
//
// The result is an ordinary `enum class EFruit : int`, so `enum class EFruit;` forward-declares it.
#pragma once

#include "base/Macros.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#define VORLEK_ENUM(Name, ...)                                                                                         \
    enum class Name : int { VORLEK_FOR_EACH(VORLEK_ENUM_DECLARE, Name, __VA_ARGS__) };                                 \
    [[maybe_unused]] inline std::span<const ::base::EnumMember> DescribeEnum(Name) {                                   \
        static constexpr ::base::EnumMember members[] = {VORLEK_FOR_EACH(VORLEK_ENUM_DESCRIBE, Name, __VA_ARGS__)};    \
        return members;                                                                                                \
    }                                                                                                                  \
    static_assert(true)

#define VORLEK_ENUM_DECLARE(Name, item) VORLEK_APPLY(VORLEK_ENUM_MEMBER, VORLEK_UNWRAP(item))
#define VORLEK_ENUM_MEMBER(member, ...) member,
#define VORLEK_ENUM_DESCRIBE(Name, item) VORLEK_APPLY(VORLEK_ENUM_ROW, Name, VORLEK_UNWRAP(item))
#define VORLEK_ENUM_ROW(Name, member, ...)                                                                             \
    {((::base::detail::EnumValue)Name::member).value, #member, __VA_OPT__(__VA_ARGS__)},

namespace base {

struct EnumMember {
    constexpr EnumMember(int number, std::string_view declaration, const char* text = nullptr)
        : value(number), name(declaration.substr(0, declaration.find_first_of(" ="))), description(text) {
        if (name.ends_with('_')) name.remove_suffix(1); // A keyword's escape is no part of the name.
    }

    int value;
    std::string_view name;
    const char* description; ///< Null if it has none.
};

namespace detail {
/// Swallows the "= 5" of a member's declaration, leaving its value.
struct EnumValue {
    template <class E>
    constexpr explicit EnumValue(E member) : value(static_cast<int>(member)) {}
    template <class T>
    constexpr EnumValue operator=(T) const {
        return *this;
    }
    int value;
};
std::string EnumText(std::span<const EnumMember> members, int value, bool preferDescription);
} // namespace detail

template <class E>
concept DescribedEnum = std::is_enum_v<E> && requires(E value) { DescribeEnum(value); };

/// In order of declaration.
template <DescribedEnum E>
std::span<const EnumMember> EnumMembers() {
    return DescribeEnum(E{});
}

template <DescribedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const EnumMember& member : EnumMembers<E>())
        values.push_back(static_cast<E>(member.value));
    return values;
}

/// The member's name, or the number if no member has that value.
template <DescribedEnum E>
std::string EnumName(E value) {
    return detail::EnumText(EnumMembers<E>(), static_cast<int>(value), false);
}

/// The member's description, or as EnumName if it has none.
template <DescribedEnum E>
std::string EnumDescription(E value) {
    return detail::EnumText(EnumMembers<E>(), static_cast<int>(value), true);
}

template <DescribedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    for (const EnumMember& member : EnumMembers<E>())
        if (member.name == name) return static_cast<E>(member.value);
    return std::nullopt;
}

template <DescribedEnum E>
std::optional<E> EnumFromDescription(std::string_view description) {
    for (const EnumMember& member : EnumMembers<E>())
        if (member.description && member.description == description) return static_cast<E>(member.value);
    return std::nullopt;
}

} // namespace base
