// Game maths: floats, small vectors, colours and rectangles, and conversions that are never undefined.
#pragma once

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <optional>
#include <string_view>

namespace base {

using Vec2 = glm::vec2; // Default-constructed vectors are zero.
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2i = glm::ivec2;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegToRad = kPi / 180.0f;
inline constexpr float kRadToDeg = 180.0f / kPi;

/// Toward zero. Out of range saturates and NaN gives 0, here and in the three below.
[[nodiscard]] int ToInt(double value);
[[nodiscard]] std::int64_t ToInt64(double value);
[[nodiscard]] int FloorToInt(double value);
[[nodiscard]] int CeilToInt(double value);
/// Halves go to the even neighbour.
[[nodiscard]] int RoundToInt(double value);
[[nodiscard]] double RoundHalfEven(double value, int decimals = 0);

/// Two's-complement wrap-around.
constexpr int WrappingAdd(int a, int b) {
    return static_cast<int>(static_cast<unsigned>(a) + static_cast<unsigned>(b));
}
constexpr int WrappingMul(int a, int b) {
    return static_cast<int>(static_cast<unsigned>(a) * static_cast<unsigned>(b));
}

/// Unlike std::clamp it accepts low > high (low wins for small values), and turns NaN into `low`.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
    return !(value >= low) ? low : value > high ? high : value;
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

template <class T>
constexpr T LerpUnclamped(const T& from, const std::type_identity_t<T>& to, float t) {
    return from + (to - from) * t;
}
template <class T>
constexpr T Lerp(const T& from, const std::type_identity_t<T>& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0.0f : Clamp01((value - from) / (to - from));
}
[[nodiscard]] float MoveTowards(float from, float to, float maxStep);
[[nodiscard]] Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep);

/// Zero for a vector too short to have a direction.
[[nodiscard]] Vec2 Normalized(Vec2 vector);
[[nodiscard]] Vec3 Normalized(Vec3 vector);
/// Angles are degrees, counter-clockwise.
[[nodiscard]] Vec2 Rotated(Vec2 vector, float degrees);
[[nodiscard]] float SignedAngle(Vec2 from, Vec2 to);

/// Straight alpha, each channel from 0 to 1. White by default.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color Rgb(std::uint32_t rgb, float alpha = 1) {
        return {float(rgb >> 16 & 255) / 255, float(rgb >> 8 & 255) / 255, float(rgb & 255) / 255, alpha};
    }
    /// "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" (the "#" is optional), or a plain name such as "red".
    static std::optional<Color> Parse(std::string_view text);

    [[nodiscard]] constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

/// (x, y) is the corner with the least coordinates.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static Rect FromCorners(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    [[nodiscard]] Vec2 Min() const { return {x, y}; }
    [[nodiscard]] Vec2 Max() const { return {x + width, y + height}; }
    [[nodiscard]] Vec2 Size() const { return {width, height}; }
    [[nodiscard]] Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    [[nodiscard]] bool IsEmpty() const { return !(width > 0 && height > 0); }
    /// The least edges are inside, the greatest outside.
    [[nodiscard]] bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    [[nodiscard]] bool Overlaps(const Rect& o) const {
        return o.x + o.width > x && o.x < x + width && o.y + o.height > y && o.y < y + height;
    }
    [[nodiscard]] Rect Intersection(const Rect& other) const;
    bool operator==(const Rect&) const = default;
};

} // namespace base
