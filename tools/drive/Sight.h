// What the driver can see of the current client: its forms, the nodes on the screen, and where a finger would reach
// them. Nothing here changes anything. Points are screen points, from the bottom left.
#pragma once

#include "base/Json.h"
#include "base/Math.h"
#include "engine/render/Graphic.h"
#include "engine/scene/Node.h"

namespace drive {

struct OpenForm {
    std::string name;
    engine::Node* node;
};

// Back to front.
std::vector<OpenForm> OpenForms();
// Empty before the first.
std::string CurrentProcedure();

// Every node that `query` may mean, likeliest first: in each form from the front, and then anywhere, the node bound to
// that field, those with that name or tail of a path, and those that show that text. Hidden ones are included.
std::vector<engine::Node*> NodesMatching(std::string_view query);

struct Reach {
    // Where a press lands on the node; else why there is no such place.
    std::optional<base::Vec2> point;
    const char* obstacle = "";
};
Reach ReachOf(engine::Node& node);

// A point on each control that a press would reach now.
std::vector<base::Vec2> TappablePoints();
// What a press at the point lands on first, or null, and the control that it reaches there: what it would click,
// press or drag.
engine::Graphic* HitAt(base::Vec2 point);
engine::Node* ControlAt(base::Vec2 point);
// `path`, `rect` (from the top left), `text`, `sprite` and `tappable` of each visible node, back to front.
base::Json VisibleNodes();
// Every text on the screen, a line each.
std::string VisibleText();

} // namespace drive
