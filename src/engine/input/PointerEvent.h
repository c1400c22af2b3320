// What a component is told about a mouse or a finger, and the interfaces it implements to be told.
//
// An event goes to the nearest node, from the one that was hit upwards, with an enabled component that handles it, and
// there to every such component. The node that took the press also gets the release, and the one that took the drag
// keeps it, wherever the pointer goes.
#pragma once

#include "base/Math.h"
#include "base/Ref.h"
#include "engine/scene/Node.h"

namespace engine {

enum class PointerButton { Left, Right, Middle };

struct PointerEvent {
    // The mouse is 0 and fingers count from 1. A finger is the left button.
    int pointerId = 0;
    PointerButton button = PointerButton::Left;
    // Screen points; `delta` is the movement since this pointer's last event.
    base::Vec2 position{0, 0};
    base::Vec2 delta{0, 0};
    base::Vec2 pressPosition{0, 0};
    // On the unscaled clock.
    float pressTime = 0;
    // Notches of the wheel; y is positive away from the user.
    base::Vec2 scrollDelta{0, 0};
    bool dragging = false;
    // The front node under the pointer now, the node that took the press, and the node that takes the drag.
    base::Ref<Node> hit;
    base::Ref<Node> pressed;
    base::Ref<Node> dragged;
};

#define VORLEK_POINTER_HANDLER(Interface, Method)                                                                      \
    class Interface {                                                                                                  \
    public:                                                                                                            \
        virtual void Method(const PointerEvent& event) = 0;                                                            \
                                                                                                                       \
    protected:                                                                                                         \
        ~Interface() = default;                                                                                        \
    }

// Enter and exit go to every handler from the hit node up to the root.
VORLEK_POINTER_HANDLER(IPointerEnterHandler, OnPointerEnter);
VORLEK_POINTER_HANDLER(IPointerExitHandler, OnPointerExit);
VORLEK_POINTER_HANDLER(IPointerDownHandler, OnPointerDown);
VORLEK_POINTER_HANDLER(IPointerUpHandler, OnPointerUp);
// Pressed and released on the same handler, with no drag begun between. When a drag begins, the press is released
// without a click.
VORLEK_POINTER_HANDLER(IPointerClickHandler, OnPointerClick);
// The drag belongs to the nearest IDragHandler; the other three are told on that same node, the first at the press.
VORLEK_POINTER_HANDLER(IPotentialDragHandler, OnInitializePotentialDrag);
VORLEK_POINTER_HANDLER(IBeginDragHandler, OnBeginDrag);
VORLEK_POINTER_HANDLER(IDragHandler, OnDrag);
VORLEK_POINTER_HANDLER(IEndDragHandler, OnEndDrag);
VORLEK_POINTER_HANDLER(IScrollHandler, OnScroll);

#undef VORLEK_POINTER_HANDLER

// Stands on a node to refuse the clicks of presses that began too early for it, as on a screen that has only just
// appeared: a finger that was busy elsewhere must not act on what its owner has not yet seen.
class IPressGate {
public:
    virtual bool TakesPressFrom(float pressTime) const = 0;
    // False to refuse the click of a press that went past the drag threshold, even where nothing took the drag: a
    // finger that sweeps across a screen's dark mask is steering, not tapping it.
    virtual bool TakesSwipes() const { return true; }

protected:
    ~IPressGate() = default;
};

// Cuts holes: a point that any filter on the hit node or above it refuses goes through to what lies behind.
class IHitFilter {
public:
    virtual bool IsRaycastLocationValid(base::Vec2 screenPoint) const = 0;

protected:
    ~IHitFilter() = default;
};

} // namespace engine
