/*
 * Lets an overlay hand pointer events to what lies behind it. Most events are raycast again at
 * their position and sent to the first hit other than the overlay. A drag is tied to one node
 * instead: the potential drag picks the receiver, and the later movements and the end go to it
 * wherever the pointer is.
 */
#include "ui/widgets/UITouchPass.h"

#include "engine/input/Input.h"
#include "engine/render/Graphic.h"

namespace ui {

using engine::Input;
using engine::PointerEvent;

namespace {

// Only the first thing behind the overlay gets a chance: a picture without a handler swallows the event.
template <class Handler>
engine::Node* PassOn(void (Handler::*method)(const PointerEvent&), const PointerEvent& event) {
    // If the event carries no hit, the dragged node is taken as the overlay to skip.
    const engine::Node* overlay = event.hit ? event.hit : event.dragged;
    for (const engine::Graphic* hit : Input::Raycast(event.position)) {
        if (hit->GetNode() == overlay) continue;
        engine::Node* receiver = Input::FindHandler<Handler>(hit->GetNode());
        // Another touch pass would hand the event on in its turn, and that could go on without
        // end.
        if (!receiver || receiver->GetComponent<UITouchPass>()) return nullptr;
        Input::Send(receiver, method, event);
        return receiver;
    }
    return nullptr;
}

} // namespace

void UITouchPass::OnPointerClick(const PointerEvent& event) {
    PassOn(&IPointerClickHandler::OnPointerClick, event);
}

void UITouchPass::OnPointerDown(const PointerEvent& event) {
    PassOn(&IPointerDownHandler::OnPointerDown, event);
}

void UITouchPass::OnPointerUp(const PointerEvent& event) {
    PassOn(&IPointerUpHandler::OnPointerUp, event);
}

void UITouchPass::OnPointerEnter(const PointerEvent& event) {
    PassOn(&IPointerEnterHandler::OnPointerEnter, event);
}

void UITouchPass::OnInitializePotentialDrag(const PointerEvent& event) {
    // A null result is stored as well, so the receiver of an earlier drag is not kept.
    m_dragReceiver = PassOn(&IPotentialDragHandler::OnInitializePotentialDrag, event);
}

void UITouchPass::OnBeginDrag(const PointerEvent& event) {
    PassOn(&IBeginDragHandler::OnBeginDrag, event);
}

void UITouchPass::OnDrag(const PointerEvent& event) {
    Input::Send(m_dragReceiver, &IDragHandler::OnDrag, event);
}

void UITouchPass::OnEndDrag(const PointerEvent& event) {
    // The receiver is forgotten before its handler runs, so nothing later reaches a node whose
    // drag is over.
    Input::Send(std::exchange(m_dragReceiver, nullptr), &IEndDragHandler::OnEndDrag, event);
}

void UITouchPass::OnScroll(const PointerEvent& event) {
    Input::Send(m_dragReceiver, &IScrollHandler::OnScroll, event);
}

} // namespace ui
