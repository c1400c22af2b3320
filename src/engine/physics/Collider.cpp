/*
 * Works out colliders' shapes in world space from their nodes' transforms, and enters colliders
 * and bodies in the physics world while they are enabled.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {

base::Rect Shape::Bounds() const {
    const base::Vec2 along = glm::abs(axis);
    // A turned box reaches by both its sides: axis (0.6, 0.8) with half size (2, 1) gives (2,
    // 2.2).
    const base::Vec2 reach = along * halfSize.x + base::Vec2(along.y, along.x) * halfSize.y + radius;
    return base::Rect::FromCorners(center - reach, center + reach);
}

void Collider::OnEnable() {
    m_body = GetComponentInParent<Body>();
    PhysicsWorld::Get().Add(*this);
}

void Collider::OnDisable() {
    PhysicsWorld::Get().Remove(*this);
}

Shape CircleCollider::WorldShape() const {
    const Affine& toWorld = GetNode()->LocalToWorld();
    // The larger scale wins, so a circle stays one: radius 0.5 scaled by (2, 3) becomes 1.5.
    return {.center = toWorld.Point(offset),
            .radius = radius * std::max(glm::length(toWorld.xAxis), glm::length(toWorld.yAxis))};
}

Shape BoxCollider::WorldShape() const {
    const Affine& toWorld = GetNode()->LocalToWorld();
    const base::Vec2 scale(glm::length(toWorld.xAxis), glm::length(toWorld.yAxis));
    // A node scaled to zero width has no direction to divide out.
    return {.center = toWorld.Point(offset),
            .halfSize = glm::abs(size) * scale * 0.5f,
            .axis = scale.x > 0 ? toWorld.xAxis / scale.x : base::Vec2(1, 0)};
}

void Body::OnEnable() {
    PhysicsWorld::Get().Add(*this);
}

void Body::OnDisable() {
    PhysicsWorld::Get().Remove(*this);
    // Forces not yet applied are dropped too, so it starts again at rest.
    velocity = m_force = {0, 0};
}

} // namespace engine
