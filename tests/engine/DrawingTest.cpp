/*
 * Draws sprites, slices, fills and text through the real display and compares the colour of chosen
 * pixels with what should be there. The tests place squares in the world or painting callbacks on
 * the screen's canvas, then read single points through PixelAt or a whole picture through Capture.
 * The two count rows from opposite ends: PixelAt has y running up, a captured picture has it
 * running down. Text is also checked without the display, by its lines, its glyphs and a picture
 * painted apart.
 */
#include "base/Text.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Painter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/TextBlock.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextPicture.h"
#include "engine/window/Display.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

using base::Rect;
using base::Vec2;

// The backdrop is the colour seen where nothing is drawn, so finding it means that a point was
// left uncovered.
constexpr std::uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kBackdrop = 0x231942;
// Half of a screen of 750 by 1334.
constexpr Vec2 kMiddle{375, 667};

// Filtering and blending may be a few steps off in each channel.
MATCHER_P(Looks, expected, "") {
    *result_listener << std::hex << arg;
    // Only the three low bytes are compared, so alpha plays no part: 0x4C against 0x52 in a
    // channel is 6 apart and still passes, 0x53 does not.
    for (int shift = 0; shift < 24; shift += 8)
        if (std::abs(static_cast<int>(arg >> shift & 255) - static_cast<int>(expected >> shift & 255)) > 6)
            return false;
    return true;
}

using tests::Sketch;

class DrawingTest : public tests::EngineTest {
protected:
    // An opaque square of 100 pixels, which is one unit in the world and so 133.4 pixels on the
    // screen. The renderer is handed back so that a test can change it between two readings.
    SpriteRenderer* Square(std::uint32_t color, int order = 0, Node* parent = nullptr) {
        auto* renderer = Node::Create("", parent)->AddComponent<SpriteRenderer>();
        renderer->sprite = Sprite::FromBitmap({100, 100, 0xFF000000 | color});
        renderer->sortingOrder = order;
        return renderer;
    }
    // Red on the left and blue on the right.
    static SpritePtr Halves() {
        // The two colours make it visible which way round the sprite is drawn, which a plain
        // square could not show.
        Bitmap bitmap(100, 100, 0xFF000000 | kRed);
        bitmap.Blend({50, 100, 0xFF000000 | kBlue}, 50, 0);
        return Sprite::FromBitmap(bitmap);
    }
    // Gives the laid-out lines back as text, one string a line, from the codes of their glyphs.
    // Markup that was understood leaves no glyph, and a space at which a line wraps stays at that
    // line's end.
    static std::vector<std::string> Lines(std::string_view text, const TextStyle& style, Vec2 box) {
        std::vector<std::string> lines;
        for (const TextLayout::Line& line : TextLayout::Fit(ShapeText(text, style), text.size(), style, box).lines) {
            std::u32string codes;
            for (const ShapedGlyph& glyph : line.glyphs)
                codes += glyph.code;
            lines.push_back(base::ToUtf8(codes));
        }
        return lines;
    }
};

TEST_F(DrawingTest, TheWorldSortsByOrderDepthAndGroupUnderTheScreenCanvases) {
    SpriteRenderer* red = Square(kRed, 5);
    Square(kGreen, 1);
    EXPECT_THAT(PixelAt(kMiddle), Looks(kRed));
    // Both are now at order 1, and the green one, made later, is on top until depth decides.
    red->sortingOrder = 1;
    EXPECT_THAT(PixelAt(kMiddle), Looks(kGreen));
    // The smaller z is nearer to the viewer and wins between equal orders.
    red->GetNode()->SetLocalPosition({0, 0, -1});
    EXPECT_THAT(PixelAt(kMiddle), Looks(kRed));

    auto* group = Node::Create()->AddComponent<SortingGroup>();
    // The child's 900 counts only inside its group; against the red square it is the group's own
    // order that is compared, and the blue one shows once that is raised.
    Square(kBlue, 900, group->GetNode());
    EXPECT_THAT(PixelAt(kMiddle), Looks(kRed));
    group->sortingOrder = 30000;
    EXPECT_THAT(PixelAt(kMiddle), Looks(kBlue));

    // Under the screen's canvas a unit is a pixel, hence the scale of 100. Its order of 0 still
    // beats the group's 30000, as the canvas is drawn after the world.
    Square(kGreen, 0, Ui())->GetNode()->SetLocalScale(100);
    EXPECT_THAT(PixelAt(kMiddle), Looks(kGreen));
}

