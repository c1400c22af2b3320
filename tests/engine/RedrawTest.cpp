// A surface that keeps its pixels draws only what changed: whatever happens on the screen, what it shows must be what
// a surface that draws every frame whole shows.
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/DrawList.h"
#include "engine/render/Painter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Surface.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/window/Display.h"
#include "engine/window/Screen.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

using base::Rect;
using base::Vec2;

using tests::Sketch;

class RedrawTest : public tests::EngineTest {
protected:
    RedrawTest() : kept(Screen::kWidth, Screen::kHeight), whole(Screen::kWidth, Screen::kHeight) {
        keptSurface.SetKeepsPixels(true);
    }

    SpriteRenderer* Square(std::uint32_t color, Vec2 at, int order = 0) {
        auto* renderer = Node::Create()->AddComponent<SpriteRenderer>();
        renderer->sprite = Sprite::FromBitmap({40, 40, 0xFF000000 | color});
        renderer->sortingOrder = order;
        renderer->GetNode()->SetPosition({at.x, at.y, 0});
        return renderer;
    }

    // Eight squares whose sprites claim as much as the engine draws, 16 MiB each unpacked, more than one frame may
    // unpack: their colours.
    std::vector<std::uint32_t> LargeSquares() {
        constexpr int kSide = 2048;
        std::vector<std::uint32_t> colors;
        for (int i = 0; i < 8; ++i) {
            const std::uint32_t color = 0xFF000000 | static_cast<std::uint32_t>(0x203040 + i * 0x141008);
            colors.push_back(color & 0xFFFFFF);
            SpriteRenderer* square = Square(0, {static_cast<float>(i % 4) - 1.5f, i < 4 ? 1.0f : -1.0f});
            // Unpacked only when drawn.
            square->sprite =
                std::make_shared<Sprite>(SpriteInfo{.size = {40, 40}, .pixelWidth = kSide, .pixelHeight = kSide},
                                         [=] { return Bitmap(kSide, kSide, color); });
        }
        return colors;
    }
    // How many of the colours the picture shows.
    static int Shown(const Bitmap& picture, const std::vector<std::uint32_t>& colors) {
        int count = 0;
        for (const std::uint32_t color : colors)
            count +=
                std::ranges::any_of(picture.pixels, [&](std::uint32_t pixel) { return (pixel & 0xFFFFFF) == color; });
        return count;
    }

    // Draws a frame on both surfaces and counts the pixels in which they differ.
    int Differences() {
        DrawList::Gather().Draw(keptSurface);
        DrawList::Gather().Draw(wholeSurface);
        int differences = 0;
        for (std::size_t i = 0; i < kept.pixels.size(); ++i)
            differences += (kept.pixels[i] & 0xFFFFFF) != (whole.pixels[i] & 0xFFFFFF);
        return differences;
    }
    int ChangedArea() const {
        int area = 0;
        for (const PixelRect& place : keptSurface.Changed())
            area += place.width * place.height;
        return area;
    }

    Bitmap kept;
    Bitmap whole;
    Surface keptSurface{kept};
    Surface wholeSurface{whole};
};

