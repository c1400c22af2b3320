#include "engine/render/TextureCache.h"
#include "engine/render/Sprite.h"
#include "engine/render/Surface.h"
#include "tests/support/Bombs.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

// Every picture here is ten pixels square, and the budget is a hundred of them.
constexpr std::size_t kPicture = 10 * 10 * 4;
constexpr std::size_t kBudget = 100 * kPicture;

class TextureCacheTest : public ::testing::Test {
protected:
    // Draws pictures `first` to `last`, then ends the frame; answers what the cache then holds, in pictures.
    std::size_t Frame(int first, int last) {
        for (int i = first; i <= last; ++i) {
            while (std::ssize(sprites) <= i)
                sprites.push_back(Sprite::FromBitmap(Bitmap(10, 10, 0xFF336699)));
            cache.Get(*sprites[i], {.part = {0, 0, 10, 10}, .width = 10, .height = 10}, TextureCache::Form::Pixels);
        }
        cache.EndFrame(kBudget);
        return cache.Bytes() / kPicture;
    }

    TextureCache cache{nullptr, kBudget};
    std::vector<SpritePtr> sprites;
};

TEST_F(TextureCacheTest, WhatWasDrawnLatelyGoesOnlyAsFarAsTheBudgetAndOlderThingsGoWellUnder) {
    EXPECT_EQ(Frame(0, 89), 90u);
    // Over the budget: the ninety were drawn a frame ago, so only enough of them go to come back to it.
    EXPECT_EQ(Frame(90, 109), 100u);
    for (int frame = 0; frame < TextureCache::kRecentFrames; ++frame)
        EXPECT_EQ(Frame(90, 109), 100u);
    // Once they have not been drawn for a while, the cache goes well under the budget when it is next over it.
    EXPECT_EQ(Frame(110, 110), 75u);
}

// As many as a frame may make: each new one takes a picture's worth unpacked, and as much again for its texture.
TEST_F(TextureCacheTest, WhatOneFrameDrawsIsKeptThroughItThenTheBudgetHolds) {
    EXPECT_EQ(Frame(0, 149), 150u);
    EXPECT_EQ(Frame(150, 150), 100u);
    for (int frame = 0; frame < TextureCache::kRecentFrames; ++frame)
        Frame(150, 150);
    EXPECT_EQ(Frame(151, 200), 75u);
}

TEST_F(TextureCacheTest, ABurningPictureKeepsOneCopyThatEachStepRedrawsAsAFreshOneWouldBe) {
    // Detail in every pixel, so that a front or an ember in the wrong place shows.
    Bitmap bitmap(40, 30);
    for (std::size_t i = 0; i < bitmap.pixels.size(); ++i)
        bitmap.pixels[i] = 0xFF000000 | static_cast<std::uint32_t>(i * 2654435761u >> 8);
    const SpritePtr sprite = Sprite::FromBitmap(bitmap);
    const auto recipe = [](int step) {
        return TextureCache::Recipe{
            .part = {0, 0, 40, 30}, .width = 32, .height = 24, .burn = static_cast<std::uint8_t>(step), .flipX = true};
    };
    // A cache that draws the picture at another step first in the same frame makes this step a texture of its own.
    const auto fresh = [&](int step) {
        TextureCache other{nullptr, kBudget};
        other.Get(*sprite, recipe(step == 1 ? 2 : 1), TextureCache::Form::Pixels);
        return other.Get(*sprite, recipe(step), TextureCache::Form::Pixels).pixels.pixels;
    };

    std::size_t held = 0;
    // Back to 3 at the end: a burn that starts again.
    for (const int step : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 3}) {
        EXPECT_EQ(cache.Get(*sprite, recipe(step), TextureCache::Form::Pixels).pixels.pixels, fresh(step)) << step;
        cache.EndFrame(kBudget);
        if (!held) held = cache.Bytes();
        EXPECT_EQ(cache.Bytes(), held) << step;
    }

    // Two at different steps in one frame: what the first was given lasts the frame.
    const TextureCache::Texture& first = cache.Get(*sprite, recipe(5), TextureCache::Form::Pixels);
    const TextureCache::Texture& second = cache.Get(*sprite, recipe(9), TextureCache::Form::Pixels);
    EXPECT_EQ(first.pixels.pixels, fresh(5));
    EXPECT_EQ(second.pixels.pixels, fresh(9));
    EXPECT_NE(fresh(5), fresh(9));
}

