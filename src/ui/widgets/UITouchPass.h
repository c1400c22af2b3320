// An overlay that hears of the pointer itself and still lets it through to the control that lies behind.
#pragma once

#include "engine/input/PointerEvent.h"
#include "engine/scene/Component.h"

namespace ui {

// Takes a pointer's click, press, release and enter, the four stages of a drag and the scroll,
// each through its own handler interface, so that one component hears them all. Leaving is not
// among them. The one field it adds is a node reference, which lasts from one event to the next.
class UITouchPass : public engine::Component,
                    public engine::IPointerClickHandler,
                    public engine::IPointerDownHandler,
                    public engine::IPointerUpHandler,
                    public engine::IPointerEnterHandler,
                    public engine::IPotentialDragHandler,
                    public engine::IBeginDragHandler,
                    public engine::IDragHandler,
                    public engine::IEndDragHandler,
                    public engine::IScrollHandler {
public:
    void OnPointerClick(const engine::PointerEvent& event) override;
    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;
    void OnPointerEnter(const engine::PointerEvent& event) override;
    void OnInitializePotentialDrag(const engine::PointerEvent& event) override;
    void OnBeginDrag(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent& event) override;
    void OnEndDrag(const engine::PointerEvent& event) override;
    void OnScroll(const engine::PointerEvent& event) override;

private:
    // The handlers are passed nothing but the event, so a node that has to stay the same through
    // several of them must be held here.
    base::Ref<engine::Node> m_dragReceiver;
};

} // namespace ui
