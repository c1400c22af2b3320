/*
 * Scrolls by changing the content's anchored position; the offset is not stored but read back from
 * where the content lies. Drag events place the content directly, while Update measures the drag's
 * speed and, once the drag is over, lets Glide carry that speed on and spring back from the edges.
 * Resting defines the edges for all of these. Update also compares the offset with the last one
 * seen, which is the one place where listeners are told of a change.
 */
#include "engine/widgets/ScrollView.h"

#include "engine/layout/Registry.h"
#include "engine/time/Time.h"
#include "engine/widgets/Flow.h"
#include "engine/window/Screen.h"

#include <glm/common.hpp>

#include <cmath>

namespace engine {
namespace {

// Rates are per second: of a glide's slowing, of its slowing past an edge, and of the spring back.
constexpr float kFriction = 2.2f;
constexpr float kEdgeFriction = 30;
constexpr float kSpringRate = 14;
// How quickly the speed of a drag follows the pointer.
constexpr float kSpeedTracking = 20;
// Exponential decay never quite reaches zero, so Glide cuts off speeds (units per second) and
// overshoots (units) below these.
constexpr float kRestSpeed = 8;
constexpr float kRestDistance = 0.25f;

// Pulling past an edge gets ever harder, and never moves the content by more than half the view.
float Stretched(float overshoot, float viewLength) {
    // With a view of 400 the limit is 200: an overshoot of 100 moves the content by 40, one of 400
    // by 100. The floor of 1 keeps the divisor above zero for an empty view.
    const float limit = std::max(viewLength / 2, 1.0f);
    return overshoot * limit / (2 * limit + std::abs(overshoot));
}

} // namespace

void ScrollView::Describe(TypeBuilder<ScrollView> type) {
    type.Property("content", &ScrollView::content)
        .Property("horizontal", &ScrollView::horizontal)
        .Property("vertical", &ScrollView::vertical)
        .Property("inertia", &ScrollView::inertia)
        .Property("elastic", &ScrollView::elastic)
        .Property("scrollSensitivity", &ScrollView::scrollSensitivity);
}

Node* ScrollView::Content() const {
    if (content) return content;
    const Node* viewport = GetNode()->Find("Viewport");
    return viewport && viewport->ChildCount() > 0 ? viewport->Child(0) : nullptr;
}

Node* ScrollView::Viewport() const {
    return Content() ? Content()->Parent() : nullptr;
}

base::Vec2 ScrollView::Offset() const {
    if (!Viewport()) return {};
    const base::Rect view = Viewport()->LocalRect();
    const base::Rect rect = Content()->LocalRect();
    const base::Vec2 position = Content()->LocalPosition();
    // Grows as the content moves left and up, since y points upwards here.
    return {view.x - position.x - rect.x, position.y + rect.Max().y - view.Max().y};
}

base::Vec2 ScrollView::MaxOffset() const {
    return Viewport() ? glm::max(Content()->Size() - Viewport()->Size(), 0.0f) : base::Vec2();
}

float ScrollView::Resting(int axis, float offset) const {
    const float excess = Content()->Size()[axis] - Viewport()->Size()[axis];
    if (excess > 0) return base::Clamp(offset, 0, excess);
    // The excess is negative here: content of 100 in a view of 300 with a pivot of 0.5 rests at
    // -100, which is centred.
    return excess * (axis == 0 ? Content()->Pivot().x : 1 - Content()->Pivot().y);
}

void ScrollView::MoveTo(int axis, float offset) {
    base::Vec2 position = Content()->AnchoredPosition();
    position[axis] += (offset - Offset()[axis]) * (axis == 0 ? -1.0f : 1.0f);
    Content()->SetAnchoredPosition(position);
}

void ScrollView::SetOffset(base::Vec2 offset) {
    StopMovement();
    for (const int axis : {0, 1})
        if (Viewport() && Scrolls(axis)) MoveTo(axis, Resting(axis, offset[axis]));
}

void ScrollView::Shift(base::Vec2 by) {
    // The drag's origin and the last offset move along, so the next OnDrag does not jump back, and
    // Update sees neither extra speed nor a change to report.
    m_dragOrigin += by;
    m_lastOffset += by;
    for (const int axis : {0, 1})
        if (Viewport() && by[axis] != 0) MoveTo(axis, Offset()[axis] + by[axis]);
}

base::Vec2 ScrollView::NormalizedPosition() const {
    const base::Vec2 offset = Offset();
    const base::Vec2 range = MaxOffset();
    return {range.x > 0 ? offset.x / range.x : 0, range.y > 0 ? 1 - offset.y / range.y : 1};
}

void ScrollView::SetVerticalNormalizedPosition(float position) {
    // Comes first because MaxOffset depends on the content's size.
    RebuildLayout(Content());
    SetOffset({Offset().x, MaxOffset().y * (1 - position)});
}

base::Vec2 ScrollView::PointerOffset(base::Vec2 screenPoint) const {
    // The sign of x is flipped so that this changes in step with Offset when the content follows
    // the pointer.
    return Screen::ToLocal(Viewport(), screenPoint) * base::Vec2(-1, 1);
}

void ScrollView::OnInitializePotentialDrag(const PointerEvent&) {
    StopMovement();
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    if (event.button != PointerButton::Left || !Viewport()) return;
    const base::Vec2 moved = glm::abs(event.position - event.pressPosition);
    // The larger movement decides: 30 across and 10 down counts as horizontal. A drag this view
    // cannot follow goes to the nearest enclosing view if that one scrolls this way; otherwise it
    // stays here.
    const int axis = moved.x > moved.y ? 0 : 1;
    ScrollView* outer = GetNode()->Parent() ? GetNode()->Parent()->GetComponentInParent<ScrollView>() : nullptr;
    m_handedTo = !Scrolls(axis) && outer && outer->Scrolls(axis) ? outer : nullptr;
    if (m_handedTo) return m_handedTo->OnBeginDrag(event);

    m_dragging = true;
    // From where the press began: the content stays under the finger, the way it went before the drag began too.
    m_dragOrigin = Offset() - PointerOffset(event.pressPosition);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (m_handedTo) return m_handedTo->OnDrag(event);
    if (!m_dragging || !Viewport()) return;
    const base::Vec2 wanted = m_dragOrigin + PointerOffset(event.position);
    for (const int axis : {0, 1}) {
        if (!Scrolls(axis)) continue;
        const float resting = Resting(axis, wanted[axis]);
        MoveTo(axis, resting + (elastic ? Stretched(wanted[axis] - resting, Viewport()->Size()[axis]) : 0));
    }
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    // Cleared as it is handed on, so that the next drag chooses its view anew.
    if (m_handedTo) std::exchange(m_handedTo, nullptr)->OnEndDrag(event);
    m_dragging = false;
}

// A plain wheel also serves a view that only scrolls sideways.
void ScrollView::OnScroll(const PointerEvent& event) {
    // One notch of -1 in y adds 90 to the vertical offset at the default sensitivity, or to the
    // horizontal one if vertical is off.
    const base::Vec2 notches = event.scrollDelta;
    if (!m_dragging)
        SetOffset(Offset() + base::Vec2(vertical ? notches.x : notches.x - notches.y, -notches.y) * scrollSensitivity);
}

void ScrollView::OnCreate() {
    content = Content();
    m_lastOffset = Offset();
}

void ScrollView::OnDisable() {
    if (m_handedTo) std::exchange(m_handedTo, nullptr)->m_dragging = false;
    m_dragging = false;
    StopMovement();
}

void ScrollView::Update() {
    const float seconds = Time::UnscaledDelta();
    // The speed below is divided by the frame's time, so a frame of no length must not get there.
    if (!Viewport() || seconds <= 0) return;
    if (m_dragging && inertia)
        m_velocity = base::Lerp(m_velocity, (Offset() - m_lastOffset) / seconds, seconds * kSpeedTracking);
    for (const int axis : {0, 1})
        if (!m_dragging && Scrolls(axis)) Glide(axis, seconds);

    const base::Vec2 offset = Offset();
    if (std::exchange(m_lastOffset, offset) != offset) onValueChanged.Invoke(NormalizedPosition());
}

void ScrollView::Glide(int axis, float seconds) {
    float& speed = m_velocity[axis];
    const float before = Offset()[axis];
    const float offset = before + speed * seconds;
    const float resting = Resting(axis, offset);
    float overshoot = offset - resting;

    // The exponential makes the slowing independent of the frame rate: within the edges about a
    // third of the speed is left after half a second.
    speed *= std::exp(-(overshoot == 0 ? kFriction : kEdgeFriction) * seconds);
    if (std::abs(speed) < kRestSpeed) speed = 0;
    overshoot *= elastic ? std::exp(-kSpringRate * seconds) : 0;
    if (std::abs(overshoot) < kRestDistance) overshoot = 0;
    // Content at rest is left alone rather than being written every frame.
    if (std::abs(resting + overshoot - before) > 0.001f) MoveTo(axis, resting + overshoot);
}

} // namespace engine
