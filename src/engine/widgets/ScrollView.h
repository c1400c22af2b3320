// Moves a content node inside a viewport by dragging and by the wheel, with inertia and a springy edge. It runs on
// unscaled time. Content that is smaller than the viewport rests where its pivot says.
#pragma once

#include "base/Delegate.h"
#include "engine/input/PointerEvent.h"
#include "engine/layout/Reflect.h"

namespace engine {

class ScrollView : public Component,
                   public IPotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
    VORLEK_COMPONENT(ScrollView, Component);

public:
    // The viewport is the content's parent. Layouts need not set the content: it is the first child of the child
    // named "Viewport".
    base::Ref<Node> content;
    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    // False stops it dead at the edges.
    bool elastic = true;
    // Canvas units to a notch of the wheel.
    float scrollSensitivity = 90;
    // With the normalised position, in the frame in which it changed.
    base::Event<base::Vec2> onValueChanged;

    Node* Content() const;
    Node* Viewport() const;

    // How far the content has moved from showing its top left corner, and how far it can.
    base::Vec2 Offset() const;
    base::Vec2 MaxOffset() const;
    // Both of these stay within the edges and stop the movement.
    void SetOffset(base::Vec2 offset);
    // Fractions from the bottom left: a vertical position of 1 is the top.
    base::Vec2 NormalizedPosition() const;
    void SetVerticalNormalizedPosition(float position);
    // Moves the content without disturbing a drag or a glide, for when what lies before the view changes size.
    void Shift(base::Vec2 by);
    void StopMovement() { m_velocity = {}; }

    void OnInitializePotentialDrag(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;

protected:
    void OnCreate() override;
    void Update() override;
    void OnDisable() override;

private:
    static void Describe(TypeBuilder<ScrollView> type);
    bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
    // The nearest offset on that axis at which the content may rest.
    float Resting(int axis, float offset) const;
    void MoveTo(int axis, float offset);
    base::Vec2 PointerOffset(base::Vec2 screenPoint) const;
    void Glide(int axis, float seconds);

    base::Vec2 m_velocity{0, 0};
    base::Vec2 m_lastOffset{0, 0};
    base::Vec2 m_dragOrigin{0, 0};
    bool m_dragging = false;
    // The enclosing view that takes a drag across this one's direction.
    base::Ref<ScrollView> m_handedTo;
};

} // namespace engine
