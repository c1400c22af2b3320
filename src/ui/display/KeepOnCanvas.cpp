#include "ui/display/KeepOnCanvas.h"

#include "engine/render/Canvas.h"
#include "engine/widgets/Flow.h"

namespace ui {

void KeepOnCanvas(engine::Node& box, base::Vec2 axes) {
    engine::RebuildLayout(&box);
    const base::Rect canvas = base::Deref(engine::Canvas::RootOf(&box)).GetNode()->WorldRect();
    const base::Rect rect = box.WorldRect();
    base::Vec3 position = box.Position();
    for (const int axis : {0, 1}) {
        const float tooLow = std::max(canvas.Min()[axis] - rect.Min()[axis], 0.0f);
        const float tooHigh = std::max(rect.Max()[axis] - canvas.Max()[axis], 0.0f);
        position[axis] += (tooLow - tooHigh) * axes[axis];
    }
    box.SetPosition(position);
}

} // namespace ui
