#include "engine/render/Sprite.h"
#include "engine/asset/Assets.h"
#include "engine/render/Bitmap.h"
#include "engine/render/TextureCache.h"
#include "tests/support/Bombs.h"
#include "tests/support/EngineTest.h"

#include <zlib.h>

#include <map>
#include <sstream>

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

    // A baked sprite whose head claims that size, with pixels that a zstd frame declares to be exactly that many.
    static std::string Claiming(int width, int height) {
        return fmt::format("sprite {} {} 100 100 0.5 0.5 0 0 0 0\n", width, height) +
               tests::PackedBytes(std::int64_t{width} * height * 4);
    }

    static std::string Word(std::uint32_t value) {
        return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
                static_cast<char>(value)};
    }
    static std::string Chunk(const std::string& type, const std::string& data) {
        const std::string body = type + data;
        const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()));
        return Word(static_cast<std::uint32_t>(data.size())) + body + Word(static_cast<std::uint32_t>(crc));
    }
    // The signature and the header of a PNG of that size: its first 33 bytes.
    static std::string PngHead(int width, int height) {
        // Eight bits a channel, with alpha.
        return std::string("\x89PNG\r\n\x1a\n", 8) +
               Chunk("IHDR", Word(width) + Word(height) + std::string("\x08\x06\0\0\0", 5));
    }
    // The start of a JPEG: its marker, a JFIF segment, then the start of a frame of three channels.
    static std::string JpegHead(int width, int height) {
        std::string bytes("\xFF\xD8\xFF\xE0\0\x10JFIF\0\x01\x01\0\0\x01\0\x01\0\0", 20);
        bytes += std::string("\xFF\xC0\0\x11\x08", 5);
        for (const int value : {height, width})
            bytes += {static_cast<char>(value >> 8), static_cast<char>(value)};
        return bytes + std::string("\x03\x01\x22\0\x02\x11\x01\x03\x11\x01", 10);
    }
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

TEST_F(SpriteTest, TheSizeOfAPictureIsReadFromItsHeader) {
    const Bitmap picture = Picture();
    EXPECT_EQ(Bitmap::Measure(picture.EncodePng()), base::Vec2i(5, 3));
    EXPECT_EQ(Bitmap::Measure(Bitmap(30, 20, 0xFF808080).EncodeJpeg()), base::Vec2i(30, 20));
    EXPECT_EQ(PngHead(8192, 8192).size(), 33u);
    EXPECT_EQ(Bitmap::Measure(PngHead(8192, 8192)), base::Vec2i(8192, 8192));
    EXPECT_EQ(Bitmap::Measure(JpegHead(8192, 6000)), base::Vec2i(8192, 6000));
    EXPECT_EQ(Bitmap::Measure("sprite 5 3"), std::nullopt);
    EXPECT_EQ(Bitmap::Measure(PngHead(10, 10).substr(0, 20)), std::nullopt) << "cut short";
}

// Told from the chunks' lengths: a PNG cut anywhere before its last chunk, and no other.
TEST_F(SpriteTest, APngCutShortIsToldSoFromItsChunks) {
    const std::string png = Picture().EncodePng();
    EXPECT_FALSE(Bitmap::CutShort(png));
    EXPECT_FALSE(Bitmap::CutShort(png + "after the end"));
    for (const std::size_t length : {std::size_t{8}, std::size_t{20}, std::size_t{40}, png.size() - 12, png.size() - 1})
        EXPECT_TRUE(Bitmap::CutShort(png.substr(0, length))) << length;
    EXPECT_FALSE(Bitmap::CutShort(Bitmap(30, 20, 0xFF808080).EncodeJpeg().substr(0, 100)));
}

// 256 MiB of pixels in 8 KiB: refused from the head alone, so that nothing is unpacked, now or when it is drawn.
TEST_F(SpriteTest, ASpriteWhoseHeadClaimsMoreThanTheEngineDrawsIsRefusedBeforeAnyPixelIsMade) {
    const std::string huge = Claiming(8192, 8192);
    EXPECT_LT(huge.size(), 16u << 10);
    EXPECT_TRUE(Sprite::Refuses(huge));
    tests::ResetPeakResident();
    const std::int64_t before = tests::PeakResident();
    const SpritePtr sprite = Sprite::FromImage(huge, "ground_meadow_1");
    if (sprite) sprite->LoadPixels();
    EXPECT_EQ(sprite, nullptr);
    EXPECT_LT(tests::PeakResident() - before, std::int64_t{32} << 20);
    EXPECT_EQ(Sprite::FromImage(huge, "ground_meadow_1"), nullptr) << "a second time";
    EXPECT_TRUE(Logged("The picture \"ground_meadow_1\" claims 8192 x 8192 pixels, more than the engine draws"));
    EXPECT_EQ(std::ranges::count_if(logLines,
                                    [](const std::string& line) { return line.find("ground_meadow_1") != line.npos; }),
              1)
        << "logged once";
    EXPECT_THAT(Assets::Missing(), testing::Contains("ground_meadow_1"));

    for (const auto& [width, height] : std::vector<std::pair<int, int>>{{4097, 10}, {10, 4097}, {2049, 2048}})
        EXPECT_EQ(Sprite::FromImage(Claiming(width, height)), nullptr) << width << " x " << height;
}

