/*
 * Fills numbered holes in a template and renders numbers in a named style or a digit picture.
 * FormatList finds the holes, FillHole splits one into index, width and style, and ToText picks
 * the rendering by the argument's type. Decimal styles and pictures meet in Render, which rounds
 * and pads text digits instead of doing binary arithmetic. Percent styles only move the decimal
 * point before that.
 */
#include "base/Format.h"

#include "base/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace base {
namespace {

constexpr int kMaxDigits = 99; // Bounds what a hostile template can make us allocate.

/// A number as decimal digits, so that rounding sees 2.675 and not the binary value just below it.
struct Decimal {
    bool negative = false;
    std::string digits;
    int point = 0; ///< How many digits stand before the decimal point.

    // `negative` is declared before `digits`, so it is already set here and drops the sign as an
    // offset of 1: -42 gives "42" with point 2. The value is never negated, so the smallest
    // integer works too.
    explicit Decimal(std::int64_t value) : negative(value < 0), digits(std::to_string(value).substr(negative)) {
        point = static_cast<int>(digits.size());
    }
    // With 15 significant digits, 2.675 prints as 2.67500000000000e+00, which gives the digits
    // 267500000000000 and point 1.
    Decimal(double value, int significant) : negative(value < 0) {
        const std::string text = fmt::format("{:.{}e}", std::abs(value), significant - 1);
        const std::size_t exponent = text.find('e');
        digits = Replace(text.substr(0, exponent), ".", "");
        point = ParseInt(text.substr(exponent + 1)).value_or(0) + 1;
    }
};

// Zeros are added up to the two minimums; digits beyond maxDecimals are rounded away.
struct Picture {
    int minWhole = 1, minDecimals = 0, maxDecimals = 0;
    bool grouped = false;
};

// 2.675 with two decimals becomes "02675..." with point 2 and kept 4. The digit at 4 is 5, so
// "0267" is raised to "0268" and the result is "2.68".
std::string Render(Decimal number, const Picture& picture) {
    // One spare zero in front takes a carry.
    const int padding = 1 + std::max(0, -number.point);
    std::string digits = std::string(padding, '0') + number.digits;
    const std::size_t point = number.point + padding, kept = point + picture.maxDecimals;
    // Makes sure that there is a digit at `kept` to round by, even when the number has fewer
    // decimals than the picture.
    digits.resize(std::max(digits.size(), kept + 1), '0');
    bool carry = digits[kept] >= '5';
    digits.resize(kept);
    // The carry runs left through nines: 9.99 to one decimal goes from "099" to "100", which reads
    // 10.0.
    for (std::size_t i = kept; carry && i-- > 0;) {
        carry = digits[i] == '9';
        digits[i] = carry ? '0' : static_cast<char>(digits[i] + 1);
    }

    std::string whole = digits.substr(0, point), fraction = digits.substr(point);
    // All leading zeros go, even the only one, and minWhole puts back what the picture asks for.
    // With "#.##", 0.5 is therefore ".5".
    whole.erase(0, whole.find_first_not_of('0'));
    whole.insert(0, std::max(0, picture.minWhole - static_cast<int>(whole.size())), '0');
    // Working from the right keeps the remaining positions valid: 1234567 gets a comma at 4, then
    // at 1.
    for (int i = static_cast<int>(whole.size()) - 3; picture.grouped && i > 0; i -= 3)
        whole.insert(i, ",");
    while (std::ssize(fraction) > picture.minDecimals && fraction.back() == '0')
        fraction.pop_back();
    // Judged on the rounded digits, so -0.004 with two decimals is "0.00" without a sign.
    const bool minus = number.negative && digits.find_first_not_of('0') != std::string::npos;
    return (minus ? "-" : "") + whole + (fraction.empty() ? "" : "." + fraction);
}

// Text before the first and after the last placeholder is copied; what lies between only sets the
// counts. "#,##0" asks for one whole digit and grouping, and "0%" shows 0.25 as "25%". A style
// without placeholders is returned as it is.
std::string RenderPicture(Decimal number, std::string_view style) {
    const std::size_t first = style.find_first_of("0#"), last = style.find_last_of("0#");
    if (first == std::string_view::npos) return std::string(style);
    const std::string_view body = style.substr(first, last - first + 1), whole = body.substr(0, body.find('.'));
    const std::string_view fraction = body.substr(whole.size());
    const auto count = [](std::string_view text, char c) { return static_cast<int>(std::ranges::count(text, c)); };
    if (Contains(style, "%")) number.point += 2;
    const Picture picture{count(whole, '0'), count(fraction, '0'), count(fraction, '0') + count(fraction, '#'),
                          Contains(whole, ",")};
    return fmt::format("{}{}{}", style.substr(0, first), Render(number, picture), style.substr(last + 1));
}

std::string RenderStyled(Decimal number, std::string_view style) {
    if (style.empty()) return Render(number, {1, 0, kMaxDigits});
    const std::optional<int> given = ParseInt(style.substr(1));
    const int digits = std::clamp(given.value_or(2), 0, kMaxDigits);
    if (given || style.size() == 1) {
        switch (ToUpper(style)[0]) {
        case 'D': return Render(number, {given ? std::max(digits, 1) : 1});
        case 'F': return Render(number, {1, digits, digits});
        case 'N': return Render(number, {1, digits, digits, true});
        case 'P': number.point += 2; return Render(number, {1, digits, digits, true}) + "%";
        // The picture "00" also reads as one character and a count, so it arrives here and goes on
        // to RenderPicture.
        default: break;
        }
    }
    return RenderPicture(number, style);
}

std::string RenderReal(double value, int significant, std::string_view style) {
    // These have no digits for Decimal to take apart.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    return RenderStyled(Decimal(value, significant), style);
}

std::optional<std::string> FillHole(std::string_view hole, std::span<const FormatArg> args) {
    const std::size_t colon = hole.find(':');
    const std::string_view head = hole.substr(0, colon);
    // Searched before the colon only, so the comma in "0:#,##0" belongs to the style and is not
    // taken for a width.
    const std::size_t comma = head.find(',');
    const std::optional<int> index = ParseInt(head.substr(0, comma));
    const std::optional<int> width = comma == std::string_view::npos ? 0 : ParseInt(head.substr(comma + 1));
    if (!index || !width || *index < 0 || *index >= std::ssize(args)) return std::nullopt;

    const std::string text = ToText(args[*index], colon == std::string_view::npos ? "" : hole.substr(colon + 1));
    // Clamping comes before abs, so the smallest int is not negated. Text wider than the hole is
    // not cut, and a negative width pads on the right.
    const std::string padding(std::max(0, std::abs(std::clamp(*width, -kMaxDigits, kMaxDigits)) - Utf16Length(text)),
                              ' ');
    return *width < 0 ? text + padding : padding + text;
}

} // namespace

