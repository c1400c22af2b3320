/*
 * Queues events as closures and runs them in order in Dispatch, after clearing what lasts for one
 * frame. A pointer event first goes through Locate, which updates the position, the node that is
 * hit and the hover chain; then OnPress, OnMove and OnRelease carry the press through drag and
 * click, with their state kept per pointer. Keys and text go to the focused field; without one,
 * keys set the bits that Input reads and text is dropped.
 */
#include "engine/input/InputRouter.h"

#include "engine/input/Input.h"
#include "engine/render/Graphic.h"
#include "engine/time/Time.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int kMouse = 0;

ITextInputHandler* FocusedField() {
    return dynamic_cast<ITextInputHandler*>(Input::Focus());
}

bool Holds(const std::vector<base::Ref<Node>>& nodes, const Node* node) {
    return std::ranges::any_of(nodes, [&](const Node* each) { return each == node; });
}

} // namespace

// The hit test waits for Dispatch, so it sees the scene as the events before it in the queue have
// left it.
void InputRouter::Move(base::Vec2 position, int pointerId) {
    m_queue.emplace_back([=, this] { OnMove(Locate(pointerId, position)); });
}

void InputRouter::Press(base::Vec2 position, int pointerId, PointerButton button) {
    m_queue.emplace_back([=, this] {
        if (pointerId == kMouse)
            m_buttonsHeld[static_cast<int>(button)] = m_buttonsPressed[static_cast<int>(button)] = true;
        // A pointer carries one press at a time: other buttons are ignored until it ends.
        if (Pointer& pointer = Locate(pointerId, position); !pointer.down) OnPress(pointer, button);
    });
}

void InputRouter::Release(base::Vec2 position, int pointerId, PointerButton button) {
    m_queue.emplace_back([=, this] {
        if (pointerId == kMouse) m_buttonsHeld[static_cast<int>(button)] = false;
        Pointer& pointer = Locate(pointerId, position);
        // Only the button that began the press ends it: with the left one down, a right click
        // changes the held and pressed bits but leaves the press alone.
        if (!pointer.down || pointer.event.button != button) return;
        // Delivers the last stretch of movement before the press ends. With a drag handler under
        // it, a press at x = 100 released at x = 120 with no move between still begins a drag
        // here, and so is no click.
        OnMove(pointer);
        OnRelease(pointer);
    });
}

void InputRouter::Leave(int pointerId) {
    // Sends the exits for the whole hover chain. A press or drag under way is left as it is, and
    // goes on until its Release.
    m_queue.emplace_back([=, this] { Hover(m_pointers[pointerId], nullptr); });
}

void InputRouter::Wheel(base::Vec2 notches) {
    m_queue.emplace_back([=, this] {
        // A copy, so that the scroll amount does not stay in the pointer's later events. Locating
        // the mouse where it already is adds no movement but refreshes the hit node.
        PointerEvent event = Locate(kMouse, Input::MousePosition()).event;
        event.scrollDelta = notches;
        Input::Send(Input::FindHandler<IScrollHandler>(event.hit), &IScrollHandler::OnScroll, event);
    });
}

void InputRouter::KeyDown(KeyEvent event) {
    m_queue.emplace_back([=, this] { OnKeyDown(event); });
}

void InputRouter::KeyUp(Key key) {
    m_queue.emplace_back([=, this] { m_keysHeld[static_cast<int>(key)] = false; });
}

void InputRouter::Type(std::string utf8) {
    m_queue.emplace_back([text = std::move(utf8)] {
        // The field is looked up on delivery, so text queued behind a press that clears the focus
        // does not reach the old field.
        if (ITextInputHandler* field = FocusedField()) field->OnTextInput(text);
    });
}

void InputRouter::Dispatch() {
    // The pressed bits last from one Dispatch to the next. A button that goes down and up within
    // one batch therefore reads as pressed but not as held.
    m_keysPressed.reset();
    m_buttonsPressed.reset();
    m_mouseDelta = {0, 0};
    if (m_focus && !m_focus->IsActiveAndEnabled()) Input::SetFocus(nullptr);
    // The queue is emptied before the first event runs, so what a handler queues waits for the
    // next Dispatch and does not disturb this loop. Each event has a guard of its own.
    for (const auto& deliver : std::exchange(m_queue, {}))
        base::Guard("input", deliver);
}

InputRouter::Pointer& InputRouter::Locate(int pointerId, base::Vec2 position) {
    // Made on first use. The map does not move its entries, so the reference stays good if a
    // handler leads to another pointer being added.
    Pointer& pointer = m_pointers[pointerId];
    pointer.event.pointerId = pointerId;
    // Must come before the new position is stored, as it is measured from the old one.
    pointer.event.delta = position - pointer.event.position;
    pointer.event.position = position;
    if (pointerId == kMouse) m_mouseDelta += pointer.event.delta;
    const std::vector<Graphic*> hits = Input::Raycast(position);
    Hover(pointer, hits.empty() ? nullptr : hits.front()->GetNode());
    return pointer;
}

