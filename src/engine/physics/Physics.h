// Layers and queries. Queries see colliders where their nodes are now, not where they were at the last step, and they
// see triggers and solids alike.
#pragma once

#include "base/Math.h"

#include <span>
#include <string_view>

namespace engine {

class Collider;

struct CastHit {
    Collider* collider = nullptr;
    /// Where the line, or the circle's centre, is when it first touches. A cast that starts inside hits at its start.
    base::Vec2 point{0, 0};
    float distance = 0;
};

class Physics {
public:
    /// The number of a layer, for Node::SetLayer. "Default" is 0; another name gets the next free one on first use.
    static int Layer(std::string_view name);
    /// Whether colliders on two layers make contacts. At first every layer meets every other, and itself.
    static void SetLayersMeet(int a, int b, bool meet);

    /// These fill `results` as far as it goes, oldest collider first, and give the count.
    static int OverlapCircle(base::Vec2 center, float radius, int layerMask, std::span<Collider*> results);
    static int OverlapBox(base::Vec2 center, base::Vec2 size, float degrees, int layerMask,
                          std::span<Collider*> results);

    /// The nearest hit; its collider is null if there is none.
    static CastHit LineCast(base::Vec2 from, base::Vec2 to, int layerMask);
    /// Nearest first.
    static int CircleCast(base::Vec2 from, float radius, base::Vec2 direction, float distance, int layerMask,
                          std::span<CastHit> results);
};

} // namespace engine