std::string ToText(const FormatArg& value, std::string_view style) {
    if (const auto* text = std::get_if<std::string>(&value.value)) return *text;
    // 7 digits hide the noise of widening: 0.1f as a double is 0.100000001490116, yet shows as
    // 0.1.
    if (const auto* number = std::get_if<float>(&value.value)) return RenderReal(*number, 7, style);
    if (const auto* number = std::get_if<double>(&value.value)) return RenderReal(*number, 15, style);

    const std::int64_t number = std::get<std::int64_t>(value.value);
    if (style.empty()) return std::to_string(number);
    if (style[0] != 'X' && style[0] != 'x') return RenderStyled(Decimal(number), style);
    const std::string hex =
        fmt::format("{:0{}x}", number, std::clamp(ParseInt(style.substr(1)).value_or(1), 1, kMaxDigits));
    return style[0] == 'X' ? ToUpper(hex) : hex;
}

// Inserted text is not scanned again, so braces in an argument stay text. After a failed hole only
// its "{" is copied, and a later hole inside it can still be filled.
std::string FormatList(std::string_view format, std::span<const FormatArg> args) {
    std::string result;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        // Tested before holes, so "{{0}}" gives "{0}".
        if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
            ++i;
        } else if (const std::size_t end = c == '{' ? format.find('}', i) : format.npos; end != format.npos) {
            if (const std::optional<std::string> text = FillHole(format.substr(i + 1, end - i - 1), args)) {
                result += *text;
                i = end;
                continue;
            }
        }
        result += c;
    }
    return result;
}

} // namespace base
