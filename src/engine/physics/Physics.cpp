/*
 * Answers overlap and cast queries against the world's colliders, and keeps the names of layers
 * and which of them meet. A query becomes a Shape, ForEachNear narrows the colliders by layer and
 * bounds, and Box2D's distance or shape cast decides the rest. Shapes are worked out afresh from
 * the nodes, so a query sees moves made since the last step. Results go into the caller's span,
 * and the count returned never exceeds its size.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"

#include <box2d/b2_distance.h>

#include <algorithm>
#include <optional>

namespace engine {
namespace {

/// A shape as Box2D's distance routines want it: a point or four corners, and a radius.
struct Hull {
    explicit Hull(const Shape& shape) {
        const base::Vec2 x = shape.axis * shape.halfSize.x,
                         y = base::Vec2(-shape.axis.y, shape.axis.x) * shape.halfSize.y;
        int count = 0;
        for (const base::Vec2& corner : {-x - y, x - y, x + y, y - x})
            corners[count++].Set(shape.center.x + corner.x, shape.center.y + corner.y);
        // A circle's half size is zero, so its four corners coincide at the centre and one is
        // enough; the radius does the rest.
        proxy.Set(corners, shape.IsCircle() ? 1 : count, shape.radius);
    }
    // The proxy points into this object's own corners, so a copy's proxy would point at the old
    // ones.
    Hull(const Hull&) = delete;

    b2Vec2 corners[4];
    b2DistanceProxy proxy;
};

const b2Transform kIdentity(b2Vec2(0, 0), b2Rot(0));

// Inclusive, so bounds that share only an edge touch.
bool BoundsTouch(const base::Rect& a, const base::Rect& b) {
    return a.x <= b.x + b.width && b.x <= a.x + a.width && a.y <= b.y + b.height && b.y <= a.y + a.height;
}

/// How far along `travel`, from 0 to 1, `moving` first touches `target`.
std::optional<float> Sweep(const Shape& moving, base::Vec2 travel, const Shape& target) {
    // Shapes that overlap from the start are a hit at 0, without asking the cast.
    if (Overlap(moving, target)) return 0.0f;
    const Hull fixed(target), cast(moving);
    // Both shapes are already in world space, hence the identity transforms; the second one is the
    // one that travels.
    const b2ShapeCastInput input{fixed.proxy, cast.proxy, kIdentity, kIdentity, {travel.x, travel.y}};
    b2ShapeCastOutput output;
    return b2ShapeCast(&output, &input) ? std::optional(output.lambda) : std::nullopt;
}

// A plain scan: the trees only know where things were at the last step.
template <class Visit>
void ForEachNear(const base::Rect& bounds, int layerMask, Visit visit) {
    for (Collider* collider : PhysicsWorld::Get().Colliders()) {
        // Bit n of the mask admits layer n: a mask of 5 admits layers 0 and 2.
        if (collider->blocker || !(layerMask >> collider->GetNode()->Layer() & 1)) continue;
        const Shape shape = collider->WorldShape();
        if (BoundsTouch(bounds, shape.Bounds())) visit(*collider, shape);
    }
}

int Gather(const Shape& area, int layerMask, std::span<Collider*> results) {
    int count = 0;
    ForEachNear(area.Bounds(), layerMask, [&](Collider& collider, const Shape& shape) {
        // Once the span is full, further overlaps are dropped, in the order of the world's list
        // and not by nearness.
        if (count < std::ssize(results) && Overlap(area, shape)) results[count++] = &collider;
    });
    return count;
}

} // namespace

bool Overlap(const Shape& a, const Shape& b) {
    if (!BoundsTouch(a.Bounds(), b.Bounds())) return false;
    const Hull first(a), second(b);
    // The last `true` counts the radii in: circles of radius 0.5 with centres 0.9 apart have
    // distance 0.
    const b2DistanceInput input{first.proxy, second.proxy, kIdentity, kIdentity, true};
    b2SimplexCache cache{};
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    return output.distance < 1e-5f;
}

// An unknown name takes the next free index, so a third name gets 2. Known names are still found
// when all layers are taken; only a new one throws then.
int Physics::Layer(std::string_view name) {
    std::vector<std::string>& names = PhysicsWorld::Get().layerNames;
    const auto index = std::ranges::find(names, name) - names.begin();
    if (index == PhysicsWorld::kLayers) throw std::length_error("too many physics layers");
    if (index == std::ssize(names)) names.emplace_back(name);
    return static_cast<int>(index);
}

void Physics::SetLayersMeet(int a, int b, bool meet) {
    // Both rows are written so that the masks stay symmetric: for layers 1 and 3, bit 3 of row 1
    // and bit 1 of row 3.
    for (const auto& [layer, other] : {std::pair(a, b), std::pair(b, a)}) {
        unsigned& mask = PhysicsWorld::Get().meets.at(layer);
        mask = meet ? mask | 1u << other : mask & ~(1u << other);
    }
}

int Physics::OverlapCircle(base::Vec2 center, float radius, int layerMask, std::span<Collider*> results) {
    return Gather({.center = center, .radius = radius}, layerMask, results);
}

int Physics::OverlapBox(base::Vec2 center, base::Vec2 size, float degrees, int layerMask,
                        std::span<Collider*> results) {
    return Gather({center, glm::abs(size) * 0.5f, base::Rotated({1, 0}, degrees)}, layerMask, results);
}

CastHit Physics::LineCast(base::Vec2 from, base::Vec2 to, int layerMask) {
    CastHit nearest;
    // A line is a circle of radius 0, and a span of one keeps just the nearest hit. With none, the
    // default CastHit is returned.
    CircleCast(from, 0, to - from, glm::distance(from, to), layerMask, {&nearest, 1});
    return nearest;
}

int Physics::CircleCast(base::Vec2 from, float radius, base::Vec2 direction, float distance, int layerMask,
                        std::span<CastHit> results) {
    const Shape circle{.center = from, .radius = radius};
    const base::Vec2 travel = base::Normalized(direction) * distance;
    // The box around the whole path: from (0, 0) by (3, -4) with radius 1 it spans (-1, -5) to (4,
    // 1).
    const auto swept =
        base::Rect::FromCorners(glm::min(from, from + travel) - radius, glm::max(from, from + travel) + radius);
    std::vector<CastHit> hits;
    ForEachNear(swept, layerMask, [&](Collider& collider, const Shape& shape) {
        if (const std::optional<float> fraction = Sweep(circle, travel, shape))
            hits.push_back({&collider, from + travel * *fraction, distance * *fraction});
    });
    // Sorted before being cut to the span's size, so the nearest survive; equal distances, such as
    // several overlaps at 0, keep the world's order.
    std::ranges::stable_sort(hits, {}, &CastHit::distance);
    hits.resize(std::min(hits.size(), results.size()));
    std::ranges::copy(hits, results.begin());
    return static_cast<int>(hits.size());
}

} // namespace engine
