/*
 * Draws each segment of the polyline as a quad of two triangles, first the whole line and then its
 * core on top.
 */
#include "engine/animation/LineRenderer.h"

#include "engine/render/Painter.h"

namespace engine {

void LineRenderer::Draw(Painter& painter) {
    // Also keeps the division by `points.size() - 1` below from being one by zero.
    if (points.size() < 2) return;
    // The points are in world space already, so the node's transform is left out.
    painter.SetTransform({});
    const auto halfWidthAt = [&](std::size_t point) {
        return base::Lerp(startWidth, endWidth, float(point) / float(points.size() - 1)) / 2;
    };
    // The core shares the line's alpha, so both fade together.
    for (const auto& [share, tint] : {std::pair(1.0f, color), std::pair(core, coreColor.WithAlpha(color.a))}) {
        for (std::size_t i = 0; share > 0 && i + 1 < points.size(); ++i) {
            const base::Vec2 from = points[i], to = points[i + 1], along = base::Normalized(to - from);
            const base::Vec2 side = base::Vec2(-along.y, along.x) * share;
            const base::Vec2 first = side * halfWidthAt(i), second = side * halfWidthAt(i + 1);
            const Vertex corners[] = {
                {from - first, tint}, {from + first, tint}, {to + second, tint}, {to - second, tint}};
            constexpr int kQuad[] = {0, 1, 2, 0, 2, 3};
            painter.DrawTriangles(corners, kQuad);
        }
    }
}

} // namespace engine