// Measures that describe no picture that can be drawn are refused from the head by name, as a size past the bound is,
// by the loader and the baker alike; those at their bounds load.
TEST_F(SpriteTest, ASpriteWhoseMeasuresItsPictureCannotHoldIsRefused) {
    const std::string pixels = Sprite::Bake({.size = {128, 64}}, Bitmap(128, 64, 0xFFFFFFFF));
    const std::string packed = pixels.substr(pixels.find('\n') + 1);
    const auto head = [&](const std::string& measures) { return "sprite 128 64 " + measures + "\n" + packed; };
    const struct {
        const char* measures;
        const char* why;
    } refused[] = {
        {"128 64 0.5 0.5 5000 5000 5000 5000", "has a border of 5000 5000 5000 5000, more than its 128 x 64 units"},
        {"128 64 0.5 0.5 64 0 65 0", "has a border of 64 0 65 0"},
        {"128 64 0.5 0.5 0 40 0 40", "has a border of 0 40 0 40"},
        {"128 64 0.5 0.5 -1 0 0 0", "has a border of -1 0 0 0"},
        {"0 64 0.5 0.5 0 0 0 0", "claims a size of 0 x 64 units"},
        {"128 -64 0.5 0.5 0 0 0 0", "claims a size of 128 x -64 units"},
        {"128 20000 0.5 0.5 0 0 0 0",
         "claims a size of 128 x 20000 units, where a sprite is above 0 and at most 16384"},
        {"1e-40 64 0.5 0.5 0 0 0 0", "has inf x 1 pixels to a unit, which is no density"},
    };
    for (const auto& [measures, why] : refused) {
        SCOPED_TRACE(measures);
        const std::string bytes = head(measures);
        EXPECT_THAT(Sprite::Refusal(bytes), testing::HasSubstr(why));
        EXPECT_EQ(Sprite::FromImage(bytes, std::string("odd ") + measures), nullptr);
        EXPECT_TRUE(Logged(std::string("The picture \"odd ") + measures + "\" " + why));
        SpriteInfo info;
        std::istringstream(measures) >> info.size.x >> info.size.y >> info.pivot.x >> info.pivot.y >>
            info.border.left >> info.border.bottom >> info.border.right >> info.border.top;
        EXPECT_THROW(Sprite::Bake(info, Bitmap(128, 64)), std::length_error);
    }
    for (const char* measures : {"128 64 0.5 0.5 64 32 64 32", "16384 1 -3 4 0 0 0 0", "1 1 0.5 0.5 0.5 0.5 0.5 0.5"}) {
        SCOPED_TRACE(measures);
        EXPECT_EQ(Sprite::Refusal(head(measures)), "");
        const SpritePtr sprite = Sprite::FromImage(head(measures), "fine");
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->LoadPixels().width, 128);
    }
}

TEST_F(SpriteTest, ASpriteAsLargeAsTheBoundStillLoads) {
    const SpritePtr sprite = Sprite::FromImage(Claiming(2048, 2048), "broad");
    ASSERT_NE(sprite, nullptr);
    const Bitmap pixels = sprite->LoadPixels();
    EXPECT_EQ(pixels.width, 2048);
    EXPECT_EQ(pixels.height, 2048);
    EXPECT_FALSE(Logged("broad"));
}

