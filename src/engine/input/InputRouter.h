// Turns raw pointer and key events, from the window or from a script, into calls on components. Events queue up until
// the start of the next frame. The Engine owns it.
#pragma once

#include "engine/input/Key.h"
#include "engine/input/PointerEvent.h"

#include <bitset>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {

class InputRouter {
public:
    // How far a pressed pointer moves before it is a drag, in pixels: a touch screen's slop, 8 dp on a phone, so that a
    // tap that slides a little is still a tap.
    static constexpr float kDragThreshold = 15;

    // Positions are screen points.
    void Move(base::Vec2 position, int pointerId = 0);
    void Press(base::Vec2 position, int pointerId = 0, PointerButton button = PointerButton::Left);
    void Release(base::Vec2 position, int pointerId = 0, PointerButton button = PointerButton::Left);
    // The mouse left the window, or the finger the glass.
    void Leave(int pointerId = 0);
    void Wheel(base::Vec2 notches);
    void KeyDown(KeyEvent event);
    void KeyUp(Key key);
    void Type(std::string utf8);

    void Dispatch();

private:
    friend class Input;

    struct Pointer {
        PointerEvent event;
        bool down = false;
        // The node that gets a click if the pointer is released over it.
        base::Ref<Node> clickable;
        // The press has gone past the drag threshold, whether or not anything took the drag.
        bool swiped = false;
        // From the node under the pointer up to its root.
        std::vector<base::Ref<Node>> hovered;
    };

    Pointer& Locate(int pointerId, base::Vec2 position);
    void Hover(Pointer& pointer, Node* hit);
    void OnMove(Pointer& pointer);
    void OnPress(Pointer& pointer, PointerButton button);
    void OnRelease(Pointer& pointer);
    void OnKeyDown(const KeyEvent& event);

    std::vector<std::function<void()>> m_queue;
    std::map<int, Pointer> m_pointers;
    base::Ref<Component> m_focus;
    std::bitset<static_cast<int>(Key::Count)> m_keysHeld, m_keysPressed;
    std::bitset<3> m_buttonsHeld, m_buttonsPressed;
    base::Vec2 m_mouseDelta{0, 0};
};

} // namespace engine
