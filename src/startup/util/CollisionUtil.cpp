/*
 * Tests circles, boxes and sectors for overlap and does the vector arithmetic around them. The box
 * and circle variants all end in AABB, which compares squared distances and so needs no root.
 * Sector first tries the range and the opening, then the distance to one edge. Vectors too short
 * to have a direction become zero in Normalize, and its callers rely on that instead of checking
 * for a division by zero.
 */
#include "startup/util/CollisionUtil.h"

#include "base/Random.h"
#include "engine/scene/Node.h"
#include "startup/runtime/Logger.h"

#include <algorithm>
#include <cmath>

namespace startup::CollisionUtil {
namespace {

constexpr float kZeroLength = 0.00001f;
// Compared with the product of two lengths, hence far smaller than the limit for one length.
constexpr float kZeroLengthProduct = 1e-15f;
constexpr float kDegreesPerRadian = 57.29578f;
constexpr float kRadiansPerDegree = 0.017453292f;
constexpr float kFlatSlope = 0.001f;
constexpr float kOnLineTolerance = 0.0003f;

float SquaredLength(auto v) {
    return glm::dot(v, v);
}

// The offset has length `radius`, so points lie on the circle and not within it; only the angle is
// random.
Vec3 RandomGroundOffset(float radius) {
    const float angle = static_cast<float>(base::Rng().Range(0, 360)) * kRadiansPerDegree;
    return {std::cos(angle) * radius, 0, std::sin(angle) * radius};
}

} // namespace

bool AABB(const AABBArea& aABBArea, const CircleArea& target) {
    // Taking the absolute offset folds the four corners into one. What exceeds the extents, cut at
    // 0, is the gap to the box: offset (3, 2) and extents (2, 1) leave (1, 1), squared 2, which a
    // radius of 1.5 (2.25) reaches.
    const Vec2 outside = glm::max(GetRectHVector(aABBArea.center, target.o) - aABBArea.extents, 0.0f);
    return SquaredLength(outside) < target.r * target.r;
}

bool CheckRectAndCircle(Vec2 posRect, Vec2 rectSize, glm::quat rotation, Vec2 posCircle, float radius) {
    // AABB wants half sizes, and abs lets a rectangle with a negative size work too.
    return AABB({posRect, glm::abs(rectSize * 0.5f), rotation}, {posCircle, radius});
}

bool AABB2Circle(const Bounds& boundsA, Vec2 center, float radius) {
    // Only x and y of the bounds count; z is dropped.
    return CheckRectAndCircle(Vec2(boundsA.center), Vec2(boundsA.size), glm::identity<glm::quat>(), center, radius);
}

bool AABB2AABB(const Bounds& boundsA, const Bounds& boundsB) {
    // Boxes overlap if their centres are no further apart on x, y and z than half the summed
    // sizes. Boxes that just touch count, unlike a circle touching a box.
    return glm::all(
        glm::lessThanEqual(glm::abs(boundsA.center - boundsB.center), (boundsA.size + boundsB.size) * 0.5f));
}

Vec2 GetRectRightUpPoint(Vec2 center, Vec2 size, glm::quat) {
    return center + size * 0.5f;
}

Vec2 GetRectHVector(Vec2 center, Vec2 rightUpPoint) {
    return glm::abs(rightUpPoint - center);
}

bool Sector(const SectorArea& sectorArea, const CircleArea& target) {
    const Vec2 d = target.o - sectorArea.o;
    const Vec2 axis = sectorArea.direction;
    const float reach = target.r + sectorArea.r;
    // Beyond the sum of both radii nothing can touch, whatever the angle.
    if (!(SquaredLength(d) < reach * reach)) return false;
    const unsigned wholeHalfAngle = sectorArea.angle / 2;
    // Within reach and inside the opening the circle overlaps. The angle is unsigned, so one
    // comparison serves both sides of the axis.
    if (GetAngleFromTwoVec(Vec3(d, 0), Vec3(axis, 0)) < static_cast<float>(wholeHalfAngle)) return true;

    // The centre lies outside the opening, so only the nearer edge can be touched. Mirror it onto the upper one.
    const Vec2 local(glm::dot(d, axis), std::abs(CrossProduct2D(axis, d)));
    const float halfAngle = static_cast<float>(sectorArea.angle) * kRadiansPerDegree * 0.5f;
    // The upper edge in a frame whose x axis is the sector's direction, the same frame as `local`.
    // An opening of 90 degrees puts it at 45.
    const Vec2 edge = Vec2(std::cos(halfAngle), std::sin(halfAngle)) * sectorArea.r;
    return SegmentPointSqrDistance(Vec2(0), edge, local) <= target.r * target.r;
}

bool CheckSetorAndCircle(Vec2 posSector, float radiusSector, unsigned angle, Vec2 posCircle, float radius) {
    return Sector({posSector, radiusSector, Vec2(Normalize({0, radiusSector, 0})), angle}, {posCircle, radius});
}

float SegmentPointSqrDistance(Vec2 x0, Vec2 u, Vec2 x) {
    // t is the share of u at which the nearest point lies; the clamp keeps it on the segment. u
    // must not be zero, since its squared length is the divisor.
    const float t = std::clamp(glm::dot(x - x0, u) / SquaredLength(u), 0.0f, 1.0f);
    return SquaredLength(x - (x0 + t * u));
}

Vec3 Normalize(Vec3 value) {
    const float length = glm::length(value);
    return length > kZeroLength ? value / length : Vec3(0);
}

float Distance(Vec3 a, Vec3 b) {
    return glm::distance(a, b);
}

float Distance(Vec2 a, Vec2 b) {
    return glm::distance(a, b);
}

float DistanceSquare(Vec3 a, Vec3 b) {
    return SquaredLength(a - b);
}

Vec3 GetTwoPointVectorDistancePoint(Vec3 formPos, Vec3 toPos, float distance) {
    // If both points coincide the direction is zero and the result is toPos. From (0, 0, 0) to (3,
    // 0, 0) with distance 2 it is (5, 0, 0).
    return toPos + Normalize(toPos - formPos) * distance;
}

Vec3 GetRandomPosInCyclic(Vec3 cyclicPos, float radius) {
    // The height of the centre is dropped: the point lies at y 0.
    return Vec3(cyclicPos.x, 0, cyclicPos.z) + RandomGroundOffset(radius);
}

Vec3 GetPositionAroundPlayer(Vec3 playerPos, float radius, int) {
    return playerPos + Vec3(0, 0.2f, 0) + RandomGroundOffset(radius);
}

Vec2 Reflect(Vec2 inDirection, Vec2 inNormal) {
    // inNormal must have length 1, or the result is not a mirror image.
    return glm::reflect(inDirection, inNormal);
}

glm::quat FromToRotation(Vec3 fromVector, Vec3 toVector) {
    const Vec3 from = Normalize(fromVector);
    const Vec3 to = Normalize(toVector);
    // Normalize gives exactly zero for a vector without direction, so this comparison is enough.
    // No turn is made then.
    return from == Vec3(0) || to == Vec3(0) ? glm::identity<glm::quat>() : glm::quat(from, to);
}

float GetAngleFromTwoVec(Vec3 form, Vec3 to) {
    const float lengths = glm::length(form) * glm::length(to);
    if (lengths < kZeroLengthProduct) return 0;
    // Rounding can push the cosine of parallel vectors just past 1, where acos gives NaN; the
    // clamp prevents that.
    return std::acos(std::clamp(glm::dot(form, to) / lengths, -1.0f, 1.0f)) * kDegreesPerRadian;
}

float CrossProduct2D(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

bool IsPointOnLine(Vec2 point, Vec2 lineStart, Vec2 lineEnd) {
    // The cross product is the point's distance from the line times the length of the line, so the
    // tolerance is no plain distance: with points 3 apart it allows 0.0001.
    return std::abs(CrossProduct2D(point - lineStart, lineEnd - lineStart)) < kOnLineTolerance;
}

Vec2 Point2LineProject(Vec2 point, Vec2 lineStart, Vec2 lineEnd) {
    if (IsPointOnLine(point, lineStart, lineEnd)) return point;
    const Vec2 line = lineEnd - lineStart;
    const float length = glm::length(line);
    // The dot product over the length is how far along the line the foot lies. For (1, 2) and the
    // line (0, 0) to (4, 0) it is 4 / 4 = 1, giving (1, 0).
    return length > kZeroLength ? lineStart + line / length * (glm::dot(point - lineStart, line) / length) : lineStart;
}

Vec2 GetPointOnLineByX(float x1, float y1, float x2, float y2, float x) {
    // Swaps the axes and lets the other function solve it. For (0, 0) to (4, 2) and x 2 the
    // swapped slope is 2, so y is 1.
    return {x, GetPointOnLineByY(y1, x1, y2, x2, x).x};
}

Vec2 GetPointOnLineByY(float x1, float y1, float x2, float y2, float y) {
    const float slope = (y2 - y1) / (x2 - x1);
    return {std::abs(slope) <= kFlatSlope ? x1 : (y - y1) / slope + x1, y};
}

Vec3 GetIntersectionWithGround(Vec3 direction, Vec3 startPoint, float groudHeight) {
    if (direction.y == 0) {
        Logger::Error("direction y is 0 !!");
        return Vec3(0);
    }
    // How many times `direction` leads to the ground: from height 10 with y -2 to ground 0 it is
    // 5. A negative t is not refused; the point then lies behind the start.
    const float t = (groudHeight - startPoint.y) / direction.y;
    return {startPoint.x + direction.x * t, groudHeight, startPoint.z + direction.z * t};
}

Vec3 GetRelativePosition(Vec3 originOffset, const engine::Node& origin, Vec3 circlePosition, Vec3 circleOffset) {
    const Vec3 d = circlePosition + circleOffset - (origin.Position() + originOffset);
    const float angle = origin.Rotation() * kRadiansPerDegree;
    const Vec3 right(std::cos(angle), std::sin(angle), 0);
    const Vec3 up(-right.y, right.x, 0);
    // The dot products undo the node's turn. At 90 degrees, a circle 2 above the origin has 2
    // along right and 0 along up.
    return {glm::dot(d, right), glm::dot(d, up), d.z}; // nodes turn about z only
}

Vec3 EMath::Parabola(Vec3 start, Vec3 end, float height, float t) {
    // The last term is 0 at both ends and `height` at t 0.5; at t 0.25 it is 0.75 of the height.
    return start + (end - start) * std::clamp(t, 0.0f, 1.0f) + Vec3(0, 4 * (height * t - height * t * t), 0);
}

Vec2 EMath::Parabola(Vec2 start, Vec2 end, float height, float t) {
    return Vec2(Parabola(Vec3(start, 0), Vec3(end, 0), height, t));
}

} // namespace startup::CollisionUtil
