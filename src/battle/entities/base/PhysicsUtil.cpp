/*
 * Casts a beam, draws it on a line renderer and hands back the colliders it met. One cast stops at
 * the first hit and the other passes through them all; the returned count says how many entries of
 * the result are filled.
 */
#include "battle/entities/base/PhysicsUtil.h"

#include "engine/animation/LineRenderer.h"

namespace battle::PhysicsUtil::detail {
namespace {

void DrawLine(engine::LineRenderer& line, float width, base::Vec3 start, base::Vec3 end) {
    if (line.points.size() < 2) line.points.resize(2);
    line.points[0] = start;
    line.points[1] = end;
    line.startWidth = line.endWidth = width;
}

} // namespace

int CastToFirst(engine::LineRenderer* line, float width, base::Vec3 start, base::Vec3 end, int mask,
                RaycastResult& out) {
    // Without a line there is no cast either, unlike in CastThrough.
    if (!line) return 0;
    const engine::CastHit hit = engine::Physics::LineCast(start, end, mask);
    DrawLine(*line, width, start, hit.collider ? base::Vec3(hit.point, 0) : end);
    out[0] = hit.collider;
    return hit.collider ? 1 : 0;
}

int CastThrough(engine::LineRenderer* line, float width, base::Vec3 start, base::Vec3 end, int mask,
                RaycastResult& out) {
    if (line) DrawLine(*line, width, start, end);
    std::array<engine::CastHit, kMaxResults> hits;
    // Half the width is the radius, so the cast covers as broad a strip as the line drawn.
    const int count = engine::Physics::CircleCast(start, width * 0.5f, base::Normalized(end - start),
                                                  glm::length(end - start), mask, hits);
    for (int i = 0; i < count; ++i)
        out[i] = hits[i].collider;
    return count;
}

} // namespace battle::PhysicsUtil::detail
