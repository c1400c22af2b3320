/*
 * Sends made-up presses, drags, wheel turns and keys through the engine's input router and checks
 * which components hear of them, and in what order. Small handler components write "node.event"
 * into one trace that the fixture owns. A test sends input, then takes the trace and compares it,
 * which also empties it for the next step. What lies in front at a point is checked separately, by
 * the name of the first graphic that a raycast returns.
 */
#include "engine/input/Input.h"

#include "engine/input/InputRouter.h"
#include "engine/render/Canvas.h"
#include "engine/render/Graphic.h"
#include "engine/time/Time.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

using base::Vec2;
using testing::ElementsAre;
using testing::IsEmpty;
using Trace = std::vector<std::string>;

// Holds the trace by reference, so that the events of several nodes land in one list and their
// order across nodes can be compared.
struct Noting : Component {
    explicit Noting(Trace& trace) : trace(trace) {}
    void Note(const std::string& what) { trace.push_back(GetNode()->Name() + "." + what); }

    Trace& trace;
};

struct Pressable : Noting, IPointerDownHandler, IPointerUpHandler, IPointerClickHandler {
    using Noting::Noting;
    void OnPointerDown(const PointerEvent&) override { Note("down"); }
    void OnPointerUp(const PointerEvent&) override { Note("up"); }
    void OnPointerClick(const PointerEvent&) override { Note("click"); }
};

// Drag moves and wheel turns are summed rather than noted, so the trace does not depend on how
// many moves a drag was split into.
struct Draggable : Noting, IBeginDragHandler, IDragHandler, IEndDragHandler, IScrollHandler {
    using Noting::Noting;
    void OnBeginDrag(const PointerEvent&) override { Note("begin"); }
    void OnDrag(const PointerEvent& event) override { moved += event.delta; }
    void OnEndDrag(const PointerEvent&) override { Note("end"); }
    void OnScroll(const PointerEvent& event) override { moved += event.scrollDelta; }

    Vec2 moved;
};

struct Field : Noting, ITextInputHandler {
    using Noting::Noting;
    void OnTextInput(std::string_view text) override { Note(std::string(text)); }
    void OnKey(const KeyEvent&) override { Note("key"); }
    void OnFocusLost() override { Note("lost"); }
};

class InputTest : public tests::EngineTest {
protected:
    // An invisible box that can be hit: with an alpha of 0 it draws nothing, yet a raycast still
    // finds it.
    Node* Area(std::string name, base::Rect rect, Node* parent = nullptr) {
        Node* node = Box(std::move(name), rect, parent);
        Graphic* graphic = node->AddComponent<Graphic>();
        graphic->raycastTarget = true;
        graphic->SetAlpha(0);
        return node;
    }
    // Gives an empty string where nothing is hit.
    static std::string Front(Vec2 point) {
        const std::vector<Graphic*> hits = Input::Raycast(point);
        return hits.empty() ? "" : hits.front()->GetNode()->Name();
    }
    // Leaves the trace empty, so each expectation covers only what came after the one before.
    Trace Take() { return std::exchange(trace, {}); }

    Trace trace;
};

TEST_F(InputTest, APressBubblesUpAndItsReleaseIsCaptured) {
    Node* button = Area("button", {100, 100, 200, 100});
    button->AddComponent<Pressable>(trace);
    // Has no handler of its own, so a press on it at (120, 120) goes up to the button.
    Area("icon", {110, 110, 50, 50}, button);

    Tap(Vec2{120, 120});
    EXPECT_THAT(Take(), ElementsAre("button.down", "button.up", "button.click"));
    // Ends outside the button, which still hears the release of its own press but gets no click.
    Drag({120, 120}, {600, 600});
    EXPECT_THAT(Take(), ElementsAre("button.down", "button.up"));
    // With nothing to take a drag, what is pressed and released on it is a click however far the press went between,
    // as on a touch screen; and so is one that slid past the drag threshold and came back.
    Drag({120, 120}, {280, 190});
    EXPECT_THAT(Take(), ElementsAre("button.down", "button.up", "button.click"));
    Press({120, 120});
    // At y 220 the pointer is above the button, whose top is at 200. The step lets a frame pass
    // there before it comes back.
    engine.GetInput().Move({120, 220});
    Step();
    Release({130, 120});
    EXPECT_THAT(Take(), ElementsAre("button.down", "button.up", "button.click"));

    // Covered, hidden or destroyed while it is held.
    Press({120, 120});
    Node* cover = Area("cover", {0, 0, 750, 1334});
    button->SetActive(false);
    Release({120, 120});
    EXPECT_THAT(Take(), ElementsAre("button.down", "button.up"));
    Destroy(cover);
    button->SetActive(true);
    Press({120, 120});
    // The component is gone by the time of the release, so not even an "up" may follow.
    Destroy(button);
    Release({120, 120});
    EXPECT_THAT(Take(), ElementsAre("button.down"));
}

