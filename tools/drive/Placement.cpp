/*
 * Answers questions about presses, visibility and scrolling by walking up from a node through its
 * parents and comparing screen rectangles. IsScrolledPartlyOut and ScrolledWith both rely on
 * ScrollerOf to recognise the content of a scroll view. Nothing is kept between calls, so an
 * answer holds for the scene as it is at that moment.
 */
#include "tools/drive/Placement.h"

#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "tools/drive/Sight.h"

namespace drive {

using base::Rect;
using engine::DrawList;
using engine::Input;
using engine::Node;
using engine::Screen;

// A drag handler is the last resort, so a button in a draggable list counts as the button. Null if
// nothing handles the press.
Node* ControlOf(Node* hit) {
    for (Node* control :
         {Input::FindHandler<engine::IPointerDownHandler>(hit), Input::FindHandler<engine::IPointerClickHandler>(hit)})
        if (control) return control;
    return Input::FindHandler<engine::IDragHandler>(hit);
}

const Node* FormOf(const Node& node) {
    for (const OpenForm& form : OpenForms())
        if (node.IsChildOf(form.node)) return form.node;
    return nullptr;
}

Rect ScreenRectOf(const engine::Graphic& graphic) {
    const auto* renderer = dynamic_cast<const engine::SpriteRenderer*>(&graphic);
    return Screen::TransformOf(graphic.GetNode())
        .Bounds(renderer ? renderer->LocalBounds() : graphic.GetNode()->LocalRect());
}

bool IsVisible(const DrawList::Item& item) {
    // A fully transparent graphic still counts if it takes hits, as an invisible press area does.
    const bool painted = item.graphic->color.a > 0 || item.takesHits;
    return item.alpha > 0 && painted && !item.clip.IsEmpty() && ScreenRectOf(*item.graphic).Overlaps(item.clip);
}

// An inset of 2 turns a span of 0 to 10 into 2 to 8.
Rect Inset(const Rect& rect, float by) {
    return Rect::FromCorners(rect.Min() + by, rect.Max() - by);
}

bool Within(const Rect& inner, const Rect& outer, float slack) {
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack && inner.Max().x <= outer.Max().x + slack &&
           inner.Max().y <= outer.Max().y + slack;
}

const engine::ScrollView* ScrollerOf(const Node& content) {
    // Expects the nesting scroll view, viewport, content, so the view is the grandparent. The
    // comparison with Content() rules out other nodes at the same depth.
    const Node* viewport = content.Parent();
    const auto* scroll =
        viewport && viewport->Parent() ? viewport->Parent()->GetComponent<engine::ScrollView>() : nullptr;
    return scroll && scroll->Content() == &content ? scroll : nullptr;
}

bool IsScrolledPartlyOut(const Node& node, const Rect& clip) {
    // Measures the direct child of the content, the row, instead of the node: a label well inside
    // the view still counts when its row sticks out by more than 1.
    for (const Node* place = &node; place->Parent(); place = place->Parent())
        if (ScrollerOf(*place->Parent()) && !Within(Screen::RectOf(place), clip, 1)) return true;
    return false;
}

const Node* ScrolledWith(const Node& node) {
    for (const Node* place = &node; place; place = place->Parent())
        if (ScrollerOf(*place)) return place;
    return nullptr;
}

bool IsSurface(std::string_view sprite) {
    return sprite.starts_with("panel_") || sprite.starts_with("card_") || sprite.starts_with("bubble");
}

} // namespace drive
