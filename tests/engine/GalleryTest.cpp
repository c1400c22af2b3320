// The gallery, from the packed content: drawn without a window, and worked by a real mouse in a real one.
#include "base/Files.h"
#include "engine/asset/Assets.h"
#include "engine/layout/Prefab.h"
#include "engine/render/Canvas.h"
#include "engine/time/Time.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/GridView.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/ParticleImage.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Toggle.h"
#include "engine/window/Screen.h"
#include "tests/support/EngineTest.h"
#include "tests/support/VirtualDisplay.h"

#include <cstdio>
#include <cstdlib>

namespace tests {
namespace {

using namespace engine;

// Makes nodes as soon as it is constructed, so an engine must be up first. Its item callbacks keep
// `this`, so it has to stay at its address for as long as the list and the grid may ask for items.
class Gallery {
public:
    Gallery() {
        // Must be set before the layout is read. An executable in out/bin takes its content from
        // out/content/editor.
        Assets::SetSource(Assets::Folder(base::ExecutableFolder().parent_path() / "content/editor"));
        Node* canvas = Node::Create("Ui")->AddComponent<Canvas>()->GetNode();
        m_root = Prefab::Parse(Assets::Read("Layouts/gallery.xml").value(), "gallery")->Instantiate(canvas);

        const auto titled = [](Node* item, std::string title) {
            item->FindDescendant("Title")->GetComponent<Label>()->SetText(std::move(title));
            return item;
        };
        // `titled` is copied into the callback because it ends with this constructor, while the
        // list is looked up again on each call. Index 0 gives "Gift 1".
        Get<ListView>("Rows").Init(50, [=, this](int index) {
            return titled(Get<ListView>("Rows").NewItem(0), fmt::format("Gift {}", index + 1));
        });
        Get<GridView>("Cells").Init(50, [=, this](int index, int, int) {
            return titled(Get<GridView>("Cells").NewItem(0), fmt::format("x{}", 5 * (index + 1)));
        });
        Get<Button>("Start").onClick.Add({&Get<ParticleImage>("Burst"), &ParticleImage::Play});
    }

    template <class T>
    T& Get(std::string_view name) const {
        return base::Deref(m_root->FindDescendant(name)->GetComponent<T>());
    }

private:
    base::Ref<Node> m_root;
};

using GalleryTest = EngineTest;

TEST_F(GalleryTest, HasAllItsArt) {
    const Gallery gallery;
    // The frames run before the checks, so that trouble which shows only while drawing is counted
    // too.
    Step(2);
    SaveScreenshot(base::ExecutableFolder().parent_path() / "gallery.png");
    EXPECT_THAT(Assets::Missing(), testing::IsEmpty());
    EXPECT_THAT(logLines, testing::IsEmpty());
}

// The real mouse and keyboard.
class Hand {
public:
    static constexpr const char* kTitle = "Widget gallery";

    // The window must already be up under its title: `--sync` waits until it is found, and no
    // frame runs meanwhile. `windowfocus` is what sends the later key presses to it.
    Hand() {
        FILE* output = popen(
            fmt::format("xdotool search --sync --name '{}' windowfocus getwindowgeometry --shell", kTitle).c_str(),
            "r");
        // A blank in the format also matches a line break, as `--shell` prints one value to a
        // line. `%*d` is read but not counted, so a full read gives 4, not 5.
        const int read = std::fscanf(output, "WINDOW=%*d X=%f Y=%f WIDTH=%f HEIGHT=%f", &m_window.x, &m_window.y,
                                     &m_window.width, &m_window.height);
        pclose(output);
        if (read != 4) throw std::runtime_error("The window was not found");
    }

