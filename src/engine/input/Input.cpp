/*
 * Answers from the state of the Engine's InputRouter, which changes while the router works through
 * its queue, so a handler sees the effect of the events before its own. Hit tests go to a freshly
 * gathered DrawList instead, and the gate checks walk the node tree.
 */
#include "engine/input/Input.h"

#include "engine/Engine.h"
#include "engine/input/InputRouter.h"
#include "engine/render/DrawList.h"
#include "engine/window/Display.h"

namespace engine {
namespace {

InputRouter& Router() {
    return Engine::Get().GetInput();
}

// Asks the active gates from `node` to the root and stops at the first refusal. A null node has no
// gates, so the answer is true.
template <class Takes>
bool NoGateRefuses(const Node* node, Takes takes) {
    for (; node; node = node->Parent())
        for (const Component* component : node->Components())
            if (const auto* gate = dynamic_cast<const IPressGate*>(component);
                gate && component->IsActiveAndEnabled() && !takes(*gate))
                return false;
    return true;
}

} // namespace

bool Input::GetKeyDown(Key key) {
    return !Focus() && Router().m_keysPressed[static_cast<int>(key)];
}

bool Input::GetMouseButton(PointerButton button) {
    return Router().m_buttonsHeld[static_cast<int>(button)];
}

bool Input::GetMouseButtonDown(PointerButton button) {
    return Router().m_buttonsPressed[static_cast<int>(button)];
}

base::Vec2 Input::MousePosition() {
    // Before the mouse's first event this creates its entry, at (0, 0).
    return Router().m_pointers[0].event.position;
}

base::Vec2 Input::MouseDelta() {
    return Router().m_mouseDelta;
}

void Input::SetFocus(Component* component) {
    Component* previous = Focus();
    if (previous == component) return;
    // Stored before the old field is told, so that an OnFocusLost which asks for the focus, or
    // clears it again, meets the new state and is not called twice.
    Router().m_focus = component;
    Engine::Get().GetDisplay().SetTyping(component != nullptr);
    if (auto* field = dynamic_cast<ITextInputHandler*>(previous))
        base::Guard("focus handler", [&] { field->OnFocusLost(); });
}

Component* Input::Focus() {
    return Router().m_focus;
}

std::vector<Graphic*> Input::Raycast(base::Vec2 screenPoint) {
    return DrawList::Gather().HitsAt(screenPoint);
}

bool Input::TakesPressFrom(const Node* node, float pressTime) {
    return NoGateRefuses(node, [&](const IPressGate& gate) { return gate.TakesPressFrom(pressTime); });
}

bool Input::TakesSwipes(const Node* node) {
    return NoGateRefuses(node, [](const IPressGate& gate) { return gate.TakesSwipes(); });
}

} // namespace engine