// Compares the old chain with the new and tells only the nodes that differ. Going from one row of
// a list to the next, the first row gets an exit and the second an enter, while the list and its
// parents hear nothing. Exits come before enters, and both run from the deepest node upwards.
void InputRouter::Hover(Pointer& pointer, Node* hit) {
    pointer.event.hit = hit;
    std::vector<base::Ref<Node>> chain;
    for (Node* node = hit; node; node = node->Parent())
        chain.emplace_back(node);
    const std::vector<base::Ref<Node>> before = std::exchange(pointer.hovered, chain);
    for (Node* node : before)
        if (!Holds(chain, node)) Input::Send(node, &IPointerExitHandler::OnPointerExit, pointer.event);
    for (Node* node : chain)
        if (!Holds(before, node)) Input::Send(node, &IPointerEnterHandler::OnPointerEnter, pointer.event);
}

void InputRouter::OnPress(Pointer& pointer, PointerButton button) {
    PointerEvent& event = pointer.event;
    // Comes before the press is recorded and sent, so the old field has lost the focus by the time
    // OnPointerDown runs.
    if (m_focus && !(event.hit && event.hit->IsChildOf(m_focus->GetNode()))) Input::SetFocus(nullptr);

    pointer.down = true;
    pointer.swiped = false;
    pointer.clickable = Input::FindHandler<IPointerClickHandler>(event.hit);
    event.button = button;
    event.delta = {0, 0};
    event.pressPosition = event.position;
    event.pressTime = Time::UnscaledNow();
    event.pressed = Input::FindHandler<IPointerDownHandler>(event.hit);
    // With no down handler above the hit, the click's node takes the press, so that it still gets
    // the OnPointerUp. The two can also differ: a button inside a panel that handles presses is
    // the clickable, and the panel is the pressed.
    if (!event.pressed) event.pressed = pointer.clickable;
    event.dragged = Input::FindHandler<IDragHandler>(event.hit);
    Input::Send(event.pressed, &IPointerDownHandler::OnPointerDown, event);
    Input::Send(event.dragged, &IPotentialDragHandler::OnInitializePotentialDrag, event);
}

void InputRouter::OnMove(Pointer& pointer) {
    PointerEvent& event = pointer.event;
    if (!pointer.down || event.delta == base::Vec2(0)) return;
    const bool strayed = glm::distance(event.position, event.pressPosition) >= kDragThreshold;
    // Stays set once the threshold is reached, even if the pointer comes back. A move of (9, 12)
    // is exactly 15 pixels and counts.
    pointer.swiped = pointer.swiped || strayed;
    if (!event.dragged) return;
    if (!event.dragging) {
        if (!strayed) return;
        // The first step carries all the movement so far, so that what follows the deltas stays under the pointer.
        event.delta = event.position - event.pressPosition;
        event.dragging = true;
        // The drag takes the press: a row of a list is not clicked by scrolling it, nor is a node by its own drag.
        pointer.clickable = nullptr;
        // Another node held the press, so it is released now, and cleared so that OnRelease does
        // not tell it again. A node that takes both keeps the press until the real release.
        if (event.pressed != event.dragged.Get()) {
            Input::Send(event.pressed, &IPointerUpHandler::OnPointerUp, event);
            event.pressed = nullptr;
        }
        Input::Send(event.dragged, &IBeginDragHandler::OnBeginDrag, event);
    }
    Input::Send(event.dragged, &IDragHandler::OnDrag, event);
}

void InputRouter::OnRelease(Pointer& pointer) {
    // The copy still names the nodes and says whether there was a drag, while the pointer itself
    // is reset before any handler runs. Handlers hear of the release first, then of the click or
    // the end of the drag.
    const PointerEvent event = pointer.event;
    const base::Ref<Node> clickable = std::exchange(pointer.clickable, nullptr);
    const bool swiped = pointer.swiped;
    pointer.down = pointer.event.dragging = false;
    pointer.event.pressed = pointer.event.dragged = nullptr;

    // Also to a node that was hidden meanwhile: whoever heard the press may be holding a lock until the release.
    if (event.pressed)
        for (Component* component : std::vector(event.pressed->Components()))
            if (auto* handler = dynamic_cast<IPointerUpHandler*>(component); handler && component->Enabled())
                base::Guard("pointer handler", [&] { handler->OnPointerUp(event); });
    // Pressed and released on it, with nothing dragged between, is a click, as on a touch screen, however far the
    // pointer went meanwhile, unless a gate takes only taps.
    if (clickable == Input::FindHandler<IPointerClickHandler>(event.hit) &&
        Input::TakesPressFrom(clickable, event.pressTime) && (!swiped || Input::TakesSwipes(clickable)))
        Input::Send(clickable, &IPointerClickHandler::OnPointerClick, event);
    if (event.dragging) Input::Send(event.dragged, &IEndDragHandler::OnEndDrag, event);
}

void InputRouter::OnKeyDown(const KeyEvent& event) {
    // A focused field takes repeats as well, and the key bits stay untouched.
    if (ITextInputHandler* field = FocusedField()) return field->OnKey(event);
    const int index = static_cast<int>(event.key);
    // A repeat finds the key already held, so a key kept down counts as pressed only once until
    // KeyUp.
    if (!m_keysHeld[index]) m_keysHeld[index] = m_keysPressed[index] = true;
}

} // namespace engine