TEST_F(DrawingTest, TheCameraMovesTheWorldAndConvertsPoints) {
    Camera* camera = Node::Create()->AddComponent<Camera>();
    camera->GetNode()->SetPosition({0, 20, -10});
    Square(kRed)->GetNode()->SetPosition({1, 23, 0});
    const Vec2 point = camera->WorldToScreenPoint({1, 23, 0});
    // The view is 10 units high over 1334 pixels, so 3 units above the camera are 3 * 133.4 pixels
    // above the middle.
    EXPECT_NEAR(point.y, 667 + 3 * 133.4, 0.01);
    EXPECT_NEAR(camera->ScreenToWorldPoint(point).x, 1, 1e-4);
    // The square reaches 66.7 pixels from its centre, so 60 is inside and 72 is outside.
    EXPECT_THAT(PixelAt(point + 60.0f), Looks(kRed));
    EXPECT_THAT(PixelAt(point + 72.0f), Looks(kBackdrop));
}

TEST_F(DrawingTest, SpriteParametersChangeWhatIsSeen) {
    // The expected colours are those seen 40 pixels left and right of the middle. Faded red, for
    // one, is the mean of red and the backdrop: (255 + 35) / 2 is 145, or 0x91, in the red
    // channel. Grey weighs the channels as the eye does, so red gives 0x4C and blue the darker
    // 0x1C.
    const struct {
        const char* name;
        void (*set)(SpriteRenderer&);
        std::uint32_t left, right;
    } cases[] = {
        {"plain", [](SpriteRenderer&) {}, kRed, kBlue},
        {"flipped", [](SpriteRenderer& r) { r.flipX = true; }, kBlue, kRed},
        {"mirrored", [](SpriteRenderer& r) { r.GetNode()->SetLocalScale({-1, 1, 1}); }, kBlue, kRed},
        {"turned", [](SpriteRenderer& r) { r.GetNode()->SetLocalRotation(160); }, kBlue, kRed},
        {"turned and mirrored", [](SpriteRenderer& r) { r.GetNode()->SetLocalEulerAngles({0, 180, 20}); }, kBlue, kRed},
        {"larger than the screen", [](SpriteRenderer& r) { r.GetNode()->SetLocalScale(40); }, kRed, kBlue},
        {"clipped", [](SpriteRenderer& r) { r.clipRight = 0.5f; }, kRed, kBackdrop},
        {"flashing", [](SpriteRenderer& r) { r.flash = 1; }, 0xFFFFFF, 0xFFFFFF},
        {"burnt", [](SpriteRenderer& r) { r.burn = 1; }, kBackdrop, kBackdrop},
        {"grey", [](SpriteRenderer& r) { r.grey = true; }, 0x4C4C4C, 0x1C1C1C},
        {"tinted", [](SpriteRenderer& r) { r.color = {0.5f, 1, 0, 1}; }, 0x800000, 0},
        {"faded", [](SpriteRenderer& r) { r.GetNode()->AddComponent<CanvasGroup>()->alpha = 0.5f; }, 0x910C21,
         0x110CA0},
        {"at NaN", [](SpriteRenderer& r) { r.GetNode()->SetLocalPosition({NAN, 0, 0}); }, kBackdrop, kBackdrop},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        SpriteRenderer* renderer = Square(0);
        renderer->sprite = Halves();
        each.set(*renderer);
        EXPECT_THAT(PixelAt(kMiddle - Vec2(40, 0)), Looks(each.left));
        EXPECT_THAT(PixelAt(kMiddle + Vec2(40, 0)), Looks(each.right));
        // Without this the squares of earlier cases would show through where a later one draws
        // nothing.
        Destroy(renderer->GetNode());
    }
}

TEST_F(DrawingTest, SlicesKeepTheirBorderLeaveNoSeamAndObeyTheMask) {
    // A red frame of 10 pixels around a green middle, matching the border given below, so the
    // colour tells which slice a pixel came from.
    Bitmap framed(30, 30, 0xFF000000 | kRed);
    framed.Blend({10, 10, 0xFF000000 | kGreen}, 10, 10);
    const SpritePtr frame = Sprite::FromImage(Sprite::Bake({.size = {30, 30}, .border = {10, 10, 10, 10}}, framed));
    Node* mask = Box("mask", {0, 0, 750, 700});
    mask->AddComponent<RectMask>();
    Box("", {0, 0, 750, 1334}, mask)->AddComponent<Sketch>([&](Painter& painter) {
        // The fractions put the slices' shared edges between pixels, where a gap would let the
        // backdrop through.
        painter.DrawSliced(*frame, {-200.3f, -100.6f, 400.5f, 200.7f});
    });

    const Bitmap picture = engine.GetDisplay().Capture();
    // Row 700 from the top is about 633 from the bottom, below the mask's edge at 700, so the mask
    // hides none of this scan across both inner edges.
    for (int x = 176; x < 574; ++x)
        ASSERT_NE(picture.At(x, 700) & 0xFFFFFF, kBackdrop) << x;
    // The left edge is at 174.7 and the border is 10 wide whatever the size drawn: 182 is still in
    // the frame, 188 is past it.
    EXPECT_THAT(PixelAt({182, 600}), Looks(kRed));
    EXPECT_THAT(PixelAt({188, 600}), Looks(kGreen));
    EXPECT_THAT(PixelAt({300, 699}), Looks(kGreen));
    EXPECT_THAT(PixelAt({300, 700}), Looks(kBackdrop));
    // Drawing the same scene again must give the very same pixels.
    EXPECT_EQ(engine.GetDisplay().Capture().pixels, picture.pixels);
}

