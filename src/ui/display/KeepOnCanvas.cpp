/*
 * Shifts a box so that it lies within its root canvas, less a margin, comparing both as world
 * rectangles.
 */
#include "ui/display/KeepOnCanvas.h"

#include "engine/render/Canvas.h"
#include "engine/widgets/Flow.h"

namespace ui {

void KeepOnCanvas(engine::Node& box, base::Vec2 axes, float margin) {
    // Brings the box's layout up to date before its rectangle is measured.
    engine::RebuildLayout(&box);
    const engine::Node& root = *base::Deref(engine::Canvas::RootOf(&box)).GetNode();
    const base::Rect whole = root.WorldRect();
    // The margin is in the canvas's own units.
    const base::Vec2 inset = base::Vec2(margin) * whole.Size() / root.Size();
    const base::Rect canvas = base::Rect::FromCorners(whole.Min() + inset, whole.Max() - inset);
    const base::Rect rect = box.WorldRect();
    base::Vec3 position = box.Position();
    for (const int axis : {0, 1}) {
        const float tooLow = std::max(canvas.Min()[axis] - rect.Min()[axis], 0.0f);
        const float tooHigh = std::max(rect.Max()[axis] - canvas.Max()[axis], 0.0f);
        // If the box starts at 4 and the canvas at 10, tooLow is 6 and the box moves up by 6; an
        // axis weight of 0 leaves that axis alone.
        position[axis] += (tooLow - tooHigh) * axes[axis];
    }
    box.SetPosition(position);
}

} // namespace ui
