/*
 * Checks the drawing of turned, scaled and sheared pictures at three levels. DrawTurned first runs
 * on small noise bitmaps, and a plain reference, which maps a target pixel back into the picture
 * and blends there, says what the result should be; a further test gives it inputs that must leave
 * the target as it was. Then a Surface over a bitmap and one over an SDL software renderer draw
 * the same picture, and the pixels in which they differ are counted. Last, an engine with a window
 * shows a two-coloured picture, and the window's pixels must equal the screenshot's.
 */
#include "engine/render/TurnedCopy.h"

#include "base/Context.h"
#include "engine/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Surface.h"
#include "engine/window/Display.h"
#include "engine/window/Screen.h"
#include "tests/support/VirtualDisplay.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace engine {
namespace {

using base::Vec2;

constexpr std::uint32_t kBackdrop = 0xFF231942;

// The same seed gives the same bitmap on each call, so a failing case can be repeated. Even with
// `opaque`, every third pixel of the top row ends with an alpha of zero.
Bitmap Noise(int width, int height, bool opaque, unsigned seed) {
    std::mt19937 random(seed);
    Bitmap bitmap(width, height);
    for (std::uint32_t& pixel : bitmap.pixels)
        pixel = static_cast<std::uint32_t>(random()) | (opaque ? 0xFF000000 : 0);
    // Some fully clear and some fully opaque, which take their own ways through a blend.
    for (int x = 0; x < width; x += 3) {
        bitmap.At(x, 0) &= 0xFFFFFF;
        bitmap.At(x, height - 1) |= 0xFF000000;
    }
    return bitmap;
}

// The shift picks the channel: 24 for alpha, 16 for red, 8 for green and 0 for blue.
// Channel(0xFF231942, 16) is 0x23, or 35.
int Channel(std::uint32_t pixel, int shift) {
    return static_cast<int>(pixel >> shift & 255);
}

// The same drawing in doubles, straight from its definition. Nothing where the sample point, or for a part that abuts
// others the pixel's centre, lies so close to the edge of the part that rounding may take it either way.
struct Reference {
    // Held by reference, so the picture must outlive this.
    const Bitmap& picture;
    // Must already be cut to the picture: Draw guards only against reading past the right and
    // bottom of the part.
    PixelRect part;
    Affine toTarget;
    TurnedPaint paint;

