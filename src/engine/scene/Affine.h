// A 2D affine transform: what a node's position, rotation and scale amount to once its parents' are applied.
#pragma once

#include "base/Math.h"

namespace engine {

struct Affine {
    base::Vec2 xAxis{1, 0};
    base::Vec2 yAxis{0, 1};
    base::Vec2 origin{0, 0};

    // Scales, then turns anticlockwise, then moves.
    static Affine From(base::Vec2 position, float degrees, base::Vec2 scale);

    base::Vec2 Vector(base::Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    base::Vec2 Point(base::Vec2 p) const { return Vector(p) + origin; }
    // The transform that applies `inner` first and this one second.
    Affine operator*(const Affine& inner) const;

    float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
    // A collapsed transform has no inverse; it answers one that sends every point to zero.
    Affine Inverse() const;
    // The smallest upright rectangle round the transformed one.
    base::Rect Bounds(const base::Rect& rect) const;
};

} // namespace engine
