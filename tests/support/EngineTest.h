// A fixture with an engine of its own: no window, a simulated clock, and helpers that run frames and act as a player.
// A test fails if the engine caught an exception that it did not announce in `expectedExceptions`.
#pragma once

#include "base/Context.h"
#include "base/Log.h"
#include "base/TemporaryFolder.h"
#include "engine/Engine.h"
#include "engine/input/Key.h"
#include "engine/render/Graphic.h"
#include "engine/render/Painter.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

#include <filesystem>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tests {

// A graphic that draws whatever it is given.
struct Sketch : engine::Graphic {
    explicit Sketch(std::function<void(engine::Painter&)> draw) : draw(std::move(draw)) {}
    void Draw(engine::Painter& painter) override { draw(painter); }

    std::function<void(engine::Painter&)> draw;
};

class EngineTest : public ::testing::Test {
protected:
    // One fixed step to a frame.
    static constexpr float kFrame = 0.02f;
    // 2025-03-05 12:00:00 UTC.
    static constexpr std::int64_t kLaunchUtcMilliseconds = 1741176000000;

    EngineTest();
    ~EngineTest() override;

    void Step(int frames = 1);
    void Run(float seconds);

    // A screen canvas, made on first use.
    engine::Node* Ui();
    // A node that covers that part of the screen (screen points, from the bottom left), under `parent` or Ui().
    engine::Node* Box(std::string name, base::Rect onScreen, engine::Node* parent = nullptr);
    // A sprite of one colour, 0xAARRGGBB, that Sprites can find by name.
    static engine::SpritePtr AddSprite(std::string name, std::uint32_t color = 0xFFFFFFFF, int width = 100,
                                       int height = 100);

    // Each of these runs the frames it needs.
    void Press(base::Vec2 point);
    void MoveTo(base::Vec2 point);
    void Release(base::Vec2 point);
    void Tap(base::Vec2 point);
    void Tap(const engine::Node* node);
    void Drag(base::Vec2 from, base::Vec2 to, int frames = 10);
    void Type(std::string text);
    void PressKey(engine::Key key, bool control = false, bool shift = false);

    // Draws the screen and reads one point of it, as 0xRRGGBB.
    std::uint32_t PixelAt(base::Vec2 point);
    void SaveScreenshot(const std::filesystem::path& file);
    // Whether a logged line holds the text.
    bool Logged(std::string_view text) const;

    base::TemporaryFolder home;
    std::vector<std::string> logLines;
    int expectedExceptions = 0;
    base::Context context;
    engine::Engine engine;

private:
    base::Ref<engine::Node> m_ui;
};

} // namespace tests