// A border that the sprite cannot hold, however it came to be, is held to the whole where it is drawn: the rectangle is
// covered, nothing is drawn past it, and no slice reaches past the picture.
TEST_F(DrawingTest, ABorderPastTheSpriteIsHeldToItWhereItIsDrawn) {
    // Borders far too large, two that fit singly but not together, as 20 + 20 is more than 30, and
    // negative ones.
    const Border borders[] = {{5000, 5000, 5000, 5000}, {30000, 0, 30000, 0}, {20, 20, 20, 20}, {-50, 10, 10, -50}};
    for (const Border& border : borders) {
        SCOPED_TRACE(border.left);
        // Built directly from its description, not through Sprite::Bake, so that the border
        // reaches the painter as it stands.
        const auto frame = std::make_shared<Sprite>(
            SpriteInfo{.size = {30, 30}, .border = border, .pixelWidth = 30, .pixelHeight = 30},
            [] { return Bitmap(30, 30, 0xFF000000 | kRed); });
        Node* box = Box("", {0, 0, 750, 1334});
        box->AddComponent<Sketch>([&](Painter& painter) { painter.DrawSliced(*frame, {-200, -100, 400, 200}); });
        const Bitmap picture = engine.GetDisplay().Capture();
        for (int x = 176; x < 574; x += 7)
            for (int y = 568; y < 766; y += 7)
                ASSERT_THAT(picture.At(x, y) & 0xFFFFFF, Looks(kRed)) << x << ", " << y;
        // The rectangle covers 175 to 575 across and 567 to 767 upwards; these points lie 5 to 7
        // pixels outside it.
        for (const Vec2& outside : {Vec2(170, 667), Vec2(580, 667), Vec2(375, 560), Vec2(375, 774)})
            EXPECT_THAT(PixelAt(outside), Looks(kBackdrop));
        Destroy(box);
    }
}

// Turned, each slice is sampled up to its own edge and no further, and the slices' shared edges cover each pixel once.
TEST_F(DrawingTest, TurnedSlicesShowNoSeamBetweenThem) {
    const struct {
        std::uint32_t color;
        float degrees;
        Vec2 size;
    } cases[] = {
        {0xFF000000 | kBlue, 9, {300, 60}},
        {0xFF000000 | kBlue, -23, {401.3f, 77.7f}},
        {0xFF000000 | kGreen, 135, {250, 250}},
        // Half clear: a pixel blended twice would be darker, and one missed lighter.
        {0x80000000 | kGreen, 9, {300, 60}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.degrees);
        // The sprite has one colour throughout, so a difference inside the outline can only come
        // from how the slices meet.
        const SpritePtr frame =
            Sprite::FromImage(Sprite::Bake({.size = {30, 30}, .border = {10, 10, 10, 10}}, Bitmap(30, 30, each.color)));
        Node* box = Box("", {0, 0, 750, 1334});
        box->SetLocalRotation(each.degrees);
        box->AddComponent<Sketch>([&](Painter& painter) {
            painter.DrawSliced(*frame, {-each.size.x / 2, -each.size.y / 2, each.size.x, each.size.y});
        });
        const Bitmap picture = engine.GetDisplay().Capture();
        // Turned anticlockwise on the screen, whose y runs down.
        const float radians = each.degrees * base::kDegToRad;
        // The directions of the box's own axes in the picture: at 9 degrees, across is about
        // (0.99, -0.16) and down is (0.16, 0.99).
        const Vec2 across{std::cos(radians), -std::sin(radians)};
        const Vec2 down{-across.y, across.x};
        // Taken from the picture itself, so the half clear case needs no blended colour worked
        // out. It must differ from the backdrop, or a box that was never drawn would pass the
        // comparison below.
        const std::uint32_t inside = picture.At(375, 667) & 0xFFFFFF;
        EXPECT_NE(inside, kBackdrop);
        // Every pixel whose centre lies two pixels and a half inside the outline is the middle's colour.
        int checked = 0;
        // Steps of half a pixel leave no pixel out at any angle, at the price of visiting many of
        // them more than once.
        for (float u = -each.size.x / 2 + 2.5f; u <= each.size.x / 2 - 2.5f; u += 0.5f)
            for (float v = -each.size.y / 2 + 2.5f; v <= each.size.y / 2 - 2.5f; v += 0.5f) {
                const Vec2 point = kMiddle + across * u + down * v;
                const auto x = static_cast<int>(std::floor(point.x)), y = static_cast<int>(std::floor(point.y));
                ++checked;
                ASSERT_THAT(picture.At(x, y) & 0xFFFFFF, Looks(inside)) << "at " << x << ", " << y;
            }
        // Keeps the loops from passing by checking nothing; the smallest box gives 591 * 111
        // points.
        EXPECT_GT(checked, 10000);
        Destroy(box);
    }
}