// A PNG whose header claims 8192 x 8192, whole and valid: 256 MiB of clear pixels in 256 KiB. It is not handed to
// the decoder, whether it comes alone, as a file or a download does, or inside a sprite of an older packer.
TEST_F(SpriteTest, APngWhoseHeaderClaimsMoreThanTheEngineDrawsIsNeverDecoded) {
    const std::string png = tests::ClearPng(8192, 8192);
    const std::string baked = "sprite 100 100 100 100 0.5 0.5 0 0 0 0\n" + png;
    tests::ResetPeakResident();
    const std::int64_t before = tests::PeakResident();
    EXPECT_EQ(Bitmap::Decode(png), std::nullopt);
    EXPECT_EQ(Sprite::FromImage(png, "banner"), nullptr);
    const SpritePtr older = Sprite::FromImage(baked, "backdrop");
    if (older) older->LoadPixels();
    EXPECT_EQ(older, nullptr);
    EXPECT_LT(tests::PeakResident() - before, std::int64_t{32} << 20);
    EXPECT_TRUE(Logged("The picture \"banner\" claims 8192 x 8192 pixels"));
    EXPECT_TRUE(Logged("The picture \"backdrop\" claims 8192 x 8192 pixels"));

    EXPECT_TRUE(Sprite::Refuses(JpegHead(8192, 6000)));
    EXPECT_EQ(Bitmap::Decode(JpegHead(8192, 6000)), std::nullopt);
    const std::optional<Bitmap> fine = Bitmap::Decode(tests::ClearPng(300, 200));
    ASSERT_TRUE(fine);
    EXPECT_EQ(fine->width, 300);
}

// Pictures that come as PNG files, each at the bound, 16 MiB unpacked: each is kept as it came and unpacked only when
// it is drawn, as a baked sprite is, so that holding a dozen holds little more than one.
// A sanitized program keeps the blocks it frees aside, up to 256 MiB, and shadows what it hands out, so that each
// picture decoded to check it and let go stays in its peak: the bound says nothing of the pictures held there.
#if __has_feature(address_sanitizer)
constexpr std::int64_t kFreedBlocks = std::int64_t{320} << 20;
#else
constexpr std::int64_t kFreedBlocks = 0;
#endif

TEST_F(SpriteTest, APngIsKeptAsItCameAndUnpackedOnlyWhenDrawn) {
    const std::string png = tests::ClearPng(2048, 2048);
    tests::ResetPeakResident();
    const std::int64_t before = tests::PeakResident();
    std::vector<SpritePtr> held;
    for (int i = 0; i < 12; ++i)
        held.push_back(Sprite::FromImage(png, fmt::format("poster_{}", i)));
    EXPECT_LT(tests::PeakResident() - before, (std::int64_t{80} << 20) + kFreedBlocks);
    ASSERT_NE(held.back(), nullptr);
    EXPECT_EQ(held.back()->Info().pixelWidth, 2048);
    EXPECT_EQ(held.back()->Info().size, base::Vec2(2048, 2048));
    EXPECT_EQ(held.back()->LoadPixels().height, 2048);
}

// What the decoder itself reads decides a picture's size, and what it costs to decode is bounded: each of these is
// refused from its headers and the layout of its data, before any pixel is made, and logged once by name.
TEST_F(SpriteTest, APictureIsMeasuredAsTheDecoderReadsItAndRefusedPastWhatItCostsToDecode) {
    std::string besides = PngHead(64, 64) + Chunk("zzTx", std::string(std::size_t{2} << 20, 'x'));
    besides += tests::ClearPng(64, 64).substr(33);
    const struct {
        std::string name, bytes, why;
    } cases[] = {
        {"stuffed", tests::BehindAStuffedZero(tests::GreyJpeg(4100, 8)),
         "claims 4100 x 8 pixels, more than the engine draws"},
        {"scans", tests::GreyJpeg(64, 64, Bitmap::kMostScans + 1), "has more than 100 scans"},
        // 128 MiB of zeros past the 64 rows, in some 128 KiB.
        {"past", tests::ClearPng(64, 64, std::int64_t{128} << 20),
         "bytes of image data, where its 64 x 64 pixels need at most"},
        {"besides", besides, "besides its image data"},
    };
    for (const auto& [name, bytes, why] : cases) {
        EXPECT_THAT(Bitmap::Excess(bytes), testing::HasSubstr(why)) << name;
        EXPECT_TRUE(Sprite::Refuses(bytes)) << name;
        EXPECT_EQ(Bitmap::Decode(bytes), std::nullopt) << name;
        EXPECT_EQ(Sprite::FromImage(bytes, name), nullptr) << name;
        EXPECT_EQ(Sprite::FromImage(bytes, name), nullptr) << name;
        const auto naming = [&](const std::string& line) { return line.find('"' + name + '"') != line.npos; };
        EXPECT_EQ(std::ranges::count_if(logLines, naming), 1) << name;
        const auto line = std::ranges::find_if(logLines, naming);
        EXPECT_THAT(line == logLines.end() ? "" : *line, testing::HasSubstr(why)) << name;
    }
    EXPECT_EQ(Bitmap::Measure(tests::BehindAStuffedZero(tests::GreyJpeg(4100, 8))), base::Vec2i(4100, 8));

    // Within the bounds: an encoder's own progression, and a true frame behind a stuffed zero, which is what is drawn.
    const std::optional<Bitmap> progressive = Bitmap::Decode(tests::GreyJpeg(64, 48, 6));
    ASSERT_TRUE(progressive);
    EXPECT_EQ(progressive->height, 48);
    EXPECT_EQ(progressive->At(10, 47) >> 24, 0xFFu);
    const std::optional<Bitmap> fine = Bitmap::Decode(tests::BehindAStuffedZero(tests::GreyJpeg(40, 8)));
    ASSERT_TRUE(fine);
    EXPECT_EQ(fine->width, 40);
}

