// Overlap tests in the plane and small vector functions that need no physics world.
#pragma once

#include "base/Math.h"

#include <glm/gtc/quaternion.hpp>

namespace engine {
class Node;
}

namespace startup::CollisionUtil {

using base::Vec2;
using base::Vec3;

struct CircleArea {
    Vec2 o;
    float r;
};

struct AABBArea {
    Vec2 center;
    Vec2 extents;
    glm::quat rotation; // carried along; the tests treat the box as upright
};

struct SectorArea {
    Vec2 o;
    float r;
    Vec2 direction; // of length 1
    unsigned angle; // the full opening in degrees
};

struct Bounds {
    Vec3 center;
    Vec3 size;
};

// A circle that only touches a box does not overlap it; one that touches a sector's edge does.
bool AABB(const AABBArea& aABBArea, const CircleArea& target);
bool CheckRectAndCircle(Vec2 posRect, Vec2 rectSize, glm::quat rotation, Vec2 posCircle, float radius);
bool AABB2Circle(const Bounds& boundsA, Vec2 center, float radius);
bool AABB2AABB(const Bounds& boundsA, const Bounds& boundsB);
Vec2 GetRectRightUpPoint(Vec2 center, Vec2 size, glm::quat rotation);
Vec2 GetRectHVector(Vec2 center, Vec2 rightUpPoint);
bool Sector(const SectorArea& sectorArea, const CircleArea& target);
// The sector opens upwards.
bool CheckSetorAndCircle(Vec2 posSector, float radiusSector, unsigned angle, Vec2 posCircle, float radius);
// From x to the segment that runs from x0 to x0 + u.
float SegmentPointSqrDistance(Vec2 x0, Vec2 u, Vec2 x);

// The zero vector for one that is too short to have a direction.
Vec3 Normalize(Vec3 value);
float Distance(Vec3 a, Vec3 b);
float Distance(Vec2 a, Vec2 b);
float DistanceSquare(Vec3 a, Vec3 b);
// The point `distance` beyond toPos on the line from formPos.
Vec3 GetTwoPointVectorDistancePoint(Vec3 formPos, Vec3 toPos, float distance);
Vec3 GetRandomPosInCyclic(Vec3 cyclicPos, float radius);
Vec3 GetPositionAroundPlayer(Vec3 playerPos, float radius, int seed = 0);
Vec2 Reflect(Vec2 inDirection, Vec2 inNormal);
glm::quat FromToRotation(Vec3 fromVector, Vec3 toVector);
// Unsigned, in degrees.
float GetAngleFromTwoVec(Vec3 form, Vec3 to);
float CrossProduct2D(Vec2 a, Vec2 b);

// These four speak of the endless line through two points.
bool IsPointOnLine(Vec2 point, Vec2 lineStart, Vec2 lineEnd);
Vec2 Point2LineProject(Vec2 point, Vec2 lineStart, Vec2 lineEnd);
// On a vertical line the result takes y1.
Vec2 GetPointOnLineByX(float x1, float y1, float x2, float y2, float x);
// On a horizontal line the result takes x1.
Vec2 GetPointOnLineByY(float x1, float y1, float x2, float y2, float y);

Vec3 GetIntersectionWithGround(Vec3 direction, Vec3 startPoint, float groudHeight);
// The circle's place along the right, up and forward axes of `origin`.
Vec3 GetRelativePosition(Vec3 originOffset, const engine::Node& origin, Vec3 circlePosition, Vec3 circleOffset);

// An arc from start to end that rises `height` above the straight line at its middle.
namespace EMath {
Vec3 Parabola(Vec3 start, Vec3 end, float height, float t);
Vec2 Parabola(Vec2 start, Vec2 end, float height, float t);
} // namespace EMath

} // namespace startup::CollisionUtil
