// Keys, the mouse, the keyboard focus and hit tests, for code that asks rather than waits to be told. The state lives
// in the Engine.
#pragma once

#include "base/Guard.h"
#include "engine/input/Key.h"
#include "engine/input/PointerEvent.h"
#include "engine/scene/Component.h"

#include <string_view>
#include <vector>

namespace engine {

class Graphic;

// The component with the keyboard focus. It loses it to a press elsewhere, and when it is disabled.
class ITextInputHandler {
public:
    virtual void OnTextInput(std::string_view utf8) = 0;
    // Also for the repeats of a held key.
    virtual void OnKey(const KeyEvent& event) = 0;
    virtual void OnFocusLost() = 0;

protected:
    ~ITextInputHandler() = default;
};

class Input {
public:
    // Gone down in this frame. False while a field has the focus.
    static bool GetKeyDown(Key key);

    static bool GetMouseButton(PointerButton button = PointerButton::Left);
    static bool GetMouseButtonDown(PointerButton button = PointerButton::Left);
    static base::Vec2 MousePosition();
    // Pixels moved in this frame.
    static base::Vec2 MouseDelta();

    // `component` implements ITextInputHandler; null clears the focus.
    static void SetFocus(Component* component);
    static Component* Focus();

    // Every graphic that takes hits at the screen point, front to back.
    static std::vector<Graphic*> Raycast(base::Vec2 screenPoint);

    // The nearest node, from `node` upwards, with an enabled Handler.
    template <class Handler>
    static Node* FindHandler(Node* node) {
        for (; node; node = node->Parent())
            for (Component* component : node->Components())
                if (component->IsActiveAndEnabled() && dynamic_cast<Handler*>(component)) return node;
        return nullptr;
    }

    // No enabled IPressGate from `node` upwards refuses a press that began at that time.
    static bool TakesPressFrom(const Node* node, float pressTime);
    // No enabled IPressGate from `node` upwards refuses the click of a press that went past the drag threshold.
    static bool TakesSwipes(const Node* node);

    // Calls every enabled Handler on that one node, which may be null.
    template <class Handler>
    static void Send(Node* node, void (Handler::*method)(const PointerEvent&), const PointerEvent& event) {
        if (!node) return;
        for (Component* component : std::vector(node->Components()))
            if (auto* handler = dynamic_cast<Handler*>(component); handler && component->IsActiveAndEnabled())
                base::Guard("pointer handler", [&] { (handler->*method)(event); });
    }
};

} // namespace engine