TEST_F(SpriteTest, TheBakerRefusesWhatTheEngineWouldNotDraw) {
    EXPECT_THROW(Sprite::Bake(kInfo, Bitmap(4097, 1)), std::length_error);
    EXPECT_NO_THROW(Sprite::Bake(kInfo, Bitmap(4096, 1)));
}

// Loaded through the engine's loader, as a pack's sprites are: one refused, or a PNG whose data is cut short, is none,
// as a missing one is, each logged once by name, and the rest load.
TEST_F(SpriteTest, ARefusedOrUnreadableSpriteOfAPackLoadsAsAMissingOneAndTheRestLoad) {
    class Pack : public AssetSource {
    public:
        std::map<std::string, std::string> files;
        bool Has(const std::string& path) const override { return files.contains(path); }
        std::optional<std::string> Read(const std::string& path) const override {
            return Has(path) ? std::optional(files.at(path)) : std::nullopt;
        }
    };
    auto pack = std::make_shared<Pack>();
    const std::string folder = "Assets/Art/";
    const std::string whole = tests::ClearPng(64, 64);
    pack->files[folder + "huge.png"] = Claiming(8192, 8192);
    pack->files[folder + "torn.png"] = whole.substr(0, 20);
    // Its header is whole, so it loads, and its pixels are found wanting when it is drawn.
    pack->files[folder + "lamp_red.png"] = whole.substr(0, whole.size() - 20);
    pack->files[folder + "badge.png"] = Sprite::Bake(kInfo, Picture());
    // So is a baked sprite whose packed pixels are cut short.
    const std::string baked = Sprite::Bake(kInfo, Picture());
    pack->files[folder + "worn.png"] = baked.substr(0, baked.size() - 4);
    // One that an older build installed, refused as it loads, gives way to the copy that shipped.
    pack->files[folder + "frame.png"] = "sprite 5 3 10 6 0.5 0.5 5000 5000 5000 5000\n" + tests::PackedBytes(5 * 3 * 4);
    auto shipped = std::make_shared<Pack>();
    shipped->files[folder + "frame.png"] = baked;
    Assets::SetSource(pack, shipped);
    std::vector<std::string> undecodable, replaced;
    Sprite::OnUndecodable([&](const std::string& path, const std::string&) { undecodable.push_back(path); });
    Assets::OnReplaced([&](const std::string& path, const std::string&) { replaced.push_back(path); });

    const auto loggedOnce = [&](const std::string& name) {
        return std::ranges::count_if(
                   logLines, [&](const std::string& line) { return line.find('"' + name + '"') != line.npos; }) == 1;
    };
    for (const std::string name : {"huge", "torn"}) {
        EXPECT_EQ(Assets::Load<Sprite>(folder + name + ".png"), nullptr);
        EXPECT_EQ(Assets::Load<Sprite>(folder + name + ".png"), nullptr);
        EXPECT_TRUE(loggedOnce(name)) << name;
    }
    const SpritePtr lamp = Assets::Load<Sprite>(folder + "lamp_red.png");
    ASSERT_NE(lamp, nullptr);
    EXPECT_EQ(lamp->Info().pixelWidth, 64);
    EXPECT_TRUE(lamp->LoadPixels().Empty());
    EXPECT_TRUE(Logged("The picture \"lamp_red\" cannot be read: it is drawn as a missing one"));
    EXPECT_TRUE(Assets::Load<Sprite>(folder + "lamp_red.png")->LoadPixels().Empty());
    EXPECT_TRUE(loggedOnce("lamp_red"));
    const SpritePtr worn = Assets::Load<Sprite>(folder + "worn.png");
    ASSERT_NE(worn, nullptr);
    EXPECT_TRUE(worn->LoadPixels().Empty());
    EXPECT_TRUE(worn->LoadPixels().Empty());
    EXPECT_TRUE(loggedOnce("worn"));
    const SpritePtr badge = Assets::Load<Sprite>(folder + "badge.png");
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->LoadPixels().pixels, Picture().pixels);
    EXPECT_THAT(Assets::Missing(), testing::ElementsAre("huge", "torn", "lamp_red", "worn"));
    for (int time = 0; time < 2; ++time) {
        const SpritePtr frame = Assets::Load<Sprite>(folder + "frame.png");
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->LoadPixels().pixels, Picture().pixels);
    }
    EXPECT_TRUE(Logged("'" + folder + "frame.png' cannot be read, so the copy that came with the game is used"));
    // Those whose header read are told of once each, by their path, so that the pack that holds them can be set aside;
    // so are those refused as they load, whether a copy that shipped serves or not.
    EXPECT_THAT(undecodable, testing::ElementsAre(folder + "lamp_red.png", folder + "worn.png"));
    EXPECT_THAT(replaced, testing::ElementsAre(folder + "huge.png", folder + "torn.png", folder + "frame.png"));
    Sprite::OnUndecodable({});
    Assets::OnReplaced({});
}

