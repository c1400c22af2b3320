// A radar chart: a filled polygon whose corners lie between an inner and an outer ring, each by its share.
#pragma once

#include "engine/layout/Reflect.h"
#include "engine/render/Graphic.h"
#include "engine/render/Painter.h"

namespace ui {

class RadarMap : public engine::Graphic {
    VORLEK_COMPONENT(RadarMap, engine::Graphic);

public:
    // The most sides that are taken up, whatever a layout asks for: past these the polygon is a circle to the eye.
    static constexpr int kMostSides = 64;

    // Fewer than three are not taken up; more than kMostSides are taken as so many.
    int SideCount = 6;
    float MinDistance = 5;
    float MaxDistance = 50;
    // From 0 to 1, one for each side; a new side starts at 1.
    std::vector<float> EachPercent;
    float InitialRadian = 0;
    VORLEK_PROPERTIES(SideCount, MinDistance, EachPercent, InitialRadian);

    // The centre, then each corner.
    std::vector<engine::Vertex> Vertices() const;
    void Draw(engine::Painter& painter) override;

protected:
    void OnCreate() override;
    void Update() override { SetSideCount(); }

private:
    void SetSideCount();
    void SetMaxDistance();

    int m_sideCount = 0;
};

} // namespace ui