    // Moves over the control, `offset` from its centre, and runs xdotool's `commands` there.
    base::Task<> At(const Component& control, base::Vec2 offset, std::string commands) const {
        // Taken from the middle of the screen, so that it can be laid off from the middle of the
        // window whatever the window's size.
        const base::Vec2 point = Screen::RectOf(control.GetNode()).Center() + offset - Screen::Size() / 2.0f;
        const float scale = std::min(m_window.width / Screen::kWidth, m_window.height / Screen::kHeight);
        // Screen y grows upwards and the display's downwards, hence the minus. In a window of 375
        // by 667 the scale is 0.5, and a point 100 right of and 50 above the middle lands 50
        // pixels right and 25 up.
        const base::Vec2 pixel = m_window.Center() + point * base::Vec2(scale, -scale);
        // Runs at the call itself, since this is no coroutine; awaiting the returned task only
        // lets two frames pass.
        EXPECT_EQ(std::system(fmt::format("xdotool mousemove {:.0f} {:.0f} {}", pixel.x, pixel.y, commands).c_str()),
                  0);
        return Time::DelayFrames(2);
    }

private:
    base::Rect m_window;
};

// Goes on as soon as the window has heard of it; the limit only ends a test that has failed.
base::Task<> Expect(std::string what, std::function<bool()> condition) {
    constexpr int kMostFrames = 600;
    // The condition is read before the first wait and once more after the loop, so it must have no
    // side effects.
    for (int frame = 0; frame < kMostFrames && !condition(); ++frame)
        co_await Time::NextFrame();
    EXPECT_TRUE(condition()) << what;
}

base::Task<> WorkEveryControl(const Gallery* gallery) {
    co_await Time::DelayFrames(5);
    // Built only after some frames, when the window is there to be found.
    const Hand hand;
    auto& toggle = gallery->Get<Toggle>("Switch");
    co_await hand.At(toggle, {}, "click 1");
    co_await Expect("the switch is off", [&] { return !toggle.IsOn(); });

    auto& slider = gallery->Get<Slider>("Volume");
    co_await hand.At(slider, {}, "mousedown 1");
    // Let go 200 left of the centre and 30 above it, with the button held all the way from the
    // press.
    co_await hand.At(slider, {-200, 30}, "mouseup 1");
    co_await Expect("the slider is at its start", [&] { return slider.Value() == 0; });

    auto& field = gallery->Get<InputField>("Name");
    co_await hand.At(field, {}, "click 1");
    co_await Expect("the field has the keyboard", [&] { return field.IsFocused(); });
    // Waits for the focus first, or the keys would go nowhere. "Herox" less its last letter is
    // "Hero".
    co_await hand.At(field, {}, "key H e r o x BackSpace");
    co_await Expect("the name is typed", [&] { return field.Text() == "Hero"; });

    auto& list = gallery->Get<ListView>("Rows");
    co_await hand.At(list, {0, -100}, "mousedown 1");
    // No command, just a move of 40 with the button held, so the drag has begun before the long
    // move. In all the pointer climbs 250, which carries the first row out of view.
    co_await hand.At(list, {0, -60}, "");
    co_await hand.At(list, {0, 150}, "mouseup 1");
    co_await Expect("the list is dragged", [&] { return !list.ShownItem(0); });

    auto& grid = gallery->Get<GridView>("Cells");
    // Button 5 is the wheel turned down.
    co_await hand.At(grid, {}, "click --repeat 3 --delay 1 5");
    co_await Expect("the wheel moves the grid", [&] { return !grid.ShownItem(0); });

    co_await hand.At(gallery->Get<Button>("Start"), {}, "click 1");
    co_await Expect("the coins fly", [&] { return gallery->Get<ParticleImage>("Burst").IsPlaying(); });
}

// Turns an exception into a failure, then quits either way: without the Quit, Run would not
// return.
base::Task<> PlayThenQuit(const Gallery* gallery) {
    try {
        co_await WorkEveryControl(gallery);
    } catch (const std::exception& error) {
        ADD_FAILURE() << error.what();
    }
    Engine::Get().Quit();
}

TEST(GalleryWindowTest, WorksByMouseAndKeyboard) {
    // Comes before the engine, whose window opens on it, and outlives it, as locals are destroyed
    // in reverse order.
    const VirtualDisplay display;
    base::Context context;
    Engine engine({.window = true, .title = Hand::kTitle});
    const Gallery gallery;
    PlayThenQuit(&gallery);
    engine.Run();
    EXPECT_EQ(base::CaughtExceptionCount(), 0);
}

} // namespace
} // namespace tests
