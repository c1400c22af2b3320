// Physics queries that answer with components: `action` is called with the T of each collider found that has one.
// Results go into buffers on the stack, so an action may start another query; what does not fit is not reported.
#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

#include <array>

namespace engine {
class LineRenderer;
}

namespace battle {

// The buffers of callers that query for themselves, which cap what one blow can hit: `PhysicsShared::DetectEnemy hits;`
namespace PhysicsShared {
using DetectPlayer = std::array<engine::Collider*, 5>;
using DetectEnemy = std::array<engine::Collider*, 10>;
using DetectCommon = std::array<engine::Collider*, 10>;
} // namespace PhysicsShared

namespace PhysicsUtil {

inline constexpr int kMaxResults = 50;
using RaycastResult = std::array<engine::Collider*, kMaxResults>;

namespace detail {
// Both draw the line as they cast it.
int CastToFirst(engine::LineRenderer* line, float width, base::Vec3 start, base::Vec3 end, int mask,
                RaycastResult& out);
int CastThrough(engine::LineRenderer* line, float width, base::Vec3 start, base::Vec3 end, int mask,
                RaycastResult& out);

template <class T>
void Visit(const RaycastResult& found, int count, auto& action) {
    for (int i = 0; i < count; ++i)
        if (T* component = found[i]->IsAlive() ? found[i]->GetComponent<T>() : nullptr) action(component);
}
} // namespace detail

template <class T>
void OverlapCircle(base::Vec2 point, float radius, int layerMask, auto action) {
    RaycastResult found;
    detail::Visit<T>(found, engine::Physics::OverlapCircle(point, radius, layerMask, found), action);
}

template <class T>
void OverlapBox(base::Vec2 point, base::Vec2 size, int layerMask, auto action) {
    RaycastResult found;
    detail::Visit<T>(found, engine::Physics::OverlapBox(point, size, 0, layerMask, found), action);
}

// A beam that ends at the first thing it hits.
template <class T>
void LineRendererHitOne(engine::LineRenderer* lineRenderer, float lineWidth, base::Vec3 startPos, base::Vec3 endPos,
                        int layerMask, auto action) {
    RaycastResult found;
    detail::Visit<T>(found, detail::CastToFirst(lineRenderer, lineWidth, startPos, endPos, layerMask, found), action);
}

// A beam that hits everything within its width.
template <class T>
void LineRendererNonAlloc(engine::LineRenderer* lineRenderer, float lineWidth, base::Vec3 startPos, base::Vec3 endPos,
                          int layerMask, auto action) {
    RaycastResult found;
    detail::Visit<T>(found, detail::CastThrough(lineRenderer, lineWidth, startPos, endPos, layerMask, found), action);
}

} // namespace PhysicsUtil
} // namespace battle
