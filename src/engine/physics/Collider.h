// Shapes that follow their nodes, and the one kind of thing that moves by itself. A collider takes part in the world
// while it is active and enabled, on its node's layer.
#pragma once

#include "base/Math.h"
#include "base/Ref.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <vector>

namespace engine {

class Body;
class Collider;

/// Implemented by components that want to hear of contacts: those on the collider's node and on its Body's node.
/// Every enter is matched by an exit, which also comes, at once, when either collider is disabled or hidden.
class ContactListener {
public:
    virtual ~ContactListener() = default;

    /// Two colliders overlap and at least one is a trigger.
    virtual void OnTriggerEnter(Collider& other) {}
    virtual void OnTriggerExit(Collider& other) {}
    /// A moving Body's solid collider rests against another solid one. Stay comes on every step after the first.
    virtual void OnCollisionEnter(Collider& other) {}
    virtual void OnCollisionStay(Collider& other) {}
    virtual void OnCollisionExit(Collider& other) {}
};

/// A circle, or a box turned with its node, in world space.
struct Shape {
    base::Vec2 center{0, 0};
    base::Vec2 halfSize{0, 0}; ///< Zero for a circle.
    base::Vec2 axis{1, 0};     ///< A box's own x axis.
    float radius = 0;

    bool IsCircle() const { return halfSize == base::Vec2(0); }
    base::Rect Bounds() const;
};

// A collider starts on a cache line, and what a step reads of one standing still lies on its last line: the fields
// its shape is made of, what its last placing made of them, and its bounds and place in the tree. The rest comes
// first, after the component's header, and the line between is left empty.
class alignas(64) Collider : public Component {
public:
    bool IsSolid() const { return blocker || !isTrigger; }
    virtual Shape WorldShape() const = 0;
    base::Rect Bounds() const { return WorldShape().Bounds(); }
    /// The Body on its node or the nearest above, as of when it was enabled.
    Body* GetBody() const { return m_body; }

protected:
    /// What besides its node's transform its shape is made of, a radius or a size. The world asks once, as the
    /// collider is enabled, for a plain function that reads it, so that a step reads it without the collider's first
    /// line.
    using ExtentReader = base::Vec2 (*)(const Collider&);
    virtual ExtentReader Extent() const = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;

    struct Contact {
        Collider* other;
        bool solid;
        int lastSeenStep;
    };

    int m_serial = 0;  ///< Rises with each enabling; contacts and query results are ordered by it.
    Shape m_stepShape; ///< As the last step placed it.
    base::Ref<Body> m_body;
    std::vector<Contact> m_contacts;

    alignas(64) base::Rect m_stepBounds; ///< Of the shape as the last step placed it.
    int m_proxy = -1;

public:
    base::Vec2 offset{0, 0};
    bool isTrigger = false;
    /// Only stops bodies, whatever `isTrigger` says: queries and triggers do not see it.
    bool blocker = false;

private:
    /// What the last placing was made of. While these stand the collider need not be placed again.
    bool m_placed = false;
    bool m_placedBlocker = false;
    base::Vec2 m_placedOffset{0, 0};
    base::Vec2 m_placedExtent{0, 0};
    std::uint32_t m_placedChanges = 0;
    std::uint8_t m_stepLayer = 0; ///< Its node's layer as the last step placed it.
    std::uint8_t m_proxyLayer = 0;
    bool m_hasBody = false; ///< Whether it had a Body when it was enabled; without one it never has one.
};

class CircleCollider : public Collider {
public:
    float radius = 0.5f;

    Shape WorldShape() const override;

private:
    ExtentReader Extent() const override {
        return [](const Collider& self) { return base::Vec2(static_cast<const CircleCollider&>(self).radius, 0); };
    }
};

class BoxCollider : public Collider {
public:
    base::Vec2 size{1, 1};

    Shape WorldShape() const override;

private:
    ExtentReader Extent() const override {
        return [](const Collider& self) { return static_cast<const BoxCollider&>(self).size; };
    }
};

/// Moves its node each fixed step, and never turns it. The bounds of its solid colliders are swept against those of
/// other solid colliders, sideways first, so it slides along what it meets and cannot jump a wall at any speed.
class Body : public Component {
public:
    base::Vec2 velocity{0, 0};
    float mass = 1;
    /// Passes through everything and has no collisions.
    bool kinematic = false;
    bool frozen = false;

    /// Acts through the next step.
    void AddForce(base::Vec2 force) { m_force += force; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    base::Vec2 m_force{0, 0};
};

} // namespace engine
