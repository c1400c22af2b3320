// Where things lie on the screen, as the driver's sight and its blemish checks both look at it: which control a press
// reaches, which form a node is of, what of the drawing is seen, and what scrolls. Points are screen points, from the
// bottom left.
#pragma once

#include "base/Math.h"
#include "engine/render/DrawList.h"
#include "engine/render/Graphic.h"
#include "engine/scene/Node.h"
#include "engine/widgets/ScrollView.h"
#include "engine/window/Screen.h"

#include <string_view>

namespace drive {

constexpr base::Rect kWholeScreen{0, 0, engine::Screen::kWidth, engine::Screen::kHeight};
// Ink closer than this to the side of the control that it is on reads as cut by it.
constexpr float kEdgeRoom = 2;

// The node that would act on a press on `hit`.
engine::Node* ControlOf(engine::Node* hit);
// The open form that the node belongs to, if any. One form in front of another hides it, or dims it.
const engine::Node* FormOf(const engine::Node& node);
base::Rect ScreenRectOf(const engine::Graphic& graphic);
bool IsVisible(const engine::DrawList::Item& item);

base::Rect Inset(const base::Rect& rect, float by);
bool Within(const base::Rect& inner, const base::Rect& outer, float slack);
// The scroll view whose content the node is, if any.
const engine::ScrollView* ScrollerOf(const engine::Node& content);
// A row of a list that is partly scrolled out of its view is cut by the view, as it should be.
bool IsScrolledPartlyOut(const engine::Node& node, const base::Rect& clip);
// The content of the innermost scroll view that the node is in, if any. What scrolls passes under what does not.
const engine::Node* ScrolledWith(const engine::Node& node);
// A panel, card or bubble, which frames what it holds.
bool IsSurface(std::string_view sprite);

} // namespace drive
