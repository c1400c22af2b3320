/*
 * Implements the conversions, vector helpers, colour parsing and rectangle clipping. The
 * double-to-integer functions round first and then pass through Saturate, which alone does the
 * cast.
 */
#include "base/Math.h"

#include "base/Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace base {
namespace {

template <class Integer>
Integer Saturate(double value) {
    using Limits = std::numeric_limits<Integer>;
    // NaN fails both comparisons below and would reach the cast, which is undefined for it.
    if (std::isnan(value)) return 0;
    // The test includes equality because the greatest int64 becomes 2^63 as a double, one more
    // than the type holds.
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    return static_cast<Integer>(value);
}

template <class Vector>
Vector Direction(Vector vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vector(0);
}

} // namespace

int ToInt(double value) {
    return Saturate<int>(value);
}
std::int64_t ToInt64(double value) {
    return Saturate<std::int64_t>(value);
}
int FloorToInt(double value) {
    // Flooring comes first because the cast truncates: -1.5 gives -2 here but -1 from ToInt.
    return ToInt(std::floor(value));
}
int CeilToInt(double value) {
    return ToInt(std::ceil(value));
}
int RoundToInt(double value) {
    // nearbyint follows the current rounding mode, by default half to even: 2.5 gives 2 and 3.5
    // gives 4.
    return ToInt(std::nearbyint(value));
}

double RoundHalfEven(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return std::nearbyint(value * scale) / scale;
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + (to > from ? maxStep : -maxStep);
}
Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep) {
    const float distance = glm::distance(from, to);
    // With a negative maxStep the second test fails even at distance 0, so the first is what
    // prevents 0/0.
    return distance == 0 || distance <= maxStep ? to : from + (to - from) / distance * maxStep;
}

Vec2 Normalized(Vec2 vector) {
    return Direction(vector);
}
Vec3 Normalized(Vec3 vector) {
    return Direction(vector);
}

Vec2 Rotated(Vec2 vector, float degrees) {
    const float cosine = std::cos(degrees * kDegToRad), sine = std::sin(degrees * kDegToRad);
    return {vector.x * cosine - vector.y * sine, vector.x * sine + vector.y * cosine};
}

float SignedAngle(Vec2 from, Vec2 to) {
    // Cross product over dot product, so the lengths cancel and neither vector need be normalized.
    // From (1, 0) to (0, 1) is atan2(1, 0), or 90 degrees.
    return std::atan2(from.x * to.y - from.y * to.x, glm::dot(from, to)) * kRadToDeg;
}

std::optional<Color> Color::Parse(std::string_view text) {
    static constexpr std::pair<std::string_view, Color> kNames[] = {
        {"white", kWhite},         {"black", kBlack},       {"clear", kClear},         {"red", Rgb(0xFF0000)},
        {"green", Rgb(0x00FF00)},  {"blue", Rgb(0x0000FF)}, {"yellow", Rgb(0xFFFF00)}, {"orange", Rgb(0xFF8000)},
        {"purple", Rgb(0xA020F0)}, {"cyan", Rgb(0x00FFFF)}, {"grey", Rgb(0x808080)},   {"gray", Rgb(0x808080)}};
    for (const auto& [name, color] : kNames)
        if (EqualsIgnoreCase(name, text)) return color;

    if (text.starts_with('#')) text.remove_prefix(1);
    // Up to four characters means one digit a channel. Five picks two digits, matches neither 6
    // nor 8, and is refused.
    const std::size_t digits = text.size() <= 4 ? 1 : 2;
    if (text.size() != 3 * digits && text.size() != 4 * digits) return std::nullopt;
    // Alpha stays 1 when the text has only three channels.
    float channels[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i * digits < text.size(); ++i) {
        unsigned value = 0;
        const char* first = text.data() + i * digits;
        // Both digits must be consumed: "1G" stops after the first and is refused.
        if (std::from_chars(first, first + digits, value, 16).ptr != first + digits) return std::nullopt;
        // One digit counts as if doubled: 8/15 equals 0x88/255.
        channels[i] = static_cast<float>(value) / (digits == 1 ? 15.0f : 255.0f);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

Rect Rect::Intersection(const Rect& other) const {
    const Vec2 min = glm::max(Min(), other.Min());
    // The outer max keeps the size from going negative. Spans 0 to 2 and 5 to 7 give min 5 and max
    // 2, which is raised to 5 for width 0.
    return FromCorners(min, glm::max(min, glm::min(Max(), other.Max())));
}

} // namespace base
