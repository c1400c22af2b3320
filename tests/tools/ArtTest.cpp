/*
 * Bakes small sprite sheets and checks the pixels, sizes, borders and pivots that come out, or the
 * errors that are reported. A test writes its pictures into a temporary home, packs one sheet over
 * them, then loads a baked sprite back from the packer's assets. The packer is made afresh for a
 * pack while its cache folder stays, so a second pack in one test meets what the first left
 * behind. The last test packs nothing and reads the game's own art and item table as text.
 */
#include "base/Files.h"
#include "engine/render/Bitmap.h"
#include "tests/support/EngineTest.h"
#include "tests/support/SourceTree.h"
#include "tools/pack/Packer.h"
#include "tools/pack/Stages.h"

#include <filesystem>
#include <map>
#include <regex>
#include <sstream>

namespace pack {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Call Pack before Baked, which looks into the packer that Pack made last.
class ArtTest : public tests::EngineTest {
protected:
    void Write(const std::string& name, const std::string& bytes) {
        base::WriteFile(home.Path() / "art" / name, bytes);
    }
    const Packer& Pack(const std::string& sprites) {
        Write("Item.xml", "<Sprites>\n" + sprites + "\n</Sprites>");
        PackArt(m_packer.emplace(home.Path(), home.Path() / "cache"));
        return *m_packer;
    }
    // Two lookups lead to the picture: the kind and name give the asset's name, and that gives its
    // bytes. A missing one throws, which fails the test at once.
    engine::SpritePtr Baked(const std::string& kind, const std::string& name) {
        return engine::Sprite::FromImage(m_packer->Assets().at(m_packer->Names().at(kind).at(name)));
    }
    // At fractions of the picture from its top left.
    static std::uint32_t Pixel(const engine::SpritePtr& sprite, float x, float y) {
        // The fractions must stay below 1, as 1 would ask for the column or row past the last. In
        // a sprite 40 pixels wide, 0.75 is column 30.
        const engine::Bitmap pixels = sprite->LoadPixels();
        return pixels.At(base::ToInt(x * pixels.width), base::ToInt(y * pixels.height));
    }

private:
    std::optional<Packer> m_packer;
};

TEST_F(ArtTest, BakesEachKindIntoItsCollection) {
    EXPECT_THAT(Pack(R"(<Panel name="button" style="Gold" radius="20"/>
                        <Group collection="" pivot="0.5 0"><Emoji name="ball" glyph="🔴" size="96"/></Group>)")
                    .Errors(),
                testing::IsEmpty());
    // The panel names no collection and lands in Atlas, while the group's empty one puts the ball
    // in NoAtlas. The ball also takes its pivot from the group.
    const engine::SpritePtr button = Baked("Atlas", "button");
    EXPECT_EQ(button->GetBorder().left, 20);
    EXPECT_GT(button->GetBorder().bottom, button->GetBorder().top);
    EXPECT_EQ(Pixel(button, 0.02f, 0.5f), 0xFF231942);
    // Shifting by 24 bits leaves the alpha alone: the corner outside the rounding must be clear,
    // whatever its colour.
    EXPECT_EQ(Pixel(button, 0, 0) >> 24, 0u);

    const engine::SpritePtr ball = Baked("NoAtlas", "ball");
    EXPECT_EQ(ball->Size(), base::Vec2(96));
    EXPECT_EQ(ball->Pivot(), base::Vec2(0.5f, 0));
    EXPECT_EQ(Pixel(ball, 0.05f, 0.5f), 0xFF231942);
}

TEST_F(ArtTest, ACompositionFollowsWhatItUsesAndYieldsToAPainting) {
    // The offset counts from the middle, upwards and to the right. The dot's centre is thus at
    // column 20 + 10 = 30 and row 20 - 10 = 10, and it fills the top right quarter. The tests
    // below look at (30, 10) inside it and (10, 30) outside.
    const std::string list = R"(<Compose name="badge" size="40"><Use sprite="dot" size="20" at="10 10"/></Compose>)";
    // The sheet is the same both times and only the dot changes, so a badge kept in the cache from
    // the red round would fail the blue one.
    for (const auto& [fill, expected] : {std::pair{"red", 0xFFFF0000}, {"blue", 0xFF0000FF}}) {
        Write("dot.svg", std::string("<svg viewBox='0 0 8 8' fill='") + fill + "'><rect width='8' height='8'/></svg>");
        Pack(list);
        EXPECT_EQ(Pixel(Baked("Atlas", "badge"), 0.75f, 0.25f), expected);
        EXPECT_EQ(Pixel(Baked("Atlas", "badge"), 0.25f, 0.75f) >> 24, 0u);
    }
    // The sheet still lists the composition, but the painting of that name wins. It is 7 pixels
    // wide, yet the sprite keeps the sheet's size of 40.
    Write("badge.png", engine::Bitmap(7, 7, 0xFF00FF00).EncodePng());
    Pack(list);
    EXPECT_EQ(Pixel(Baked("Atlas", "badge"), 0.5f, 0.5f), 0xFF00FF00);
    EXPECT_EQ(Baked("Atlas", "badge")->Size(), base::Vec2(40));
}

TEST_F(ArtTest, ReportsFaultsByFileAndLine) {
    // ElementsAre with one matcher wants exactly one error, so a fault must not bring others after
    // it. The last case multiplies size by density: 1500 x 2 = 3000.
    for (const auto& [line, message] : std::vector<std::pair<std::string, std::string>>{
             {R"(<Emoji name="a" glyph="x"/>)", "not one emoji"},
             {R"(<Emoji name="a" glpyh="🔴"/>)", "no attribute"},
             {R"(<Emoji glyph="🔴"/>)", "needs a plain name"},
             {R"(<Panel name="a" style="Pink"/>)", "no panel style"},
             {R"(<Glow name="a" color="#12"/>)", "not a colour"},
             {R"(<Glow name="a" size="1 2 3"/>)", "takes 2 numbers"},
             {R"(<Glow name="a" size="20" border="10"/>)", "nothing to stretch"},
             {R"(<Glow name="a" size="20" border="2 -1 2 2"/>)", "border is less than 0"},
             {R"(<Use name="a" sprite="b"/>)", "no sprite"},
             {R"(<Use name="a" sprite="a"/>)", "made from itself"},
             {R"(<Glow name="a"/><Glow name="a"/>)", "another sprite"},
             {R"(<Glow name="a" size="1500" density="2"/>)", "3000 x 3000 pixels are more than the engine draws"},
         })
        EXPECT_THAT(Pack(line).Errors(), ElementsAre(testing::AllOf(HasSubstr("Item.xml:2:"), HasSubstr(message))));
}

// A painting larger than the engine draws fails the build, as the client would refuse it.
TEST_F(ArtTest, APaintingLargerThanTheEngineDrawsIsAFault) {
    // The picture holds only 4097 pixels in all, so what is refused here is the length of a side.
    Write("wide.png", engine::Bitmap(4097, 1, 0xFF00FF00).EncodePng());
    EXPECT_THAT(Pack(R"(<Glow name="wide"/>)").Errors(),
                ElementsAre(testing::AllOf(HasSubstr("wide.png"),
                                           HasSubstr("4097 x 1 pixels are more than the engine draws"))));
}

// A task's row shows the points it earns, and claiming it shows the items it brings, experience first of all: the
// points must look like none of them, nor like a star, which is what experience and the star crystal are.
TEST(SampleArt, TheTaskPointsLookLikeNoItem) {
    std::map<std::string, std::string> glyphs;
    // Matches only where the glyph follows the name directly, with one space between them.
    const std::regex emoji(R"re(<Emoji name="([^"]+)" glyph="([^"]+)")re");
    for (const auto& file : std::filesystem::directory_iterator(tests::SourceContent() / "art")) {
        // The text needs a name of its own, as the iterator below keeps pointing into it.
        const std::string text = base::ReadFile(file.path()).value_or("");
        for (std::sregex_iterator match(text.begin(), text.end(), emoji), end; match != end; ++match)
            glyphs[(*match)[1]] = (*match)[2];
    }
    std::vector<std::string> icons;
    std::istringstream items(base::ReadFile(tests::SourceContent() / "tables/TbItem.csv").value_or(""));
    std::ptrdiff_t column = -1;
    for (std::string line; std::getline(items, line);) {
        // The first line that is neither blank nor a note is the header, which tells the column of
        // the icons.
        if (line.empty() || line.starts_with('#')) continue;
        std::vector<std::string> cells;
        // The added comma closes the last cell in the same way as the others: "a,b" is read as
        // "a,b," and gives a and b. Quotes mean nothing here.
        for (std::string cell; const char c : line + ',')
            c == ',' ? (cells.push_back(cell), cell.clear()) : void(cell += c);
        // Without an Icon heading the column would be the number of cells, and rows of that width
        // would add nothing. The count asserted below then fails.
        if (column < 0)
            column = std::ranges::find(cells, "Icon") - cells.begin();
        else if (column < std::ssize(cells))
            icons.push_back(cells[column]);
    }
    // Guards the loop below, which would pass without comparing anything if no icons were read.
    ASSERT_GT(icons.size(), 20u);
    ASSERT_TRUE(glyphs.contains("icon_renwu"));
    const std::string points = glyphs.at("icon_renwu");
    // An icon that is no emoji gets an empty glyph here, which differs from the points and passes.
    for (const std::string& icon : icons)
        EXPECT_NE(glyphs[icon], points) << icon;
    for (const char* star : {"⭐", "🌟", "✨", "💫"})
        EXPECT_EQ(points.find(star), std::string::npos) << star;
    EXPECT_THAT(glyphs.at("item_exp"), HasSubstr("⭐"));
}

} // namespace
} // namespace pack