TEST_F(DrawingTest, ARadialFillSweepsClockwiseFromTheTop) {
    const SpritePtr halves = Halves();
    Ui()->AddComponent<Sketch>(
        [&](Painter& painter) { painter.DrawRadial(halves.get(), {-100, -100, 200, 200}, 0, 270); });
    // From 0 to 270 degrees the fill covers the top right, the bottom right and the bottom left,
    // and leaves out the top left.
    EXPECT_THAT(PixelAt(kMiddle + Vec2(90, 90)), Looks(kBlue));
    EXPECT_THAT(PixelAt(kMiddle + Vec2(-90, -90)), Looks(kRed));
    EXPECT_THAT(PixelAt(kMiddle + Vec2(-90, 90)), Looks(kBackdrop));
}

TEST_F(DrawingTest, MarkupIsReadWhereItIsValidAndShownWhereItIsNot) {
    AddSprite("emoji_3");
    // Valid tags vanish, even a closing one with nothing to close, and a picture counts as one
    // placeholder character, but only if its sprite exists. A bad byte becomes the replacement
    // character, a control character is dropped, and joined emoji make one glyph that carries the
    // first one's code.
    for (const auto& [text, shown] : std::vector<std::pair<std::string, std::string>>{
             {"<color=#FF0000>a</color><#00FF00>b", "ab"},
             {"a<sprite=3><sprite=999>b", "a\uFFFCb"},
             {"</color></size><b>a<size=1e30>b", "ab"},
             {"1 < 2 <color=nope> <", "1 < 2 <color=nope> <"},
             {"a\xFF\x01z", "a\uFFFDz"},
             {"👨‍👩‍👧汉", "👨汉"},
         })
        EXPECT_THAT(Lines(text, {}, {}), testing::ElementsAre(shown));

    // Colours nest: the first closing tag brings c back to the red of a, and the second leaves d
    // with none of its own.
    const std::vector<ShapedGlyph> glyphs = ShapeText("<color=red>a<#00F>b</color>c</color>d", {});
    EXPECT_EQ(glyphs[2].look.color, glyphs[0].look.color);
    EXPECT_NE(glyphs[1].look.color, glyphs[0].look.color);
    EXPECT_FALSE(glyphs[3].look.color);
    EXPECT_EQ(ShapeText("<b>", {.richText = false}).size(), 3u);
}

// Baked emoji leave room around their picture; in a line they are still drawn at least as tall as the text.
TEST_F(DrawingTest, APictureInALineIsAtLeastAsTallAsTheText) {
    // The red part is only 60 of 100 pixels high, so drawing the whole sprite at the text's size
    // of 100 would show just 60.
    Bitmap padded(100, 100);
    padded.Blend({60, 60, 0xFF000000 | kRed}, 20, 20);
    Sprites::Add(Sprite::FromBitmap(padded, "emoji_7"));
    for (const bool typeface : {false, true}) {
        const std::string text = typeface ? "H🔴" : "H<sprite=7>";
        SCOPED_TRACE(text);
        const TextStyle style{.size = 100};
        const TextLayout layout = TextLayout::Fit(ShapeText(text, style), text.size(), style, {});
        const Bitmap painted = TextPicture::Paint(layout, style, base::Color::Rgb(kBlue), 1).sprite->LoadPixels();
        // The extents start inside out, so a picture that was not painted at all gives a negative
        // height and fails.
        int top = painted.height, bottom = -1, capTop = painted.height, capBottom = -1;
        for (int y = 0; y < painted.height; ++y)
            for (int x = 0; x < painted.width; ++x) {
                const std::uint32_t pixel = painted.At(x, y);
                if (pixel >> 24 < 128) continue;
                // The letter is painted blue, so the red channel alone tells the picture from it.
                const bool red = (pixel >> 16 & 255) > 128;
                (red ? top : capTop) = std::min(red ? top : capTop, y);
                (red ? bottom : capBottom) = y;
            }
        EXPECT_GE(bottom - top + 1, 100) << "the size of the text";
        EXPECT_GT(bottom - top, capBottom - capTop) << "taller than a capital";
    }
}

