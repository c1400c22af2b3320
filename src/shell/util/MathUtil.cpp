/*
 * Helpers for values on a repeating range, bounded steps between vectors or rotations, matrices,
 * distances and random draws. The int and float cyclic functions share templates built on
 * ForwardDistance, and the ConstantSlerp functions use StepShare to turn an angle in degrees into
 * a share of the way. Nodes pass through LocalToWorld to become 3D matrices. Random results come
 * from the shared base::Rng, so changing the number or order of draws changes later results.
 */
#include "shell/util/MathUtil.h"

#include "base/Random.h"
#include "engine/scene/Node.h"

#include <glm/matrix.hpp>

#include <cmath>
#include <numeric>

namespace shell::Util {
namespace {

// How far to go upward from low to reach high, wrapping at the period: from 350 to 10 with period
// 360 it is 370 - 350 = 20. With skipWrap both values must already lie within one period.
template <class T>
T ForwardDistance(T high, T low, T period, bool skipWrap) {
    if (!skipWrap) {
        high = Mod(high, period);
        low = Mod(low, period);
    }
    return (high >= low ? high : high + period) - low;
}

// Whether compared is reached before comparedTo when going upward from reference. With period 360
// and reference 350, 10 is 20 away and 340 is 350 away, so 10 comes first. A tie gives false. The
// reference is not wrapped here and must already lie within the period.
template <class T>
bool IsMetFirst(T compared, T comparedTo, T reference, T period) {
    return ForwardDistance(Mod(compared, period), reference, period, true) <
           ForwardDistance(Mod(comparedTo, period), reference, period, true);
}

float Mix(float a, float b, float t) {
    return a * (1 - t) + b * t;
}

// A step of 30 degrees in a turn of 120 covers 0.25, and a step beyond the whole turn covers 1. A
// turn of 0 counts as finished, which also avoids dividing by zero.
float StepShare(float angle, float total) {
    return total == 0 ? 1 : base::Clamp01(angle / total);
}

// Dividing by the squared length lets the normal have any length but zero. A squared length below
// the smallest positive float can only be 0, and the result is then the zero vector.
Vec3 Project(Vec3 v, Vec3 normal) {
    const float lengthSquared = glm::dot(normal, normal);
    return lengthSquared < std::numeric_limits<float>::denorm_min() ? Vec3(0)
                                                                    : normal * (glm::dot(v, normal) / lengthSquared);
}

// Turns the direction evenly and changes the length evenly.
Vec3 Slerp(Vec3 from, Vec3 to, float radians, float t) {
    Vec3 axis = base::Normalized(glm::cross(base::Normalized(from), base::Normalized(to)));
    if (axis == Vec3(0)) {
        // Without an axis the directions are the same or opposite, and the angle tells which. For
        // the same direction a straight blend is exact; it also serves a zero vector, for which
        // ConstantSlerp passes 0 radians.
        if (radians < base::kPi / 2) return base::Lerp(from, to, t);
        // Opposite directions: any axis across them will do.
        axis = glm::normalize(glm::cross(from, std::abs(from.x) > std::abs(from.z) ? Vec3(0, 0, 1) : Vec3(1, 0, 0)));
    }
    return glm::angleAxis(radians * t, axis) * glm::normalize(from) * Mix(glm::length(from), glm::length(to), t);
}

Matrix LocalToWorld(const engine::Node& node) {
    const engine::Affine& plane = node.LocalToWorld();
    return CreateMatrix({plane.xAxis, 0}, {plane.yAxis, 0}, {0, 0, 1}, node.Position());
}

Vec2 InsideUnitCircle() {
    // The square root spreads the points evenly over the area. A quarter of the draws lie below
    // 0.25 and land within half the radius, which holds a quarter of the area.
    const float radius = std::sqrt(base::Rng().Value());
    return base::Rotated({radius, 0}, base::Rng().Range(0.0f, 360.0f));
}

} // namespace

// The remainder from fmod has the sign of x, so a negative one is moved up: -30 with period 360
// gives 330.
float Mod(float x, float period) {
    const float remainder = std::fmod(x, period);
    return remainder < 0 ? remainder + period : remainder;
}

int Mod(int x, int period) {
    if (period == 0) return x;
    // In 64 bits the smallest int can be divided by -1 without overflow.
    const std::int64_t remainder = std::int64_t{x} % period;
    return static_cast<int>(remainder < 0 ? remainder + period : remainder);
}

float CyclicDiff(float high, float low, float period, bool skipWrap) {
    return ForwardDistance(high, low, period, skipWrap);
}

int CyclicDiff(int high, int low, int period, bool skipWrap) {
    return ForwardDistance(high, low, period, skipWrap);
}

bool CyclicIsLower(float compared, float comparedTo, float reference, float period) {
    return IsMetFirst(compared, comparedTo, reference, period);
}

bool CyclicIsLower(int compared, int comparedTo, int reference, int period) {
    return IsMetFirst(compared, comparedTo, reference, period);
}

// Takes the shorter way round for values within one period. From 350 to 10 with period 360, a is
// moved down to -10, so halfway is 0. When b is the higher, b is moved down instead, and Mod
// brings the result back into range.
float CyclicLerp(float a, float b, float t, float period) {
    if (std::abs(b - a) <= period / 2) return Mix(a, b, t);
    return Mod(b < a ? Mix(a - period, b, t) : Mix(a, b - period, t), period);
}

Vec3 Clamp(Vec3 v, float length) {
    const float actual = glm::length(v);
    return actual <= length ? v : v * (length / actual);
}

Vec3 ConstantLerp(Vec3 from, Vec3 to, float length) {
    return from + Clamp(to - from, length);
}

Vec3 ConstantSlerp(Vec3 from, Vec3 to, float angle) {
    const float lengths = glm::length(from) * glm::length(to);
    // Rounding can push the cosine slightly past 1, where acos gives NaN, hence the clamp. Vectors
    // of almost no length have no usable angle and count as aligned.
    const float radians = lengths < 1e-15f ? 0 : std::acos(base::Clamp(glm::dot(from, to) / lengths, -1, 1));
    return Slerp(from, to, radians, StepShare(angle, radians * base::kRadToDeg));
}

Quaternion ConstantSlerp(Quaternion from, Quaternion to, float angle) {
    // A quaternion and its negative are the same rotation, hence the absolute value. The dot
    // product is the cosine of half the angle, hence the doubling below. Very close to 1 the total
    // becomes 0, so StepShare gives 1 and the result is the target.
    const float alignment = std::min(std::abs(glm::dot(from, to)), 1.0f);
    const float total = alignment > 0.999999f ? 0 : 2 * std::acos(alignment) * base::kRadToDeg;
    return glm::slerp(from, to, StepShare(angle, total));
}

Vec3 ProjectOntoPlane(Vec3 v, Vec3 normal) {
    return v - Project(v, normal);
}

// Replaces the part along upVector: with up (0, 1, 0), the vector (3, 5, 2) and the reference (9,
// 7, 9) give (3, 7, 2).
Vec3 SetHeight(Vec3 originalVector, Vec3 referenceHeightVector, Vec3 upVector) {
    return ProjectOntoPlane(originalVector, upVector) + Project(referenceHeightVector, upVector);
}

Vec3 GetHighest(Vec3 a, Vec3 b, Vec3 up) {
    return glm::dot(a, up) >= glm::dot(b, up) ? a : b;
}

Vec3 GetLowest(Vec3 a, Vec3 b, Vec3 up) {
    return glm::dot(a, up) <= glm::dot(b, up) ? a : b;
}

// Blends neighbouring points repeatedly until one is left. The curve starts at a and ends at d; b
// and c only pull it toward them.
Vec3 Bezier(Vec3 a, Vec3 b, Vec3 c, Vec3 d, float t) {
    const Vec3 ab = base::Lerp(a, b, t), bc = base::Lerp(b, c, t), cd = base::Lerp(c, d, t);
    return base::Lerp(base::Lerp(ab, bc, t), base::Lerp(bc, cd, t), t);
}

// Solves a quadratic for the multiples of lineDir at which the line meets the sphere, the smaller
// first. Starting at (0, 0, -5) along (0, 0, 1) with radius 1 at the origin gives 4 and 6. The
// line runs both ways, so results can be negative, and a tangent gives the same value twice.
// lineDir must not be zero.
std::optional<std::array<float, 2>> GetLineSphereIntersections(Vec3 lineStart, Vec3 lineDir, Vec3 sphereCenter,
                                                               float sphereRadius) {
    const Vec3 offset = lineStart - sphereCenter;
    const float a = glm::dot(lineDir, lineDir);
    const float b = 2 * glm::dot(offset, lineDir);
    const float discriminant = b * b - 4 * a * (glm::dot(offset, offset) - sphereRadius * sphereRadius);
    if (discriminant < 0) return std::nullopt;
    const float root = std::sqrt(discriminant);
    return std::array{(-b - root) / (2 * a), (root - b) / (2 * a)};
}

bool IsSaneNumber(float f) {
    // NaN fails this comparison too, as does infinity.
    return std::abs(f) <= 1e12f;
}

Matrix CreateMatrix(Vec3 right, Vec3 up, Vec3 forward, Vec3 position) {
    return {base::Vec4(right, 0), base::Vec4(up, 0), base::Vec4(forward, 0), base::Vec4(position, 1)};
}

Matrix CreateMatrixPosition(Vec3 position) {
    return CreateMatrix({1, 0, 0}, {0, 1, 0}, {0, 0, 1}, position);
}

void TranslateMatrix(Matrix& m, Vec3 position) {
    m[3] = {Vec3(m[3]) + position, 1};
}

Matrix MatrixFromQuaternion(Quaternion q) {
    return MatrixFromQuaternionPosition(q, Vec3(0));
}

Matrix MatrixFromQuaternionPosition(Quaternion q, Vec3 p) {
    return CreateMatrix(q * Vec3(1, 0, 0), q * Vec3(0, 1, 0), q * Vec3(0, 0, 1), p);
}

// The diagonal gives each component's size and the off-diagonal differences give the signs, with w
// taken as not negative. The matrix must be a pure rotation, since scale would distort the sizes.
Quaternion QuaternionFromMatrix(const Matrix& m) {
    const auto part = [](float square, float sign) {
        // Rounding can leave a square slightly below 0, whose root would be NaN.
        const float size = std::sqrt(std::max(0.0f, square)) / 2;
        return sign < 0 ? -size : size;
    };
    // A matrix is indexed by column first.
    return {part(1 + m[0][0] + m[1][1] + m[2][2], 1), part(1 + m[0][0] - m[1][1] - m[2][2], m[1][2] - m[2][1]),
            part(1 - m[0][0] + m[1][1] - m[2][2], m[2][0] - m[0][2]),
            part(1 - m[0][0] - m[1][1] + m[2][2], m[0][1] - m[1][0])};
}

// Rotation and position are blended separately, so the axes stay perpendicular on the way;
// blending the raw entries would shear them.
Matrix MatrixSlerp(const Matrix& a, const Matrix& b, float t) {
    t = base::Clamp01(t);
    return MatrixFromQuaternionPosition(glm::slerp(QuaternionFromMatrix(a), QuaternionFromMatrix(b), t),
                                        base::Lerp(Vec3(a[3]), Vec3(b[3]), t));
}

Vec3 TransformVector(const Matrix& m, Vec3 v) {
    // A fourth component of 0 leaves the translation out.
    return m * base::Vec4(v, 0);
}

void TransformFromMatrix(const Matrix& matrix, engine::Node& transform) {
    // Only the turn about the z axis is carried over, in degrees. The node's scale is not touched.
    transform.SetRotation(glm::roll(QuaternionFromMatrix(matrix)) * base::kRadToDeg);
    transform.SetPosition(matrix[3]);
}

// Carries a point from t's local space to the world and from there into relativeTo's, so
// relativeTo needs a scale other than 0.
Matrix RelativeMatrix(const engine::Node& t, const engine::Node& relativeTo) {
    return glm::inverse(LocalToWorld(relativeTo)) * LocalToWorld(t);
}

Vec3 TransformVector(const engine::Node& transform, Vec3 v) {
    return TransformVector(LocalToWorld(transform), v);
}

float GetSqrMagnitude(float x, float y, float z) {
    return x * x + y * y + z * z;
}

float Get2DSqrDistance(float p1x, float p1z, float p2x, float p2z) {
    return GetSqrMagnitude(p1x - p2x, p1z - p2z);
}

float Get2DSqrDistance(Vec3 p1, Vec3 p2) {
    return Get2DSqrDistance(p1.x, p1.z, p2.x, p2.z);
}

float Get2DDistance(float p1x, float p1z, float p2x, float p2z) {
    return std::sqrt(Get2DSqrDistance(p1x, p1z, p2x, p2z));
}

float Get2DDistance(Vec3 p1, Vec3 p2) {
    return std::sqrt(Get2DSqrDistance(p1, p2));
}

float GetSqrDistance(Vec3 src, Vec3 target) {
    return glm::dot(target - src, target - src);
}

float GetDistance(Vec3 src, Vec3 target) {
    return glm::distance(src, target);
}

Vec3 GetDirection(Vec3 src, Vec3 target) {
    // The height is dropped after normalizing, so the result is shorter than 1 when the heights
    // differ: an offset of (3, 4, 0) gives (0.6, 0, 0).
    return base::Normalized(target - src) * Vec3(1, 0, 1);
}

Vec2 GetVector2(Vec3 v) {
    return {v.x, v.z};
}

Vec3 GetForwardPos(Vec3 src, Vec3 forward, float distance) {
    return src + forward * distance;
}

Vec3 GetBetweenPointFromStart(Vec3 start, Vec3 end, float distance) {
    return start + base::Normalized(end - start) * distance;
}

Vec2 GetBetweenPointFromStartVector2D(Vec3 start, Vec3 end, float distance) {
    // Flattened before normalizing, so the distance is measured on the x-z plane whatever the
    // heights.
    return GetVector2(start) + base::Normalized(GetVector2(end - start)) * distance;
}

// max itself is not drawn; ShuffleArithmetic relies on this when it uses the result as an index.
int GetRndInteger(int min, int max) {
    return base::Rng().Range(min, max);
}

// The fraction is the chance of one more: 2.3 gives 3 in three of ten draws and 2 otherwise, so
// the average is kept.
int GetAmountByFloat(float amount) {
    const int whole = base::ToInt(amount);
    return base::Rng().Value() < amount - static_cast<float>(whole) ? whole + 1 : whole;
}

Vec3 GetRandomCircleVector3(float dis) {
    const Vec2 point = InsideUnitCircle() * dis;
    return {point.x, 0, point.y};
}

Vec3 GetRandom2dSphereVector3(float dis) {
    const float r = base::Rng().Value();
    // For a positive dis, x and z are not negative and lie on a quarter circle of that radius: r =
    // 0.6 gives 0.6 and 0.8 times dis. The height is fixed at 1.
    return {r * dis, 1, std::sqrt(1 - r * r) * dis};
}

Vec2 GetTransRandomPosByRadius(Vec3 center, float radius) {
    return GetVec2SurroundPosByRadius(GetVector2(center), radius);
}

Vec2 GetTransSurroundPosByRadius(Vec3 center, float radius, float angle) {
    return GetVector2(center) + base::Rotated({radius, 0}, angle);
}

Vec2 GetVec2SurroundPosByRadius(Vec2 center, float radius) {
    return center + InsideUnitCircle() * radius;
}

std::vector<int> ShuffleArithmetic(int targetCount, int min, int max, bool isDifferent) {
    if (targetCount <= 0 || max <= 0) return {};
    if (!isDifferent) {
        std::vector<int> drawn(targetCount);
        for (int& number : drawn)
            number = GetRndInteger(min, max);
        return drawn;
    }

    const int length = std::max(max - min, 0);
    std::vector<int> numbers(length);
    std::iota(numbers.begin(), numbers.end(), min);
    // With too few numbers to choose from, the whole range comes back in ascending order, shorter
    // than asked for.
    if (length < targetCount) return numbers;
    // Each place swaps with itself or a later one, so a number already chosen cannot come up
    // again, and only targetCount draws are made.
    for (int index = 0; index < targetCount; ++index)
        std::swap(numbers[index], numbers[GetRndInteger(index, length)]);
    numbers.resize(targetCount);
    return numbers;
}

} // namespace shell::Util
