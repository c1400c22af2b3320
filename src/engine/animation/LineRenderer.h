// A polyline in world space that tapers from one width to another: beams and lightning.
#pragma once

#include "engine/render/Graphic.h"

#include <vector>

namespace engine {

class LineRenderer : public Graphic {
public:
    std::vector<base::Vec3> points;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    /// A second line down the middle, this share of the width, that makes a beam look hot.
    float core = 0.4f;
    base::Color coreColor;

    void Draw(Painter& painter) override;
};

} // namespace engine
