// The one formatter for "{0}" templates, which often come from tables and so must never be trusted.
//
// A hole is {index[,width][:style]}; "{{" and "}}" are braces. The number styles are D (zero-padded), F (fixed), N
// (fixed, with thousands separators), P (percent) and X (hexadecimal), each with an optional digit count, and pictures
// such as "00" and "0.##". Ties round away from zero. A hole that is malformed or has no argument stays as it stands.
#pragma once

#include "base/Enum.h"

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace base {

struct FormatArg {
    FormatArg(bool flag) : value(std::string(flag ? "True" : "False")) {}
    FormatArg(std::integral auto number) : value(static_cast<std::int64_t>(number)) {}
    FormatArg(float number) : value(number) {}
    FormatArg(double number) : value(number) {}
    FormatArg(const char* text) : value(std::string(text)) {}
    FormatArg(std::string_view text) : value(std::string(text)) {}
    FormatArg(std::string text) : value(std::move(text)) {}
    FormatArg(DescribedEnum auto member) : value(EnumName(member)) {}

    std::variant<std::int64_t, float, double, std::string> value;
};

[[nodiscard]] std::string FormatList(std::string_view format, std::span<const FormatArg> args);

template <class... Args>
[[nodiscard]] std::string Format(std::string_view format, const Args&... args) {
    const std::initializer_list<FormatArg> list{FormatArg(args)...};
    return FormatList(format, {list.begin(), list.size()});
}

/// One value in one style. Without a style a float shows up to 7 significant digits and a double up to 15.
[[nodiscard]] std::string ToText(const FormatArg& value, std::string_view style = {});

} // namespace base