// What is made of a window of a picture, flipped or not, tinted, and burning or not, is that window of the whole.
TEST_F(TextureCacheTest, AWindowOfAPictureIsThatPartOfTheWhole) {
    Bitmap bitmap(40, 30);
    for (std::size_t i = 0; i < bitmap.pixels.size(); ++i)
        bitmap.pixels[i] = 0xFF000000 | static_cast<std::uint32_t>(i * 2654435761u >> 8);
    const SpritePtr sprite = Sprite::FromBitmap(bitmap);
    const PixelRect window{8, 4, 16, 20};
    for (const int burn : {0, 5})
        for (const bool flipX : {false, true})
            for (const bool flipY : {false, true}) {
                SCOPED_TRACE(::testing::Message() << burn << flipX << flipY);
                TextureCache::Recipe recipe{.part = {0, 0, 40, 30},
                                            .width = 40,
                                            .height = 30,
                                            .tint = 0xFFC08040,
                                            .burn = static_cast<std::uint8_t>(burn),
                                            .flipX = flipX,
                                            .flipY = flipY};
                TextureCache whole{nullptr, kBudget}, part{nullptr, kBudget};
                const Bitmap all = whole.Get(*sprite, recipe, TextureCache::Form::Pixels).pixels;
                recipe.window = window;
                EXPECT_EQ(part.Get(*sprite, recipe, TextureCache::Form::Pixels).pixels.pixels,
                          all.Cropped(window).pixels);
            }
}

// A sprite that claims `side` pixels square and unpacks to that many when asked, so that none is held until then.
SpritePtr Claimed(int side, std::uint32_t color = 0xFF336699) {
    return std::make_shared<Sprite>(SpriteInfo{.size = {10, 10}, .pixelWidth = side, .pixelHeight = side},
                                    [=] { return Bitmap(side, side, color); });
}

// Whatever the sprites claim within the bound, what the cache holds unpacked stays within its budget.
TEST_F(TextureCacheTest, UnpackedSpritesStayWithinTheBudget) {
    constexpr std::size_t kSmallBudget = 8 * 40 * 40 * 4;
    cache.EndFrame(kSmallBudget);
    std::vector<SpritePtr> many;
    for (int i = 0; i < 30; ++i)
        many.push_back(Claimed(40));
    // Five a frame, each at two sizes.
    for (std::size_t first = 0; first < many.size(); first += 5) {
        for (std::size_t i = first; i < first + 5; ++i) {
            for (const int side : {10, 20}) {
                const auto& texture = cache.Get(*many[i], {.part = {0, 0, 40, 40}, .width = side, .height = side},
                                                TextureCache::Form::Pixels);
                EXPECT_EQ(texture.pixels.width, side);
                EXPECT_LE(cache.SourceBytes(), kSmallBudget);
            }
        }
        cache.EndFrame(kSmallBudget);
    }
    EXPECT_GT(cache.SourceBytes(), kSmallBudget / 2);

    // One larger than the whole budget is unpacked alone, and drops all the others.
    const SpritePtr large = Claimed(120);
    cache.Get(*large, {.part = {0, 0, 120, 120}, .width = 10, .height = 10}, TextureCache::Form::Pixels);
    EXPECT_EQ(cache.SourceBytes(), 120u * 120 * 4);
    cache.EndFrame(kSmallBudget);
    EXPECT_EQ(cache.SourceBytes(), 0u);
}

// A frame that asks for more new textures than it may make gets the first of them, and the rest in the frames after.
TEST_F(TextureCacheTest, AFrameThatAsksForMoreThanItMayMakeGetsTheRestInTheNext) {
    // Each takes 6.4 KB unpacked and as large a texture: nine of them fit in a frame's share, three budgets, and
    // eighteen textures in what the cache may hold.
    std::vector<SpritePtr> many;
    for (int i = 0; i < 18; ++i)
        many.push_back(Claimed(40, 0xFF000000 | static_cast<std::uint32_t>(i + 1)));
    cache.EndFrame(kBudget);
    std::vector<int> madeEachFrame;
    for (std::size_t made = 0; made < many.size() && madeEachFrame.size() < 10;) {
        int madeNow = 0;
        for (const SpritePtr& sprite : many) {
            const TextureCache::Texture& texture =
                cache.Get(*sprite, {.part = {0, 0, 40, 40}, .width = 40, .height = 40}, TextureCache::Form::Pixels);
            EXPECT_FALSE(texture.blank);
            if (!texture.pixels.Empty()) ++madeNow;
        }
        madeEachFrame.push_back(madeNow - static_cast<int>(made));
        made = static_cast<std::size_t>(madeNow);
        EXPECT_EQ(cache.Deferred(), made < many.size());
        cache.EndFrame(kBudget);
    }
    EXPECT_THAT(madeEachFrame, testing::ElementsAre(9, 9));
}