TEST_F(InputTest, ADragPastTheThresholdTakesThePressFromARow) {
    Node* list = Area("list", {0, 0, 400, 400});
    const auto* scroller = list->AddComponent<Draggable>(trace);
    Area("row", {0, 0, 400, 400}, list)->AddComponent<Pressable>(trace);

    // Short of a touch screen's slop, a press that slides is still a tap.
    Drag({100, 100}, {100, 114});
    EXPECT_THAT(Take(), ElementsAre("row.down", "row.up", "row.click"));
    // The list takes the press over: the row hears "up" before the drag begins and gets no click.
    // The full 50 reaches the list, the part before the threshold included.
    Drag({100, 100}, {100, 150}, 25);
    EXPECT_THAT(Take(), ElementsAre("row.down", "row.up", "list.begin", "list.end"));
    EXPECT_NEAR(scroller->moved.y, 50, 1e-3);
    // One that takes both its own drag and clicks is not clicked by its drag either.
    list->AddComponent<Pressable>(trace);
    // With the row gone the press lands on the list itself. No press is taken from another here,
    // so "up" comes at the real release, after "begin".
    Destroy(list->Children().front());
    Drag({100, 100}, {100, 150}, 25);
    EXPECT_THAT(Take(), ElementsAre("list.down", "list.begin", "list.up", "list.end"));

    engine.GetInput().Wheel({3, 0});
    Step();
    EXPECT_EQ(scroller->moved.x, 3);
}

TEST_F(InputTest, EachFingerKeepsItsOwnPress) {
    Area("a", {0, 0, 100, 100})->AddComponent<Pressable>(trace);
    Area("b", {200, 0, 100, 100})->AddComponent<Pressable>(trace);
    InputRouter& input = engine.GetInput();
    input.Press({50, 50}, 1);
    input.Press({250, 50}, 2);
    // Finger 1 lets go over b, where finger 2 is pressing. The release still belongs to a, and as
    // it is not over a there is no click.
    input.Release({250, 50}, 1);
    input.Release({250, 50}, 2);
    Step();
    EXPECT_THAT(Take(), ElementsAre("a.down", "b.down", "a.up", "b.up", "b.click"));
}

// As a screen is that has only just appeared: the press of a click must have begun once the gate opened.
TEST_F(InputTest, AGateRefusesTheClicksOfPressesThatBeganBeforeItOpened) {
    struct Gate : Component, IPressGate {
        // A press at the very moment of opening counts. A refusal stops only the click; "down" and
        // "up" still arrive.
        bool TakesPressFrom(float pressTime) const override { return pressTime >= from; }
        float from = 0;
    };
    Node* screen = Box("screen", {0, 0, 750, 1334});
    Gate* gate = screen->AddComponent<Gate>();
    Area("button", {100, 100, 200, 100}, screen)->AddComponent<Pressable>(trace);

    Press({120, 120});
    // Sets the opening just after the press that is being held, so its click is refused though the
    // gate sits on the button's parent.
    gate->from = Time::UnscaledNow() + 0.01f;
    Release({120, 120});
    EXPECT_THAT(Take(), ElementsAre("button.down", "button.up"));
    gate->from = Time::UnscaledNow();
    Tap(Vec2{120, 120});
    EXPECT_THAT(Take(), ElementsAre("button.down", "button.up", "button.click"));
}

