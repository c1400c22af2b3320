/*
 * Builds, combines and inverts 2D transforms held as two axis vectors and an origin, and finds the
 * upright box round a transformed rectangle.
 */
#include "engine/scene/Affine.h"

#include <cmath>
#include <glm/common.hpp>

namespace engine {

Affine Affine::From(base::Vec2 position, float degrees, base::Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float sine = std::sin(degrees * base::kDegToRad);
    const float cosine = std::cos(degrees * base::kDegToRad);
    return {{cosine * scale.x, sine * scale.x}, {-sine * scale.y, cosine * scale.y}, position};
}

// The inner axes are directions, so they skip this origin; only the inner origin is moved by it.
Affine Affine::operator*(const Affine& inner) const {
    return {Vector(inner.xAxis), Vector(inner.yAxis), Point(inner.origin)};
}

Affine Affine::Inverse() const {
    const float determinant = Determinant();
    // Also turns away subnormal, infinite and NaN determinants, not just zero.
    if (!std::isnormal(determinant)) return {{0, 0}, {0, 0}, {0, 0}};
    Affine inverse{base::Vec2{yAxis.y, -xAxis.y} / determinant, base::Vec2{-yAxis.x, xAxis.x} / determinant};
    inverse.origin = -inverse.Vector(origin);
    return inverse;
}

base::Rect Affine::Bounds(const base::Rect& rect) const {
    const base::Vec2 corner = Point(rect.Min());
    const base::Vec2 across = xAxis * rect.width;
    const base::Vec2 up = yAxis * rect.height;
    // Each edge adds only its negative parts to the low corner and its positive parts to the high
    // one: an across of (-10, 0) moves the low corner by -10 and leaves the high one.
    return base::Rect::FromCorners(corner + glm::min(across, 0.0f) + glm::min(up, 0.0f),
                                   corner + glm::max(across, 0.0f) + glm::max(up, 0.0f));
}

} // namespace engine