    // Maps the pixel's centre back into the picture and takes off half a pixel, so that whole
    // numbers fall on the centres of picture pixels. A centre that lands on (7, 5) gives (6.5,
    // 4.5), an even mix of columns 6 and 7 and of rows 4 and 5. Nothing comes back where the part
    // does not cover the pixel. `doubtful` is set in either case, and the caller must look at it
    // before trusting the answer.
    std::optional<Vec2> SampleAt(int x, int y, bool& doubtful) const {
        const Affine back = toTarget.Inverse();
        const Vec2 centre = back.Point({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
        const auto near = [](float value, int edge) { return std::abs(value - static_cast<float>(edge)) < 0.01f; };
        if (paint.abuts) {
            doubtful = near(centre.x, part.x) || near(centre.x, part.x + part.width) || near(centre.y, part.y) ||
                       near(centre.y, part.y + part.height);
            // The left and top edges belong to the part, the right and bottom ones do not, so a
            // pixel centre on the seam between two parts falls to exactly one of them.
            if (centre.x < static_cast<float>(part.x) || centre.y < static_cast<float>(part.y) ||
                centre.x >= static_cast<float>(part.x + part.width) ||
                centre.y >= static_cast<float>(part.y + part.height))
                return std::nullopt;
            // Within half a pixel of the edge the sample point would leave the part, so it is held
            // on the outermost pixels. For a part from 0 to 13, a centre at 0.2 gives -0.3, held
            // at 0, and one at 12.8 gives 12.3, held at 12.
            return glm::clamp(centre - 0.5f, Vec2(part.x, part.y),
                              Vec2(part.x + part.width - 1, part.y + part.height - 1));
        }
        const Vec2 point = centre - 0.5f;
        doubtful = near(point.x, part.x) || near(point.x, part.x + part.width - 1) || near(point.y, part.y) ||
                   near(point.y, part.y + part.height - 1);
        // Without abutting, all four pixels of the mix must lie in the part. A part 13 wide is
        // therefore covered only from 0 up to 12, and one that is a single pixel wide not at all.
        if (point.x < static_cast<float>(part.x) || point.y < static_cast<float>(part.y) ||
            point.x >= static_cast<float>(part.x + part.width - 1) ||
            point.y >= static_cast<float>(part.y + part.height - 1))
            return std::nullopt;
        return point;
    }

    // Mixes the four pixels around the point by their distance from it, then applies the flash,
    // the modulation and the blend, in that order. It rounds only once, at the end.
    std::uint32_t Draw(std::uint32_t under, Vec2 point) const {
        const int left = static_cast<int>(std::floor(point.x)), top = static_cast<int>(std::floor(point.y));
        const double across = point.x - left, down = point.y - top;
        double channels[4];
        for (int shift = 0, i = 0; shift < 32; shift += 8, ++i) {
            // A sample held on the part's last pixel takes nothing of the one beyond.
            const auto at = [&](int dx, int dy) {
                return Channel(picture.At(std::min(left + dx, part.x + part.width - 1),
                                          std::min(top + dy, part.y + part.height - 1)),
                               shift);
            };
            const double value = (at(0, 0) * (1 - across) + at(1, 0) * across) * (1 - down) +
                                 (at(0, 1) * (1 - across) + at(1, 1) * across) * down;
            // The flash moves a colour towards 255 and leaves alpha alone. With a flash of 140, a
            // value of 100 becomes about 185; a modulation of 128 then brings it to about 93. As
            // the modulation comes last, it tints the flash too.
            const double washed = shift == 24 ? value : value + (255 - value) * paint.flash / 255;
            channels[i] = washed * Channel(paint.modulation, shift) / 255;
        }
        const double alpha = channels[3] / 255;
        std::uint32_t result = paint.blending == Blending::Add ? under & 0xFF000000 : 0xFF000000;
        // Copy ignores alpha, so it writes even a fully clear sample.
        if (paint.blending != Blending::Copy && alpha == 0) return under;
        for (int shift = 0, i = 0; shift < 24; shift += 8, ++i) {
            const double below = Channel(under, shift);
            // Each way of blending must stay within 255, or the shift below would spill into the
            // next channel. Copy and Over cannot pass it; Add can, so it is capped: 200 below and
            // 100 at an alpha of 0.8 make 280, held at 255.
            const double value = paint.blending == Blending::Copy   ? channels[i]
                                 : paint.blending == Blending::Over ? channels[i] * alpha + below * (1 - alpha)
                                                                    : std::min(255.0, below + channels[i] * alpha);
            result |= static_cast<std::uint32_t>(std::lround(value)) << shift;
        }
        return result;
    }
};

// By default the part is the whole 13 by 9 picture and the clip the whole 40 by 40 target.
struct Case {
    const char* name;
    Affine toTarget;
    PixelRect part{0, 0, 13, 9};
    PixelRect clip{0, 0, 40, 40};
};

// Shifts the picture by half its 13 by 9 size first, so that it turns and grows about its own
// middle, which lands on `at`. Another picture size would need another shift.
Affine Turned(float degrees, Vec2 scale = {1, 1}, Vec2 at = {20, 20}) {
    return Affine::From(at, degrees, scale) * Affine::From({-6.5f, -4.5f}, 0, {1, 1});
}

TEST(TurnedCopyTest, MatchesAStraightforwardDrawingAtAnyAngleScaleClipBlendAndEdge) {
    const Case cases[] = {
        {"upright", Turned(0)},
        {"slightly turned", Turned(3)},
        {"a quarter turn", Turned(90)},
        {"turned over", Turned(180)},
        {"turned back", Turned(-35)},
        {"grown", Turned(20, {2.3f, 1.7f})},
        {"shrunk", Turned(160, {0.6f, 0.8f})},
        {"sheared", Affine{{1.2f, 0.3f}, {0.6f, 1.1f}, {12, 10}}},
        {"with a quarter of a pixel to spare", Turned(45, {1, 1}, {20.25f, 19.75f})},
        {"a part", Turned(30, {2, 2}), {3, 2, 6, 5}},
        {"a part reaching past the picture", Turned(30, {2, 2}), {8, -3, 9, 20}},
        {"clipped", Turned(250, {1.8f, 1.8f}), {0, 0, 13, 9}, {14, 5, 11, 30}},
        {"off the left and top", Turned(70, {2, 2}, {2, 1})},
        {"off the right and bottom", Turned(-70, {2, 2}, {39, 38})},
    };
    const TurnedPaint paints[] = {
        {.blending = Blending::Copy},
        {.blending = Blending::Over},
        {.blending = Blending::Add},
        {.flash = 140, .modulation = 0xA0FF8020, .blending = Blending::Over},
        {.flash = 60, .modulation = 0x80FFFFFF, .blending = Blending::Add},
        {.blending = Blending::Copy, .abuts = true},
        {.blending = Blending::Over, .abuts = true},
        {.flash = 140, .modulation = 0xA0FF8020, .blending = Blending::Over, .abuts = true},
        {.flash = 60, .modulation = 0x80FFFFFF, .blending = Blending::Add, .abuts = true},
    };
    for (const Case& each : cases) {
        for (const TurnedPaint& paint : paints) {
            SCOPED_TRACE(::testing::Message() << each.name << ", blending " << static_cast<int>(paint.blending)
                                              << ", flash " << int{paint.flash} << (paint.abuts ? ", abutting" : ""));
            const Bitmap picture = Noise(13, 9, paint.blending == Blending::Copy, 7);
            Bitmap drawn = Noise(40, 40, true, 11);
            // Serves both as what the reference blends over and as what pixels outside the part or
            // the clip must still hold.
            const Bitmap before = drawn;
            DrawTurned({drawn.pixels.data(), 40, 40, 40}, each.clip, picture, each.part, each.toTarget, paint);

            PixelRect part = each.part;
            // Cuts the part to the picture, as the reference needs. The sizes come first because
            // they are worked out from the uncut corner: {8, -3, 9, 20} becomes {8, 0, 5, 9}.
            part.width = std::min(part.x + part.width, 13) - std::max(part.x, 0);
            part.height = std::min(part.y + part.height, 9) - std::max(part.y, 0);
            part.x = std::max(part.x, 0);
            part.y = std::max(part.y, 0);
            const Reference reference{picture, part, each.toTarget, paint};
            int covered = 0;
            for (int y = 0; y < 40; ++y) {
                for (int x = 0; x < 40; ++x) {
                    bool doubtful = false;
                    const std::optional<Vec2> point = reference.SampleAt(x, y, doubtful);
                    const bool inClip = x >= each.clip.x && y >= each.clip.y && x < each.clip.x + each.clip.width &&
                                        y < each.clip.y + each.clip.height;
                    if (doubtful) continue;
                    const std::uint32_t expected =
                        point && inClip ? reference.Draw(before.At(x, y), *point) : before.At(x, y);
                    covered += point && inClip;
                    // Alpha is not compared. The tolerance of 3 leaves room for coarser arithmetic
                    // than the reference's doubles.
                    for (int shift = 0; shift < 24; shift += 8)
                        ASSERT_NEAR(Channel(drawn.At(x, y), shift), Channel(expected, shift), 3)
                            << "at " << x << ", " << y << std::hex << ": " << drawn.At(x, y) << " for " << expected;
                }
            }
            // Keeps a case from passing merely because its pixels were all doubtful or uncovered.
            EXPECT_GT(covered, 10);
        }
    }
}

TEST(TurnedCopyTest, DrawsNothingWhereThereIsNothingToDraw) {
    const Bitmap picture = Noise(13, 9, true, 3);
    // The collapsed transform has parallel axes, (1, 1) and (2, 2), so its determinant is 0 and it
    // has no inverse. The clip that starts at -50 ends at -10, left of the target, and is handed
    // over uncut.
    const struct {
        const char* name;
        Affine toTarget;
        PixelRect part;
        PixelRect clip;
    } cases[] = {
        {"a part one pixel wide", Turned(30), {4, 0, 1, 9}, {0, 0, 40, 40}},
        {"a part outside the picture", Turned(30), {20, 0, 5, 5}, {0, 0, 40, 40}},
        {"a collapsed transform", Affine{{1, 1}, {2, 2}, {20, 20}}, {0, 0, 13, 9}, {0, 0, 40, 40}},
        {"far away", Turned(30, {1, 1}, {-1e7f, 3e6f}), {0, 0, 13, 9}, {0, 0, 40, 40}},
        {"outside the clip", Turned(30), {0, 0, 13, 9}, {0, 0, 5, 40}},
        {"a clip outside the target", Turned(30), {0, 0, 13, 9}, {-50, 0, 40, 40}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        Bitmap drawn(40, 40, kBackdrop);
        DrawTurned({drawn.pixels.data(), 40, 40, 40}, each.clip, picture, each.part, each.toTarget, {});
        EXPECT_EQ(drawn.pixels, Bitmap(40, 40, kBackdrop).pixels);
    }
}

// What the surface turns itself should look as the software renderer made it look, which a surface without a
// bitmap of its own still leaves to the renderer.
TEST(TurnedCopyTest, ASurfaceTurnsAPictureAsTheRendererDid) {
    // The left half is opaque, the right half about half clear. Red reaches 178 and green 207 at
    // most, so neither spills into the channel above.
    Bitmap art(90, 70);
    for (int y = 0; y < art.height; ++y)
        for (int x = 0; x < art.width; ++x)
            art.At(x, y) = (x < 45 ? 0xFF000000 : 0x80000000) | static_cast<std::uint32_t>(x * 2) << 16 |
                           static_cast<std::uint32_t>(y * 3) << 8 | 0x60;
    const SpritePtr sprite = Sprite::FromBitmap(art);
    const auto draw = [&](Surface& surface, float degrees, const Paint& paint) {
        surface.SetViewport({0, 0, 200, 200});
        surface.Clear(base::Color{0.1f, 0.2f, 0.3f, 1});
        surface.SetClip({0, 0, 200, 200});
        // Makes a unit square 112 by 84 and centres it on (100, 100), so the picture is a little
        // enlarged and covers 9408 pixels.
        const Affine placement = Affine::From({100, 100}, degrees, {1, 1}) * Affine::From({-56, -42}, 0, {112, 84});
        surface.Draw(*sprite, {0, 0, 90, 70}, placement, paint, false);
        surface.EndFrame();
    };

    // An upright picture takes the surface's own way only while it flashes.
    for (const float degrees : {17.0f, 90.0f, 200.0f, 0.0f})
        for (const Paint& paint :
             {Paint{}, Paint{.color = {1, 0.5f, 1, 0.6f}, .flash = 0.5f}, Paint{.additive = true}}) {
            SCOPED_TRACE(::testing::Message() << degrees << " degrees, alpha " << paint.color.a);
            Bitmap ours(200, 200), theirs(200, 200);
            Surface turning(ours);
            draw(turning, degrees, paint);

            // SDL draws straight into the bitmap's memory here without copying it, so `theirs`
            // must outlive this surface. The format has no alpha, hence the masks of 0xFFFFFF
            // below.
            SDL_Surface* pixels =
                SDL_CreateRGBSurfaceWithFormatFrom(theirs.pixels.data(), 200, 200, 32, 200 * 4, SDL_PIXELFORMAT_RGB888);
            SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(pixels);
            {
                // The inner block ends this Surface before the renderer it draws with is
                // destroyed; the renderer in turn goes before the pixels it draws on.
                Surface leaving(renderer);
                draw(leaving, degrees, paint);
            }
            SDL_DestroyRenderer(renderer);
            SDL_FreeSurface(pixels);

            // A turned picture's edges may move by a pixel; an upright one's stay. Elsewhere the two agree.
            int unlike = 0, drawn = 0, drawnHere = 0;
            for (std::size_t i = 0; i < ours.pixels.size(); ++i) {
                // The first pixel stands for the background: the picture reaches 70 pixels from
                // the middle at most, and the corner is about 141 away.
                drawn += (theirs.pixels[i] & 0xFFFFFF) != (theirs.pixels[0] & 0xFFFFFF);
                drawnHere += (ours.pixels[i] & 0xFFFFFF) != (ours.pixels[0] & 0xFFFFFF);
                for (int shift = 0; shift < 24; shift += 8)
                    if (std::abs(Channel(ours.pixels[i], shift) - Channel(theirs.pixels[i], shift)) > 8) {
                        ++unlike;
                        // A pixel counts once, however many of its channels differ.
                        break;
                    }
            }
            EXPECT_GT(drawn, 8000);
            EXPECT_NEAR(drawnHere, drawn, degrees == 0 ? 20 : 500);
            EXPECT_LT(unlike, degrees == 0 ? drawn / 100 : drawn / 20);
        }
}

// A window's software renderer draws on the window's own pixels, which the surface turns pictures onto as it does onto
// a screenshot's.
TEST(TurnedCopyWindowTest, AWindowShowsATurnedPictureAsTheScreenshotDoes) {
    const tests::VirtualDisplay display;
    const base::Context context;
    Engine engine({.window = true});
    // Red on the left and blue on the right. The turn by 160 degrees below swaps the sides, so
    // blue is expected where x is negative.
    Bitmap halves(100, 100, 0xFFFF0000);
    halves.Blend({50, 100, 0xFF0000FF}, 50, 0);
    auto* renderer = Node::Create()->AddComponent<SpriteRenderer>();
    renderer->sprite = Sprite::FromBitmap(halves);
    renderer->GetNode()->SetLocalRotation(160);
    engine.Step(1.0f / 60);
    engine.GetDisplay().Present();

    // SDL numbers windows from 1 upwards, so trying the first few ids finds the engine's window
    // without asking the engine for it.
    SDL_Window* window = nullptr;
    for (Uint32 id = 1; !window && id < 16; ++id)
        window = SDL_GetWindowFromID(id);
    ASSERT_NE(window, nullptr);
    const SDL_Surface* pixels = SDL_GetWindowSurface(window);
    ASSERT_NE(pixels, nullptr);
    // The smaller ratio fits the whole screen into the window with its shape kept; what is left
    // over lies evenly on both sides, which is why points are measured from the middle below.
    const float scale =
        std::min(static_cast<float>(pixels->w) / Screen::kWidth, static_cast<float>(pixels->h) / Screen::kHeight);
    const Bitmap& screenshot = engine.GetDisplay().Capture();
    for (const float x : {-40.0f, -20.0f, 20.0f, 40.0f}) {
        SCOPED_TRACE(x);
        const Vec2 point = Screen::Size() / 2.0f + Vec2(x, 10);
        const Vec2 inWindow = Vec2(pixels->w, pixels->h) / 2.0f + (point - Screen::Size() / 2.0f) * scale;
        // The pitch is in bytes, and a quarter of it is the row's length in pixels of 32 bits.
        const auto seen = static_cast<const std::uint32_t*>(
            pixels->pixels)[base::ToInt(inWindow.y) * pixels->pitch / 4 + base::ToInt(inWindow.x)];
        EXPECT_EQ(seen & 0xFFFFFF, screenshot.At(base::ToInt(point.x), base::ToInt(point.y)) & 0xFFFFFF);
        // Comparing the two pictures alone would also pass if both were blank or turned the wrong
        // way.
        EXPECT_EQ(seen & 0xFFFFFF, x < 0 ? 0x0000FFu : 0xFF0000u);
    }
}

} // namespace
} // namespace engine