// A screen that draws more at once than the cache may hold gets what fits, the pictures it has not drawn lately going
// first, and the rest are left out rather than deferred, as no later frame would have room for them either.
TEST_F(TextureCacheTest, AFrameThatDrawsMoreThanTheCacheMayHoldLeavesTheRestOut) {
    constexpr std::size_t kMost = TextureCache::kMostHeldBudgets * kBudget;
    // Each nearly a budget's worth, made from a small picture, so that a frame may make three and the cache hold three.
    std::vector<SpritePtr> many;
    for (int i = 0; i < 8; ++i)
        many.push_back(Claimed(10, 0xFF000000 | static_cast<std::uint32_t>(i + 1)));
    const auto draw = [&](std::size_t first, std::size_t last) {
        int drawn = 0;
        for (std::size_t i = first; i <= last; ++i)
            drawn +=
                !cache.Get(*many[i], {.part = {0, 0, 10, 10}, .width = 95, .height = 95}, TextureCache::Form::Pixels)
                     .pixels.Empty();
        return drawn;
    };
    cache.EndFrame(kBudget);
    EXPECT_EQ(draw(0, 2), 3);
    cache.EndFrame(kBudget);
    // The three of the last frame stay for it, but those past what the cache holds are left out.
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_EQ(draw(0, 7), 3) << frame;
        EXPECT_FALSE(cache.Deferred());
        EXPECT_LE(cache.Bytes(), kMost);
        cache.EndFrame(kBudget);
    }
    // Those not drawn in this frame make room.
    EXPECT_EQ(draw(5, 7), 3);
    EXPECT_LE(cache.Bytes(), kMost);
}

// A surface of 200 x 300 and a picture of red and blue halves drawn so that they meet in its middle, at the largest
// size that a sprite may claim: upright, mirrored, turned a little, flashing, and as a slice of its middle. A fine one
// is drawn as at the screen's own size; a coarse one, a few of whose pixels cover the screen, too, and neither costs
// more than a copy of what is in view, where the coarse one had the renderer scale it whole, 4 GiB, past the screen.
TEST(FarLargerThanTheScreen, APictureIsCopiedOnlyAsFarAsItIsInView) {
    const auto halves = [](int width, int height) {
        Bitmap bitmap(width, height, 0xFFFF0000);
        bitmap.Blend({width / 2, height, 0xFF0000FF}, width / 2, 0);
        return Sprite::FromBitmap(bitmap);
    };
    // Fine enough across that the filter mixes the halves over a few pixels only.
    const SpritePtr fine = halves(2048, 32), coarse = halves(16, 16);
    constexpr float kSide = Sprite::kLargestSize;
    const base::Vec2 middle{100, 150};
    const struct {
        const char* what;
        float degrees;
        bool mirrored;
        float flash;
        // Of the picture's width and height.
        base::Rect part;
    } cases[] = {
        {"upright", 0, false, 0, {0, 0, 1, 1}},
        {"mirrored", 0, true, 0, {0, 0, 1, 1}},
        {"turned", 4, false, 0, {0, 0, 1, 1}},
        {"flashing", 0, false, 0.1f, {0, 0, 1, 1}},
        {"a slice", 0, false, 0, {0.25f, 0.25f, 0.5f, 0.5f}},
    };
    for (const auto& drawn : cases) {
        SCOPED_TRACE(drawn.what);
        const base::Vec2 across = base::Rotated({kSide, 0}, drawn.degrees) * (drawn.mirrored ? -1.0f : 1.0f);
        const base::Vec2 down = base::Rotated({0, kSide}, drawn.degrees);
        const auto draw = [&](const Sprite& sprite, Bitmap& target) {
            Surface surface(target);
            const base::Vec2 pixels(sprite.Info().pixelWidth, sprite.Info().pixelHeight);
            const PixelRect part{static_cast<int>(drawn.part.x * pixels.x), static_cast<int>(drawn.part.y * pixels.y),
                                 static_cast<int>(drawn.part.width * pixels.x),
                                 static_cast<int>(drawn.part.height * pixels.y)};
            for (int frame = 0; frame < 3; ++frame) {
                surface.Clear({0, 0, 0, 1});
                surface.SetClip({0, 0, 200, 300});
                surface.Draw(sprite, part, {across, down, middle - across / 2.0f - down / 2.0f}, {.flash = drawn.flash},
                             false);
                surface.EndFrame();
            }
            // The part in view, and the rest of a step of the window on each side at most.
            EXPECT_LE(surface.TextureBytes(), std::size_t{200 + 128} * (300 + 128) * 4);
        };

        Bitmap target(200, 300);
        draw(*fine, target);
        // Which of red and blue the pixel mostly is; a flash washes both a little.
        const auto hue = [&](int x, int y) {
            const std::uint32_t pixel = target.At(x, y);
            const std::uint32_t red = pixel >> 16 & 255, blue = pixel & 255;
            return red > 200 && blue < 80 ? 'r' : blue > 200 && red < 80 ? 'b' : '?';
        };
        for (const int y : {20, 150, 280}) {
            EXPECT_EQ(hue(40, y), drawn.mirrored ? 'b' : 'r') << y;
            EXPECT_EQ(hue(160, y), drawn.mirrored ? 'r' : 'b') << y;
        }

        tests::ResetPeakResident();
        const std::int64_t before = tests::PeakResident();
        draw(*coarse, target);
        EXPECT_LT(tests::PeakResident() - before, std::int64_t{32} << 20);
    }
}

} // namespace
} // namespace engine
