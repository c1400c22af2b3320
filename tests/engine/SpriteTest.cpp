#include "engine/render/Sprite.h"
#include "engine/render/Bitmap.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

class SpriteTest : public tests::EngineTest {
protected:
    // Clear pixels keep their colour, which scaling bleeds in from the edges.
    static Bitmap Picture() {
        Bitmap picture(5, 3, 0x00123456);
        picture.At(0, 0) = 0xFF000000;
        picture.At(4, 2) = 0xFFFFFFFF;
        picture.At(2, 1) = 0x80FF8000;
        picture.At(3, 0) = 0x01020304;
        return picture;
    }
    const SpriteInfo kInfo{.size = {10, 6}, .pivot = {0.25f, 1}, .border = {1, 2, 3, 1.5f}};

    static std::string BakedHeader(const std::string& baked) { return baked.substr(0, baked.find('\n') + 1); }
};

TEST_F(SpriteTest, ABakedSpriteKeepsEveryPixelAndItsMeasures) {
    const Bitmap picture = Picture();
    const SpritePtr sprite = Sprite::FromImage(Sprite::Bake(kInfo, picture), "badge");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->Name(), "badge");
    EXPECT_EQ(sprite->Size(), base::Vec2(10, 6));
    EXPECT_EQ(sprite->Pivot(), base::Vec2(0.25f, 1));
    EXPECT_EQ(sprite->GetBorder().bottom, 2);
    EXPECT_EQ(sprite->GetBorder().top, 1.5f);
    EXPECT_EQ(sprite->Info().pixelWidth, 5);
    EXPECT_EQ(sprite->Info().pixelHeight, 3);
    EXPECT_EQ(sprite->LoadPixels().pixels, picture.pixels);
    EXPECT_EQ(sprite->LoadPixels().pixels, picture.pixels) << "a second unpacking";
}

TEST_F(SpriteTest, ASpriteThatAnOlderPackerBakedAroundAPngStillLoads) {
    const Bitmap picture = Picture();
    const std::string baked = BakedHeader(Sprite::Bake(kInfo, picture)) + picture.EncodePng();
    const SpritePtr sprite = Sprite::FromImage(baked);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->Size(), base::Vec2(10, 6));
    EXPECT_EQ(sprite->LoadPixels().pixels, picture.pixels);
}

TEST_F(SpriteTest, DamagedPixelsUnpackToNothing) {
    Bitmap large(64, 64);
    for (std::size_t i = 0; i < large.pixels.size(); ++i)
        large.pixels[i] = static_cast<std::uint32_t>(i * 2654435761u);
    const std::string baked = Sprite::Bake(kInfo, large);
    const std::string header = BakedHeader(baked);
    const std::string pixels = baked.substr(header.size());
    std::string flipped = pixels;
    flipped[flipped.size() / 2] ^= 0x10;
    const std::string otherSize = "sprite 64 63 10 6 0.25 1 1 2 3 1.5\n";

    for (const auto& [what, bytes] : std::vector<std::pair<std::string, std::string>>{
             {"cut short", header + pixels.substr(0, pixels.size() / 2)},
             {"only the start of the frame", header + pixels.substr(0, 6)},
             {"a byte changed", header + flipped},
             {"another size in the first line", otherSize + pixels},
         }) {
        const SpritePtr sprite = Sprite::FromImage(bytes);
        ASSERT_NE(sprite, nullptr) << what;
        EXPECT_TRUE(sprite->LoadPixels().Empty()) << what;
    }
    EXPECT_EQ(Sprite::FromImage(baked)->LoadPixels().pixels, large.pixels);
}

} // namespace
} // namespace engine