struct Source : AssetSource {
    std::map<std::string, std::string> files;
    bool Has(const std::string& path) const override { return files.contains(path); }
    std::optional<std::string> Read(const std::string& path) const override {
        return Has(path) ? std::optional(files.at(path)) : std::nullopt;
    }
};

// A picture of a pack that was taken back before it was first drawn stands in for the copy mounted since, under an id
// of its own: what the texture cache unpacked for it is kept through that draw, even when it alone is past the budget.
TEST_F(SpriteTest, APictureThatStandsInForTheCopyMountedSinceIsDrawnWithItAtOnce) {
    const std::string path = "Assets/Art/lamp.png";
    const Bitmap copy(20, 20, 0xFF336699);
    const std::string baked = Sprite::Bake({.size = {20, 20}}, copy);
    auto taken = std::make_shared<Source>(), kept = std::make_shared<Source>();
    taken->files[path] = baked.substr(0, baked.size() - 4);
    kept->files[path] = baked;
    Assets::SetSource(taken);
    const SpritePtr lamp = Assets::Load<Sprite>(path);
    ASSERT_NE(lamp, nullptr);
    const std::uint64_t before = lamp->Id();
    Assets::SetSource(kept);

    TextureCache cache(nullptr, 1000);
    const TextureCache::Recipe whole{.part = {0, 0, 20, 20}, .width = 20, .height = 20};
    EXPECT_EQ(cache.Get(*lamp, whole, TextureCache::Form::Pixels).pixels.pixels, copy.pixels);
    EXPECT_NE(lamp->Id(), before);
    cache.EndFrame(1000);
    EXPECT_EQ(cache.Get(*lamp, whole, TextureCache::Form::Pixels).pixels.pixels, copy.pixels);
}

// Where the copy mounted in its place cannot be read either, the picture is drawn with the one mounted after that.
TEST_F(SpriteTest, APictureWhoseCopyCannotBeReadEitherIsDrawnWithTheNextCopyMounted) {
    const std::string path = "Assets/Art/lamp.png";
    const Bitmap copy(20, 20, 0xFF336699);
    const std::string baked = Sprite::Bake({.size = {20, 20}}, copy);
    auto second = std::make_shared<Source>(), first = std::make_shared<Source>(), shipped = std::make_shared<Source>();
    second->files[path] = first->files[path] = baked.substr(0, baked.size() - 4);
    shipped->files[path] = baked;
    Assets::SetSource(second);
    const SpritePtr lamp = Assets::Load<Sprite>(path);
    ASSERT_NE(lamp, nullptr);
    Assets::SetSource(first);

    TextureCache cache(nullptr, 1 << 20);
    const TextureCache::Recipe whole{.part = {0, 0, 20, 20}, .width = 20, .height = 20};
    for (int frame = 0; frame < 2; ++frame) {
        EXPECT_TRUE(cache.Get(*lamp, whole, TextureCache::Form::Pixels).pixels.Empty());
        cache.EndFrame(1 << 20);
    }
    Assets::SetSource(shipped);
    EXPECT_EQ(cache.Get(*lamp, whole, TextureCache::Form::Pixels).pixels.pixels, copy.pixels);
}

} // namespace
} // namespace engine
