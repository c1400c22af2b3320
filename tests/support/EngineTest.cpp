/*
 * Drives a whole engine for a test: sends it input, advances it by fixed frames and reads back
 * what it drew or logged. Each input helper posts its event and then steps, so the engine has had
 * a frame to act on it before the test looks. Tap and Drag are built from Press, MoveTo and
 * Release.
 */
#include "tests/support/EngineTest.h"

#include "base/Files.h"
#include "base/Text.h"
#include "engine/input/InputRouter.h"
#include "engine/render/Canvas.h"
#include "engine/window/Display.h"
#include "engine/window/Screen.h"

namespace tests {

using base::Vec2;
using engine::Node;
using engine::Screen;

EngineTest::EngineTest()
    : engine({.contentDirectory = base::ExecutableFolder().parent_path() / "content",
              .homeDirectory = home.Path(),
              .silentSound = true,
              .simulatedUtcMilliseconds = kLaunchUtcMilliseconds}) {
    // Set once the engine is built, so lines logged during its construction are not in `logLines`.
    base::SetLogSink([this](base::LogLevel, std::string_view line) { logLines.emplace_back(line); });
}

EngineTest::~EngineTest() {
    // Shut down before counting, so that exceptions caught on the way out are counted too.
    engine.Shutdown();
    EXPECT_EQ(base::CaughtExceptionCount(), expectedExceptions) << base::Join(logLines, "\n");
}

void EngineTest::Step(int frames) {
    for (int i = 0; i < frames; ++i)
        engine.Step(kFrame);
}

void EngineTest::Run(float seconds) {
    // Rounded to whole frames: 0.5 seconds are 25, and 0.005 are none.
    Step(base::RoundToInt(seconds / kFrame));
}

Node* EngineTest::Ui() {
    if (!m_ui) m_ui = Node::Create("Ui")->AddComponent<engine::Canvas>()->GetNode();
    return m_ui;
}

Node* EngineTest::Box(std::string name, base::Rect onScreen, Node* parent) {
    Node* node = Node::Create(std::move(name), parent ? parent : Ui());
    node->SetSize(onScreen.Size());
    node->SetPosition(Screen::ToUiWorld(onScreen.Center()));
    return node;
}

engine::SpritePtr EngineTest::AddSprite(std::string name, std::uint32_t color, int width, int height) {
    engine::SpritePtr sprite = engine::Sprite::FromBitmap({width, height, color}, std::move(name));
    engine::Sprites::Add(sprite);
    return sprite;
}

void EngineTest::Press(Vec2 point) {
    engine.GetInput().Press(point);
    Step();
}

void EngineTest::MoveTo(Vec2 point) {
    engine.GetInput().Move(point);
    Step();
}

void EngineTest::Release(Vec2 point) {
    engine.GetInput().Release(point);
    Step();
}

void EngineTest::Tap(Vec2 point) {
    Press(point);
    Release(point);
}

void EngineTest::Tap(const Node* node) {
    Tap(Screen::RectOf(node).Center());
}

void EngineTest::Drag(Vec2 from, Vec2 to, int frames) {
    Press(from);
    // Evenly spaced, the last move landing on `to`: with 10 frames the first goes a tenth of the
    // way. Press and Release add a frame each.
    for (int i = 1; i <= frames; ++i)
        MoveTo(base::Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
    Release(to);
}

void EngineTest::Type(std::string text) {
    engine.GetInput().Type(std::move(text));
    Step();
}

void EngineTest::PressKey(engine::Key key, bool control, bool shift) {
    engine.GetInput().KeyDown({key, control, shift});
    // Both go in before the one step, so the key is down and up again within a single frame.
    engine.GetInput().KeyUp(key);
    Step();
}

std::uint32_t EngineTest::PixelAt(Vec2 point) {
    // Points count from the bottom and the bitmap's rows from the top, so y = 0 reads row kHeight
    // - 1. The mask drops the alpha.
    return engine.GetDisplay().Capture().At(base::ToInt(point.x), Screen::kHeight - 1 - base::ToInt(point.y)) &
           0xFFFFFF;
}

void EngineTest::SaveScreenshot(const std::filesystem::path& file) {
    base::WriteFile(file, engine.GetDisplay().Capture().EncodePng());
}

bool EngineTest::Logged(std::string_view text) const {
    return std::ranges::any_of(logLines, [&](const std::string& line) { return base::Contains(line, text); });
}

} // namespace tests