TEST_F(RedrawTest, WhatChangesIsRedrawnAndNothingIsLeftBehind) {
    SpriteRenderer* mover = Square(0xFF0000, {0, 0}, 2);
    SpriteRenderer* hidden = Square(0x00FF00, {-1, 1}, 1);
    SpriteRenderer* turner = Square(0x0000FF, {1, -1});
    // Fine detail, so that a sample taken a little off shows.
    Bitmap checks(40, 40);
    for (int i = 0; i < 40 * 40; ++i)
        checks.pixels[i] = (i / 40 + i) % 2 ? 0xFF2040E0 : 0xFFE0C020;
    turner->sprite = Sprite::FromBitmap(checks);
    SpriteRenderer* flasher = Square(0, {-1, -0.3f});
    flasher->sprite = turner->sprite;
    flasher->flash = 0.5f;
    flasher->GetNode()->SetLocalScale(1.37f);
    turner->color = {1, 1, 1, 0.6f};
    turner->GetNode()->SetLocalRotation(15);
    SpriteRenderer* under = Square(0xFFFF00, {0.2f, 0.2f}, 1);

    // A list that scrolls inside a mask, and a fan of triangles.
    Node* list = Box("list", {100, 100, 300, 200});
    list->AddComponent<RectMask>();
    auto* row = Box("row", {100, 150, 300, 120}, list)->AddComponent<Image>();
    row->sprite = Sprite::FromBitmap({10, 10, 0xFFC08040});
    base::Color fanColor{0.2f, 0.8f, 0.6f, 1};
    Box("fan", {450, 100, 200, 200})->AddComponent<Sketch>([&](Painter& painter) {
        const Vertex corners[] = {{{0, 0}, fanColor}, {{80, 0}, fanColor}, {{0, 80}, fanColor}};
        const int indices[] = {0, 1, 2};
        painter.DrawTriangles(corners, indices);
    });

    const struct {
        const char* name;
        std::function<void()> change;
    } cases[] = {
        {"a picture moves", [&] { mover->GetNode()->SetPosition({0.3f, 0.1f, 0}); }},
        {"a picture goes", [&] { hidden->GetNode()->SetActive(false); }},
        {"a picture comes back", [&] { hidden->GetNode()->SetActive(true); }},
        {"a picture turns", [&] { turner->GetNode()->SetLocalRotation(30); }},
        {"a picture passes over a corner of a turned one", [&] { mover->GetNode()->SetPosition({1.25f, -0.95f, 0}); }},
        {"a picture passes over the left of a turned one", [&] { mover->GetNode()->SetPosition({0.72f, -1.1f, 0}); }},
        {"a picture passes over the left of a flashing one",
         [&] { mover->GetNode()->SetPosition({-1.28f, -0.4f, 0}); }},
        {"a picture passes over the middle of a flashing one",
         [&] { mover->GetNode()->SetPosition({-0.93f, -0.27f, 0}); }},
        {"two pictures swap places in the order", [&] { under->sortingOrder = 3; }},
        {"a picture fades", [&] { mover->color = {1, 1, 1, 0.5f}; }},
        {"a row scrolls partly out of its mask", [&] { row->GetNode()->SetPosition(Screen::ToUiWorld({250, 90})); }},
        {"the mask shrinks", [&] { list->SetSize({300, 60}); }},
        {"triangles change colour", [&] { fanColor = {0.9f, 0.1f, 0.1f, 1}; }},
        {"a picture is added", [&] { Square(0xFF00FF, {-1, -1}); }},
    };

    EXPECT_EQ(Differences(), 0);
    EXPECT_EQ(ChangedArea(), Screen::kWidth * Screen::kHeight) << "the first frame is drawn whole";
    EXPECT_EQ(Differences(), 0);
    EXPECT_EQ(ChangedArea(), 0) << "a frame like the last draws nothing";
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        each.change();
        EXPECT_EQ(Differences(), 0);
        EXPECT_GT(ChangedArea(), 0);
        EXPECT_LT(ChangedArea(), Screen::kWidth * Screen::kHeight / 4);
        EXPECT_EQ(Differences(), 0);
        EXPECT_EQ(ChangedArea(), 0);
    }

    Camera* camera = Node::Create()->AddComponent<Camera>();
    camera->backgroundColor = {0.1f, 0.5f, 0.1f, 1};
    EXPECT_EQ(Differences(), 0);
    EXPECT_EQ(ChangedArea(), Screen::kWidth * Screen::kHeight) << "a new background is drawn whole";
}

// Pictures that claim as much as the engine draws, more of them than one frame may unpack: those deferred come in the
// frames after, on a surface that keeps its pixels as on one that draws every frame whole.
TEST_F(RedrawTest, PicturesDeferredByABusyFrameAreDrawnInTheFramesAfter) {
    const std::vector<std::uint32_t> colors = LargeSquares();
    std::vector<int> shownEachFrame;
    for (int frame = 0; frame < 5; ++frame) {
        EXPECT_EQ(Differences(), 0) << frame;
        shownEachFrame.push_back(Shown(kept, colors));
    }
    EXPECT_LT(shownEachFrame.front(), 8);
    EXPECT_EQ(shownEachFrame.back(), 8);
}

// A screenshot is one picture, taken in one frame of the game's: it shows them all.
TEST_F(RedrawTest, AScreenshotShowsEveryPictureThatABusyFrameDefers) {
    const std::vector<std::uint32_t> colors = LargeSquares();
    EXPECT_EQ(Shown(engine.GetDisplay().Capture(), colors), 8);
}

// Drawn on two surfaces in a frame, as by a window and a screenshot, a text that pops as a damage number does is
// painted once, and both show the same.
TEST_F(RedrawTest, AGrowingTextLooksTheSameOnEverySurface) {
    auto* label = Box("damage", {300, 600, 120, 60})->AddComponent<Label>();
    label->style = {.size = 36, .outline = 3, .outlineColor = {0.3f, 0, 0, 1}, .shadow = 2};
    label->SetText("-1234");
    EXPECT_EQ(Differences(), 0);
    for (int frame = 1; frame <= 12; ++frame) {
        SCOPED_TRACE(frame);
        Step();
        label->GetNode()->SetLocalScale(1 + 0.08f * static_cast<float>(frame));
        EXPECT_EQ(Differences(), 0);
    }
}

TEST_F(RedrawTest, AskingForTheWholeFrameDrawsItWhole) {
    Square(0xFF0000, {0, 0});
    Differences();
    // As when the window is exposed: the pixels are lost.
    std::ranges::fill(kept.pixels, 0xFF123456);
    keptSurface.RedrawAll();
    EXPECT_EQ(Differences(), 0);
    EXPECT_EQ(ChangedArea(), Screen::kWidth * Screen::kHeight);
}

} // namespace
} // namespace engine
