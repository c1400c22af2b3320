// What lies on the interface under a screen point, by the start of its node's name. Every name starts with "".
#pragma once

#include "engine/input/Input.h"

namespace ui::InputExtension {

// Whether something is hit, and the front one's name does not start with the prefix.
bool Raycast(base::Vec2 screenPoint, std::string_view filterPrefix);
// Whether the front one's does.
bool RaycastFirstFilter(base::Vec2 screenPoint, std::string_view filterPrefix);
// Whether any one's does.
bool RaycastFilter(base::Vec2 screenPoint, std::string_view filterPrefix);

// The same under a finger, and under the mouse.
bool IsRaycastUI(const engine::PointerEvent& touch, std::string_view filter = {});
bool IsRaycastFirstFilterUI(const engine::PointerEvent& touch, std::string_view filter = {});
bool IsRaycastFilterUI(const engine::PointerEvent& touch, std::string_view filter = {});
bool IsMouseRaycastUI(std::string_view filter = {});
bool IsMouseRaycastFirstFilterUI(std::string_view filter = {});
bool IsMouseRaycastFilterUI(std::string_view filter = {});

} // namespace ui::InputExtension