// As a dark mask that a steering finger sweeps across: only a press that stayed short of the drag threshold is a
// click on it, and that refusal is its own, not that of the buttons beside it.
TEST_F(InputTest, AGateThatTakesOnlyTapsRefusesTheClicksOfSwipes) {
    struct TapsOnly : Component, IPressGate {
        bool TakesPressFrom(float) const override { return true; }
        bool TakesSwipes() const override { return false; }
    };
    Node* screen = Box("screen", {0, 0, 750, 1334});
    Node* mask = Area("mask", {0, 0, 750, 1334}, screen);
    mask->AddComponent<Pressable>(trace);
    mask->AddComponent<TapsOnly>();
    Area("button", {100, 100, 200, 100}, screen)->AddComponent<Pressable>(trace);

    Drag({500, 500}, {500, 514});
    EXPECT_THAT(Take(), ElementsAre("mask.down", "mask.up", "mask.click"));
    Drag({500, 500}, {500, 600});
    EXPECT_THAT(Take(), ElementsAre("mask.down", "mask.up"));
    Press({500, 500});
    // 14 is still a tap and 15 is a swipe. Coming back to the start does not undo it, since having
    // passed the threshold is remembered until the release.
    engine.GetInput().Move({500, 515});
    Step();
    Release({500, 500});
    EXPECT_THAT(Take(), ElementsAre("mask.down", "mask.up"));
    // Well past the threshold, yet a click: the gate is on the mask, which is beside the button
    // and not above it.
    Drag({120, 120}, {280, 120});
    EXPECT_THAT(Take(), ElementsAre("button.down", "button.up", "button.click"));
}

TEST_F(InputTest, HitsRespectSortingMasksGroupsAndFilters) {
    struct LeftHalf : Component, IHitFilter {
        bool IsRaycastLocationValid(Vec2 point) const override { return point.x < 50; }
    };
    Node* window = Box("window", {0, 0, 100, 100});
    window->AddComponent<RectMask>();
    Node* content = Area("content", {0, 0, 300, 300}, window);
    Node* later = Area("later", {0, 0, 100, 100});
    EXPECT_EQ(Front({70, 50}), "later");
    // The content reaches this far, but the window's mask cuts it off at 100.
    EXPECT_EQ(Front({200, 200}), "");

    later->AddComponent<LeftHalf>();
    EXPECT_EQ(Front({20, 50}), "later");
    EXPECT_EQ(Front({70, 50}), "content");

    // A canvas with its own sorting rises above "later" and also leaves the window's mask, so
    // (200, 200) now hits it.
    Canvas* raised = content->AddComponent<Canvas>();
    raised->overrideSorting = true;
    raised->sortingOrder = 1;
    EXPECT_EQ(Front({20, 50}), "content");
    EXPECT_EQ(Front({200, 200}), "content");

    // The group still holds for the content below it, even though that has a canvas of its own.
    window->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    EXPECT_EQ(Front({20, 50}), "later");
    later->SetLocalScale(0);
    EXPECT_EQ(Front({20, 50}), "");
}

TEST_F(InputTest, TheFocusedFieldTakesTheKeyboardUntilAPressElsewhere) {
    Input::SetFocus(Area("name", {0, 0, 100, 100})->AddComponent<Field>(trace));
    Type("héllo");
    // The field consumes the key, so the game's own query does not see it.
    PressKey(Key::H);
    EXPECT_FALSE(Input::GetKeyDown(Key::H));
    // A tap on the focused field itself keeps the focus: no "lost" is noted.
    Tap(Vec2{50, 50});
    EXPECT_THAT(Take(), ElementsAre("name.héllo", "name.key"));

    // Hits nothing, and that is enough to end the focus. The text typed next reaches no field, and
    // the key is the game's again for one frame.
    Tap(Vec2{500, 500});
    Type("more");
    PressKey(Key::H);
    EXPECT_TRUE(Input::GetKeyDown(Key::H));
    Step();
    EXPECT_FALSE(Input::GetKeyDown(Key::H));
    EXPECT_THAT(Take(), ElementsAre("name.lost"));
}

} // namespace
} // namespace engine
