/*
 * Tells what part of the interface lies under a screen point by raycasting and testing the names
 * of the nodes hit. One helper turns the hits into a list of matches, and three queries read that
 * list differently. The touch and mouse versions only supply the point. Where nothing is hit, all
 * the queries answer false.
 */
#include "ui/widgets/InputExtension.h"

#include "engine/render/Graphic.h"

namespace ui::InputExtension {
namespace {

// For each hit, front to back, whether its name starts with the prefix.
std::vector<bool> Matches(base::Vec2 screenPoint, std::string_view prefix) {
    std::vector<bool> matches;
    for (const engine::Graphic* hit : engine::Input::Raycast(screenPoint))
        matches.push_back(hit->GetNode()->Name().starts_with(prefix));
    return matches;
}

} // namespace

bool Raycast(base::Vec2 screenPoint, std::string_view filterPrefix) {
    // With the prefix "Map" and the hits "Panel", "MapIcon" from front to back, the list is false,
    // true. Raycast then gives true, RaycastFirstFilter false and RaycastFilter true.
    const auto matches = Matches(screenPoint, filterPrefix);
    return !matches.empty() && !matches.front();
}

bool RaycastFirstFilter(base::Vec2 screenPoint, std::string_view filterPrefix) {
    const auto matches = Matches(screenPoint, filterPrefix);
    // The empty check must come first, since front() on an empty vector is undefined.
    return !matches.empty() && matches.front();
}

bool RaycastFilter(base::Vec2 screenPoint, std::string_view filterPrefix) {
    return std::ranges::count(Matches(screenPoint, filterPrefix), true) > 0;
}

bool IsRaycastUI(const engine::PointerEvent& touch, std::string_view filter) {
    return Raycast(touch.position, filter);
}

bool IsRaycastFirstFilterUI(const engine::PointerEvent& touch, std::string_view filter) {
    return RaycastFirstFilter(touch.position, filter);
}

bool IsRaycastFilterUI(const engine::PointerEvent& touch, std::string_view filter) {
    return RaycastFilter(touch.position, filter);
}

bool IsMouseRaycastUI(std::string_view filter) {
    return Raycast(engine::Input::MousePosition(), filter);
}

bool IsMouseRaycastFirstFilterUI(std::string_view filter) {
    return RaycastFirstFilter(engine::Input::MousePosition(), filter);
}

bool IsMouseRaycastFilterUI(std::string_view filter) {
    return RaycastFilter(engine::Input::MousePosition(), filter);
}

} // namespace ui::InputExtension
