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

} // namespace
} // namespace engine
