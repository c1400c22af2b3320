/*
 * Draws the chart as a fan of triangles round a centre vertex. Update takes up changes of
 * SideCount, while MaxDistance is measured from the node in OnCreate.
 */
#include "ui/overlay/RadarMap.h"

#include <algorithm>

namespace ui {

std::vector<engine::Vertex> RadarMap::Vertices() const {
    std::vector<engine::Vertex> vertices{{.color = color}};
    for (int side = 0; side < m_sideCount; ++side) {
        const float angle = InitialRadian + static_cast<float>(side) * 2 * base::kPi / static_cast<float>(m_sideCount);
        // A side without an entry in EachPercent reaches the outer ring.
        const float share = side < std::ssize(EachPercent) ? EachPercent[side] : 1;
        vertices.push_back(
            {base::Lerp(MinDistance, MaxDistance, share) * base::Vec2(std::cos(angle), std::sin(angle)), color});
    }
    return vertices;
}

void RadarMap::Draw(engine::Painter& painter) {
    std::vector<int> triangles;
    // Vertex 0 is the centre and side s starts at s + 1; the modulo closes the fan, so the last of
    // 6 sides is {0, 6, 1}.
    for (int side = 0; side < m_sideCount; ++side)
        triangles.insert(triangles.end(), {0, side + 1, (side + 1) % m_sideCount + 1});
    painter.DrawTriangles(Vertices(), triangles);
}

void RadarMap::OnCreate() {
    SetMaxDistance();
}

void RadarMap::SetSideCount() {
    const int sides = std::min(SideCount, kMostSides);
    // A refused count keeps the former polygon.
    if (sides <= 2 || sides == m_sideCount) return;
    m_sideCount = sides;
    EachPercent.resize(m_sideCount, 1);
}

void RadarMap::SetMaxDistance() {
    MaxDistance = std::min(GetNode()->Size().x, GetNode()->Size().y) / 2;
}

} // namespace ui
