#include "engine/render/TextureCache.h"
#include "engine/render/Sprite.h"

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
    // Each takes 6.4 KB unpacked and as large a texture: nine of them fit in a frame's share, three budgets.
    std::vector<SpritePtr> many;
    for (int i = 0; i < 30; ++i)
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
    EXPECT_THAT(madeEachFrame, testing::ElementsAre(9, 9, 9, 3));
}

} // namespace
} // namespace engine
