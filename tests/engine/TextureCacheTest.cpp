#include "engine/render/TextureCache.h"
#include "engine/render/Sprite.h"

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

    TextureCache cache{nullptr};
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

TEST_F(TextureCacheTest, WhatOneFrameDrawsIsKeptThroughItThenTheBudgetHolds) {
    EXPECT_EQ(Frame(0, 249), 250u);
    EXPECT_EQ(Frame(250, 250), 100u);
    for (int frame = 0; frame < TextureCache::kRecentFrames; ++frame)
        Frame(250, 250);
    EXPECT_EQ(Frame(251, 300), 75u);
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
        TextureCache other{nullptr};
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

} // namespace
} // namespace engine