TEST_F(DrawingTest, TextWrapsShrinksAndIsCutShort) {
    using testing::ElementsAre;
    const TextStyle wrapped{.size = 30, .wrap = true};
    EXPECT_THAT(Lines("merge the bag\nnow", wrapped, {180, 0}), ElementsAre("merge the ", "bag", "now"));
    // Two characters of 30 fit into 70, but a line may not begin with the comma, so the one before
    // it moves down too.
    EXPECT_THAT(Lines("你好，世界", wrapped, {70, 0}), ElementsAre("你", "好，", "世界"));
    // A line takes at least one character however narrow the box, or the layout could not go on.
    EXPECT_THAT(Lines("abc", wrapped, {1, 0}), ElementsAre("a", "b", "c"));
    // At 30 this takes two lines, too high for the box, so the text shrinks until it fits on one.
    EXPECT_THAT(Lines("merge the bag", {.size = 30, .minSize = 10, .wrap = true}, {180, 30}),
                ElementsAre("merge the bag"));
    EXPECT_THAT(Lines("merge the bag", {.size = 30, .ellipsis = true}, {135, 30}), ElementsAre("merge..."));

    // A line ends inside a word only where the word alone is wider than the box, and that is told; a word that fits at
    // a smaller size shrinks instead.
    const auto breaks = [](std::string_view text, const TextStyle& style, Vec2 box) {
        return TextLayout::Fit(ShapeText(text, style), text.size(), style, box).wordBreaks;
    };
    // The breaks are offsets into the text where a line starts inside a word: before b and before
    // c.
    EXPECT_THAT(breaks("abc", wrapped, {1, 0}), ElementsAre(1, 2));
    EXPECT_THAT(breaks("merge the bag", wrapped, {180, 0}), testing::IsEmpty());
    EXPECT_THAT(breaks("你好，世界", wrapped, {70, 0}), testing::IsEmpty());
    EXPECT_THAT(Lines("Technology", {.size = 30, .minSize = 10, .wrap = true}, {100, 80}), ElementsAre("Technology"));
    EXPECT_THAT(breaks("Technology", {.size = 30, .minSize = 10, .wrap = true}, {100, 80}), testing::IsEmpty());

    TextBlock block;
    block.Set("héllo\nyou", {.align = TextAlign::Left});
    const Rect box{0, 0, 300, 100};
    // Offsets count bytes: é takes 1 and 2, so 2 is left out as no place for a caret. 6 is the end
    // of the first line and 7 the start of the second, and each must come back from its own caret.
    for (const std::size_t offset : {0, 1, 3, 6, 7, 10})
        EXPECT_EQ(block.OffsetAt(box, block.CaretAt(box, offset).Center()), offset);
}

TEST_F(DrawingTest, TextIsPaintedInItsColourInsideItsOutlineAndRepaintedOnChange) {
    TextBlock block;
    block.Set("I", {.size = 200, .outline = 10, .outlineColor = base::Color::Rgb(kBlue)});
    base::Color color = base::Color::Rgb(kRed);
    // The colour is captured by reference, so changing it below reaches the next frame without
    // setting the block again.
    Ui()->AddComponent<Sketch>([&](Painter& painter) { block.Draw(painter, {-100, -100, 200, 200}, color); });
    EXPECT_THAT(PixelAt(kMiddle), Looks(kRed));
    // 78 pixels from the middle is past the letter's end but still within the outline around it.
    EXPECT_THAT(PixelAt(kMiddle + Vec2(0, 78)), Looks(kBlue));
    EXPECT_THAT(PixelAt(kMiddle - Vec2(0, 78)), Looks(kBlue));
    color = base::Color::Rgb(kGreen);
    EXPECT_THAT(PixelAt(kMiddle), Looks(kGreen));
    // An empty text must also clear what was painted before.
    block.Set("", {});
    EXPECT_THAT(PixelAt(kMiddle), Looks(kBackdrop));
}

} // namespace
} // namespace engine
