// For boxes that are placed beside a control, wherever on the screen that is.
#pragma once

#include "engine/scene/Node.h"

namespace ui {

// A box that touches the screen's edge looks cut off.
inline constexpr float kRoomFromTheEdge = 16;

// Lays the box out, then moves it no further than it takes to lie wholly on its canvas, `margin` units inside its
// edges. A 0 in `axes` leaves that axis.
void KeepOnCanvas(engine::Node& box, base::Vec2 axes = {1, 1}, float margin = kRoomFromTheEdge);

} // namespace ui
