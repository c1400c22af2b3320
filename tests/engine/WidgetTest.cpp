/*
 * Drives widgets built from layout markup the way a player would, with taps, drags and keys, and
 * compares their state, their callbacks and the pixels drawn. A test builds a tree, finds nodes by
 * name, acts, and lets frames pass where layout or motion needs them. Positions given to touches
 * start from a screen whose middle is (375, 667), with y growing upwards, while RectOf measures
 * list items from the top left downwards. One test apart from the fixture checks the sums of item
 * lengths against plain addition.
 */
#include "engine/animation/ParticleSystem.h"
#include "engine/input/InputRouter.h"
#include "engine/layout/LayoutElement.h"
#include "engine/layout/Prefab.h"
#include "engine/text/TextLayout.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/GridView.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Motion.h"
#include "engine/widgets/ParticleImage.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Toggle.h"
#include "engine/window/Display.h"
#include "tests/engine/LayoutFixture.h"

#include <cmath>
#include <limits>

namespace tests {
namespace {

using namespace engine;
using testing::ElementsAre;

class WidgetTest : public LayoutFixture {};

TEST_F(WidgetTest, AButtonObeysItsFlagAndItsGroupAndMayDestroyItself) {
    Build(
        R"(<Node><Button name="Free"/><CanvasGroup interactable="false"><Button name="Held" at="top"/></CanvasGroup></Node>)");
    int clicks = 0;
    Get<Button>("Held").onClick.Add([&] { ++clicks; });
    Get<Button>("Free").onClick.Add([&] {
        ++clicks;
        // Destroys the button whose click is still being handled, so the button must not touch
        // itself after its callbacks return.
        Destroy(root);
    });
    Tap(Find("Held"));
    // Two ways of being held back are tapped before the count is read: a group above the button
    // and the button's own flag.
    Get<Button>("Free").SetInteractable(false);
    Tap(Find("Free"));
    EXPECT_EQ(clicks, 0);

    Get<Button>("Free").SetInteractable(true);
    Tap(Find("Free"));
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(root);
}

TEST_F(WidgetTest, TogglesInAGroupExcludeEachOther) {
    Build(
        R"(<Row><Toggle name="Lone"/><Row class="ToggleGroup"><Check name="A" on="true"/><Check name="B"/></Row></Row>)");
    std::vector<bool> heard;
    Get<Toggle>("A").onValueChanged.Add([&](bool on) { heard.push_back(on); });
    // B is tapped twice: the second tap must not switch it off, as a group keeps its chosen toggle
    // on. A hears one false, when B first takes over.
    for (const char* name : {"Lone", "B", "B"})
        Tap(Find(name));
    EXPECT_TRUE(Find("On")->ActiveSelf());
    EXPECT_FALSE(Find("Off")->ActiveSelf());
    EXPECT_TRUE(Get<Toggle>("B").IsOn());
    EXPECT_THAT(heard, ElementsAre(false));
}

TEST_F(WidgetTest, ASliderClampsNotifiesAndFollowsTheDrag) {
    Build(R"(<Node><Slider name="S" w="440" min="1" max="5" wholeNumbers="true"/></Node>)");
    auto& slider = Get<Slider>("S");
    std::vector<float> heard;
    slider.onValueChanged.Add([&](float value) { heard.push_back(value); });
    // 99 is clamped to 5 and heard; setting 5 again changes nothing and is silent; NaN falls to
    // the minimum, 1; the 3 is set without notice.
    slider.SetValue(99);
    slider.SetValue(5);
    slider.SetValue(std::nanf(""));
    slider.SetValue(3, false);
    // The handle travels 400 of the 440 units, from x = 175 to 575. The press at 375 means 3,
    // which is already set, so nothing is heard. The end at 480 gives 1 + 4 * 305 / 400 = 4.05,
    // rounded to 4, and the handle snaps to 475. The vertical part of the drag has no effect.
    Drag({375, 667}, {480, 900}, 2);
    EXPECT_THAT(heard, ElementsAre(5, 1, 4));
    EXPECT_EQ(Get<Image>("Fill").fillAmount, 0.75f);
    EXPECT_NEAR(Screen::PointOf(Find("Handle")).x, 475, 0.1f);
}

TEST_F(WidgetTest, AFilledImageShowsOnlyItsPart) {
    Build(R"(<Image color="#000000"><Image name="Bar" size="200" color="#FF0000" fillAmount="0.25"/></Image>)");
    const auto redAt = [this](float x, float y) { return PixelAt({375 + x, 667 + y}) == 0xFF0000; };
    // The bar spans -100 to 100, so a quarter of it ends at -50: -60 is inside and -40 outside.
    EXPECT_TRUE(redAt(-60, 0) && !redAt(-40, 0));
    Get<Image>("Bar").fillMethod = FillMethod::Radial;
    // A radial quarter covers one quadrant, here the one to the upper right.
    EXPECT_TRUE(redAt(50, 50) && !redAt(50, -50) && !redAt(-50, 50));
}

TEST_F(WidgetTest, BarsAndLabelsWorkInTheWorld) {
    Prefab::Parse(R"(<Canvas renderMode="world" pos="1 2" scale="0.01">
                       <Bar size="200 40" value="0.5"><Set node="Fill" color="#FF0000"/></Bar>
                       <Label text="■" font="100" color="#00FF00" at="0 -200"/>
                     </Canvas>)",
                  "test.xml", library)
        ->Instantiate();
    Step();
    // One world unit is 133.4 pixels, counted from the middle of the screen. At scale 0.01 the bar
    // is 2 units wide around x = 1, so its filled half runs from 0 to 1, and the label 200 below
    // it lands at y = 0.
    const auto pixelAt = [this](base::Vec2 world) { return PixelAt(Screen::Size() / 2.0f + world * 133.4f); };
    EXPECT_EQ(pixelAt({0.5f, 2}), 0xFF0000u);
    EXPECT_EQ(pixelAt({1.5f, 2}), 0xFFFFFFu);
    EXPECT_EQ(pixelAt({1, 0}), 0x00FF00u);
}

// A label lays out no more than its bound of a text, however it got the text, cuts it between whole characters, and
// says so once.
TEST_F(WidgetTest, ALabelLaysOutNoMoreThanItsBoundAndSaysOnceThatItCut) {
    // The bound counts UTF-16 units, not bytes or characters, so an emoji uses up two.
    constexpr int kBound = Label::kLongestText;
    const std::string emoji = "\U0001F600"; // two units
    const struct {
        std::string text;
        bool asProperty;
        std::size_t kept; // bytes
    } cases[] = {
        {std::string(kBound, 'a'), false, kBound},
        {std::string(4'000'000, 'a'), false, kBound},
        {std::string(3'000, 'a'), true, kBound},
        {[&] {
             std::string text = "a";
             for (int each = 0; each < kBound; ++each)
                 text += emoji;
             // With the leading "a", 1023 emoji make 2047 units and one more would make 2049. The
             // cut therefore falls one unit short of the bound, where halving a pair would have
             // filled it.
             return text;
         }(),
         false, 1 + (kBound / 2 - 1) * emoji.size()},
    };
    for (const auto& [text, asProperty, kept] : cases) {
        logLines.clear();
        Build(asProperty ? "<Node><Label name=\"Long\" size=\"300 60\" wrap=\"true\" text=\"" + text + "\"/></Node>"
                         : std::string(R"(<Node><Label name="Long" size="300 60" wrap="true"/></Node>)"));
        Label& label = Get<Label>("Long");
        // The same text is set twice, so that a second log line would show up in the count below.
        for (int time = 0; time < 2; ++time)
            if (!asProperty) label.SetText(text);
        Step();
        std::size_t glyphs = 0;
        for (const TextLayout::Line& line : label.Layout().lines)
            glyphs += line.glyphs.size();
        EXPECT_LE(glyphs, static_cast<std::size_t>(kBound));
        EXPECT_EQ(label.Text(), text.substr(0, kept)) << text.size();
        const auto cuts = std::ranges::count_if(logLines, [](const std::string& line) {
            return line.find("more than the 2048 that a label") != line.npos;
        });
        EXPECT_EQ(cuts, kept < text.size() ? 1 : 0) << text.size();
        // The next case builds a node of the same name, so this one has to be gone before Get
        // looks for it.
        Destroy(root);
    }
}

TEST_F(WidgetTest, AnInputFieldEditsWholeCharactersWithinItsLimit) {
    Build(R"(<Node><Input name="In" limit="6"/></Node>)");
    auto& field = Get<InputField>("In");
    std::vector<std::string> submitted;
    field.onSubmit.Add([&](const std::string& text) { submitted.push_back(text); });
    // Typed before the field has focus, so none of it may arrive.
    Type("unheard");
    Tap(Find("In"));
    // The line break is dropped. The rest counts 1 + 1 + 2 + 1 = 5 units, which leaves one of the
    // six free.
    Type("a\n勇🐉b🐉");
    EXPECT_EQ(field.Text(), "a勇🐉b") << "the last dragon needs two units";
    EXPECT_FALSE(Find("Hint")->ActiveSelf());

    // Left goes before the b and Backspace takes the whole dragon. Shift+Left then selects 勇,
    // Ctrl+X cuts it, and pasting at the end gives "ab勇".
    PressKey(Key::Left);
    PressKey(Key::Backspace);
    PressKey(Key::Left, false, true);
    PressKey(Key::X, true);
    PressKey(Key::End);
    PressKey(Key::V, true);
    EXPECT_EQ(field.Text(), "ab勇");

    PressKey(Key::A, true);
    // Typing replaces the selected text first, so all six units are free again and just the 7 is
    // lost.
    Type("1234567");
    PressKey(Key::Return);
    EXPECT_THAT(submitted, ElementsAre("123456"));
    EXPECT_FALSE(field.IsFocused());
}

// A picture that code adds is one character, drawn as its markup draws and read out as that markup; what is typed,
// markup too, stays text.
TEST_F(WidgetTest, AnInputFieldKeepsAPictureAsOneCharacterAndTypedMarkupAsText) {
    AddSprite("emoji_3", 0xFFFF0000, 40, 40);
    Build(R"(<Node><Input name="In" limit="26"/></Node>)");
    auto& field = Get<InputField>("In");
    const auto& label = Get<Label>("Text");
    std::vector<std::string> heard;
    field.onValueChanged.Add([&](const std::string& text) { heard.push_back(text); });
    Tap(Find("In"));
    Type("a<b>");
    // Refused, since a picture has to be exactly one sprite tag: neither another tag nor a tag
    // with text after it will do.
    EXPECT_FALSE(field.AppendPicture("<b>"));
    EXPECT_FALSE(field.AppendPicture("<sprite=3>x"));
    EXPECT_TRUE(field.AppendPicture("<sprite=3>"));
    // The private character must not get in by typing, or it could pass for a picture inside the
    // field.
    Type("c\uE000");
    EXPECT_EQ(field.Text(), "a<b><sprite=3>c") << "a private character typed is dropped";
    EXPECT_EQ(heard.back(), field.Text());

    // What the label draws: the typed tag as its four characters, the picture as one sprite, in red.
    const std::vector<ShapedGlyph> shown = ShapeText(label.Text(), label.style);
    // Six glyphs: a, <, b, >, the picture and c. Had the typed tag been taken as markup, its
    // characters would be missing here.
    ASSERT_EQ(shown.size(), 6u);
    EXPECT_EQ(shown[1].code, U'<');
    EXPECT_TRUE(shown[4].sprite);
    const std::vector<int> rect = RectOf("In");
    const float middle = static_cast<float>(rect[1] + rect[3] / 2);
    // Collects the columns that are pure red along the middle row of the field; the sprite is the
    // one red thing in it, so they tell where pictures stand.
    const auto redColumns = [&] {
        const Bitmap screen = engine.GetDisplay().Capture();
        std::vector<int> columns;
        for (int x = rect[0]; x < rect[0] + rect[2]; ++x)
            if ((screen.At(x, Screen::kHeight - 1 - base::ToInt(middle)) & 0xFFFFFF) == 0xFF0000) columns.push_back(x);
        return columns;
    };
    const std::vector<int> red = redColumns();
    ASSERT_FALSE(red.empty());
    EXPECT_GE(red.back() - red.front() + 1, 27) << "as wide as the text is tall";

    // The caret and deleting step over it whole; a tap on its right half puts the caret after it.
    PressKey(Key::Left);
    PressKey(Key::Backspace);
    EXPECT_EQ(field.Text(), "a<b>c");
    // Appending goes to the end, although the caret stands before the c. The text grows from 5 to
    // 15 and then 25 units; a third picture would make 35, over the limit of 26.
    EXPECT_TRUE(field.AppendPicture("<sprite=3>"));
    EXPECT_TRUE(field.AppendPicture("<sprite=3>"));
    EXPECT_FALSE(field.AppendPicture("<sprite=3>")) << "the limit counts a picture as the markup it is read out as";
    // One unit is left: x takes it and y is dropped.
    Type("xy");
    EXPECT_EQ(field.Text(), "a<b>c<sprite=3><sprite=3>x");
    PressKey(Key::Backspace);
    const std::vector<int> pictures = redColumns();
    ASSERT_FALSE(pictures.empty());
    Tap({static_cast<float>(pictures.back() - 2), middle});
    PressKey(Key::Backspace);
    EXPECT_EQ(field.Text(), "a<b>c<sprite=3>");

    // Copied, it is the markup; pasted back, that markup is text.
    PressKey(Key::A, true);
    PressKey(Key::C, true);
    PressKey(Key::End);
    PressKey(Key::Backspace);
    // The Backspace before took the picture off the end, leaving 5 units; the pasted 15 make 20,
    // so six of the ten digits typed next still fit.
    PressKey(Key::V, true);
    EXPECT_EQ(field.Text(), "a<b>ca<b>c<sprite=3>") << "pasted markup is text";
    Type("0123456789");
    EXPECT_EQ(field.Text(), "a<b>ca<b>c<sprite=3>012345");
    field.SetText("<sprite=3>");
    // Ten glyphs, one for each character of the tag: SetText takes markup as text too, so
    // AppendPicture is the way to get a picture in.
    EXPECT_EQ(ShapeText(label.Text(), label.style).size(), 10u);
}

TEST_F(WidgetTest, AScrollViewGlidesSpringsBackAndSwallowsTheClick) {
    Build(R"(<Node><Scroll name="S" size="400"><Column><Button name="Tall" h="3000"/></Column></Scroll></Node>)");
    auto& view = Get<ScrollView>("S");
    Get<Button>("Tall").onClick.Add([] { ADD_FAILURE() << "a drag is no click"; });

    Drag({375, 500}, {375, 800});
    const float released = view.Offset().y;
    // Nothing touches the screen any more, so what the offset gains from here on is the glide.
    Run(4);
    EXPECT_GT(released, 200);
    EXPECT_GT(view.Offset().y, released + 100);

    view.SetVerticalNormalizedPosition(0);
    // Position 0 is the bottom: content of 3000 in a view of 400 leaves 2600 to scroll.
    EXPECT_NEAR(view.Offset().y, 2600, 0.01f);
    Drag({375, 500}, {375, 800});
    // A drag may pull past the end, but once released the view has to return to 2600.
    EXPECT_GT(view.Offset().y, 2620);
    Run(2);
    EXPECT_NEAR(view.Offset().y, 2600, 0.01f);

    Find("Tall")->SetSize({100, 100});
    Run(2);
    EXPECT_EQ(RectOf("Tall")[1], RectOf("S")[1]) << "short content rests at the top";
}

TEST_F(WidgetTest, AScrolledListStaysUnderTheFingerFromWhereThePressBegan) {
    Build(R"(<Node><Scroll name="S" size="400" inertia="false"><Column><Node h="3000"/></Column></Scroll></Node>)");
    auto& view = Get<ScrollView>("S");
    Press({375, 500});
    for (const float y : {505, 510, 520, 560, 600}) {
        MoveTo({375, y});
        // Below the threshold nothing moves. Once it is passed the offset takes in the whole way
        // from the press, not just the part beyond the threshold: at 560 it is 60. Inertia is off,
        // so the finger alone moves the content.
        EXPECT_NEAR(view.Offset().y, y - 500 < InputRouter::kDragThreshold ? 0 : y - 500, 0.01f) << "at " << y;
    }
    Release({375, 600});
}

TEST_F(WidgetTest, ADragAcrossAnInnerViewScrollsTheOuterOne) {
    Build(
        R"(<Scroll><Column><HScroll name="Inner" h="2000"><Row><Node size="2000"/></Row></HScroll></Column></Scroll>)");
    // The press lands on the inner view, which scrolls sideways; a vertical drag has to be passed
    // on to the view around it.
    Drag({375, 500}, {375, 700});
    EXPECT_GT(root->GetComponent<ScrollView>()->Offset().y, 100);
    EXPECT_EQ(Get<ScrollView>("Inner").Offset().x, 0);
}

TEST_F(WidgetTest, AListShowsOnlyWhatIsInSightWhateverTheHeights) {
    Build(R"(<List size="300 500" at="top-left" gap="10">
               <Node name="Heading" size="* 40"/>
               <Column name="Entry" pad="10"><Node size="100 130"/></Column>
             </List>)");
    auto& list = *root->GetComponent<ListView>();
    int asked = 0;
    list.Init(1000, [&](int index) {
        ++asked;
        // A template is picked by its name or by its place in the list's markup, where 1 is the
        // Entry.
        return index % 5 == 0 ? list.NewItem("Heading") : list.NewItem(1);
    });
    EXPECT_THAT(RectOf(list.ShownItem(0)), ElementsAre(0, 0, 300, 40));
    // An Entry is 100 by 130 plus a padding of 10 all round, so 120 by 150, centred at (300 - 120)
    // / 2 = 90. Its top is 40 + 10 + 150 + 10 = 210.
    EXPECT_THAT(RectOf(list.ShownItem(2)), ElementsAre(90, 210, 120, 150));
    Step(5);
    // Items 0 to 3 start at 0, 50, 210 and 370; item 4 would start at 530, below the view of 500.
    // Further frames must not ask again.
    EXPECT_EQ(asked, 4);

    list.ScrollToItem(601);
    EXPECT_EQ(RectOf(list.ShownItem(601))[1], 0);
    // Backwards, into items whose guessed heights are wrong: what was in sight moves only by the distance scrolled.
    root->GetComponent<ScrollView>()->Shift({0, -70});
    Step();
    EXPECT_EQ(RectOf(list.ShownItem(601))[1], 70);
    // Item 600 is a Heading, at 70 - 10 - 40 = 20, so 599 starts at 20 - 10 - 150 = -140.
    EXPECT_EQ(RectOf(list.ShownItem(599))[1], -140);

    list.ScrollToItem(999);
    // The last item cannot reach the top; it rests on the lower edge, at 500 - 150.
    EXPECT_EQ(RectOf(list.ShownItem(999))[1], 350);
    EXPECT_LT(Find("Content")->ChildCount(), 20);

    list.SetItemCount(2);
    // Of the two templates the Entry alone carries a LineLayout, so with a Heading at 0 and an
    // Entry at 1 one is found.
    EXPECT_EQ(Find("Content")->GetComponentsInChildren<LineLayout>().size(), 1u);
    const Node* before = list.ShownItem(1);
    list.RefreshShownItems();
    EXPECT_EQ(list.ShownItem(1), before);
    list.SetItemCount(0);
    EXPECT_TRUE(Find("Content")->GetComponentsInChildren<LineLayout>().empty());
}

// The sums against plain addition, through growing, measuring, remeasuring and shrinking.
TEST(ItemLengthsTest, AgreeWithAddingUpAllAlong) {
    ItemLengths lengths;
    std::vector<float> plain;
    std::uint32_t seed = 7;
    // A fixed seed and wrapping unsigned arithmetic give the same numbers on each run. The
    // argument must not be 0, as it divides; with a count of 0 the loop below never calls this.
    const auto next = [&seed](std::uint32_t below) {
        return ((seed = seed * 1664525u + 1013904223u) >> 8 & 0xFFFF) % below;
    };
    // The counts step across 64 and 128, shrink, and pass through 0, after which the 129 items
    // must start unmeasured and not bring back old lengths.
    for (const int count : {1, 5, 64, 65, 300, 17, 0, 129}) {
        lengths.Resize(count);
        plain.resize(static_cast<std::size_t>(count), -1);
        // Indices are drawn at random, so some items are set more than once and others stay
        // unmeasured, at -1 in the plain list, and count with the guess.
        for (int change = 0; change < count; ++change) {
            const auto index = static_cast<int>(next(static_cast<std::uint32_t>(count)));
            const float length = static_cast<float>(next(90) + 1);
            lengths.Set(index, length);
            plain[static_cast<std::size_t>(index)] = length;
        }
        constexpr double kGuess = 40, kGap = 3;
        double span = 0;
        for (int index = 0; index <= count; ++index) {
            ASSERT_DOUBLE_EQ(lengths.Span(index, kGuess, kGap), span) << count << " items, before " << index;
            if (index == count) break;
            const double item = (plain[index] < 0 ? kGuess : plain[index]) + kGap;
            // An item counts as within a distance once its length and the gap after it fit. An
            // unmeasured first item takes 40 + 3: 42.5 holds none, 43 holds one. The lengths are
            // whole numbers, so the sums are exact and the edge can be tested on the spot.
            EXPECT_EQ(lengths.CountWithin(span + item - 0.5, kGuess, kGap), index);
            EXPECT_EQ(lengths.CountWithin(span + item, kGuess, kGap), index + 1);
            span += item;
        }
        EXPECT_EQ(lengths.CountWithin(span + 1e6, kGuess, kGap), count);
        EXPECT_EQ(lengths.CountWithin(-1, kGuess, kGap), 0);
    }
}

TEST_F(WidgetTest, AListGrowsAtItsEndWithoutAskingAgainForWhatIsInSight) {
    Build(R"(<List size="300 500" at="top-left" gap="10"><Column pad="10"><Node size="100 130"/></Column></List>)");
    auto& list = *root->GetComponent<ListView>();
    std::vector<int> asked;
    list.Init(2, [&](int index) {
        asked.push_back(index);
        return list.NewItem(0);
    });
    Step();
    const Node* second = list.ShownItem(1);
    list.AddItems(20'000);
    Step();
    // Items are 150 high with a gap of 10, so they start at 0, 160, 320 and 480: four reach into
    // the view of 500. Items 0 and 1 were asked for before the list grew.
    EXPECT_THAT(asked, ElementsAre(0, 1, 2, 3)) << "the new items in sight are shown, the others left alone";
    EXPECT_EQ(list.ShownItem(1), second);
    // The gap stands between items and not after the last one, hence the 10 taken off.
    EXPECT_EQ(Find("Content")->Size().y, 20'002 * 160 - 10);

    list.ScrollToItem(20'001);
    EXPECT_EQ(RectOf(list.ShownItem(20'001))[1], 500 - 150);
    EXPECT_LT(Find("Content")->ChildCount(), 10);
}

TEST_F(WidgetTest, AGridReusesItsCells) {
    Build(R"(<GridList size="340 200" at="top-left" cell="100" gap="10"><Node/></GridList>)");
    auto& grid = *root->GetComponent<GridView>();
    grid.Init(100, [&](int index, int row, int column) {
        EXPECT_EQ(index, row * 3 + column);
        return grid.NewItem(0);
    });
    // Three cells and two gaps take 320 of the 340, which leaves 10 on either side. Item 5 is in
    // row 1, column 2: x = 10 + 2 * 110, y = 110.
    EXPECT_THAT(RectOf(grid.ShownItem(5)), ElementsAre(230, 110, 100, 100));
    grid.ScrollToItem(99);
    // Item 99 opens row 33, the last, so it rests on the lower edge at 200 - 100. The six cells
    // made for the first two rows still serve.
    EXPECT_THAT(RectOf(grid.ShownItem(99)), ElementsAre(10, 100, 100, 100));
    EXPECT_EQ(Find("Content")->ChildCount(), 6);
}

TEST_F(WidgetTest, ParticlesArriveAtTheirAttractor) {
    Build(
        R"(<Node><Particles name="P" count="5" duration="0" lifetime="1" attractor="Goal"/><Node name="Goal" at="200 300"/></Node>)");
    auto& particles = Get<ParticleImage>("P");
    particles.Play();
    // Just short of the lifetime of 1 s, so the particles still exist and must be close to the
    // goal; the next 0.1 s ends them.
    Run(0.98f);
    ASSERT_EQ(particles.ParticlePositions().size(), 5u);
    for (const base::Vec2& position : particles.ParticlePositions())
        EXPECT_LT(glm::distance(position, {200, 300}), 60);
    Run(0.1f);
    EXPECT_FALSE(particles.IsPlaying());
}

TEST_F(WidgetTest, CountsOfThingsMadeAreBoundedInALayoutAndWhereTheyAreUsed) {
    const auto faultOf = [&](const std::string& xml) -> std::string {
        try {
            Prefab::Parse(xml, "test.xml", library)->Check();
        } catch (const LayoutError& error) {
            return error.what();
        }
        return "none";
    };
    const std::pair<std::string, std::string> cases[] = {
        {R"(<Node><Particles count="256"/><ParticleSystem burst="256" rate="256"/></Node>)", "none"},
        {"<Node>\n<Particles count=\"257\"/></Node>", "test.xml:2: count: 257 is more than the 256 allowed"},
        {"<Node>\n<ParticleSystem burst=\"2000000000\"/></Node>", "test.xml:2: burst: 2000000000 is more than"},
        {"<Node>\n<ParticleSystem rate=\"1e9\"/></Node>", "test.xml:2: rate: 1000000000 is more than"},
        {R"(<Node><Grid columns="64"/><GridList columns="64"><Node/></GridList></Node>)", "none"},
        {"<Node>\n<Grid columns=\"2147483647\"/></Node>",
         "test.xml:2: columns: 2147483647 is more than the 64 allowed"},
        {"<Node>\n<GridList columns=\"65\"><Node/></GridList></Node>", "test.xml:2: columns: 65 is more than the 64"},
    };
    for (const auto& [xml, fault] : cases)
        EXPECT_THAT(faultOf(xml), testing::HasSubstr(fault)) << xml;

    // What code asks for, or a layout built before the bound, is held to it as the particles are made.
    Build(R"(<Node><Particles name="P" duration="0" lifetime="5"/><Node name="S"/></Node>)");
    auto& image = Get<ParticleImage>("P");
    // Set after the layout has been checked, so the bound has to hold again when the particles are
    // made. A lifetime of 5 s keeps any from dying before the count.
    image.count = 100'000;
    image.Play();
    Run(0.1f);
    EXPECT_EQ(image.ParticlePositions().size(), std::size_t{ParticleImage::kMostParticles});

    auto& system = *Find("S")->AddComponent<ParticleSystem>();
    system.burst = 100'000;
    system.rate = 10'000;
    system.life = {5, 5};
    system.Play();
    Run(0.5f);
    EXPECT_EQ(system.ParticleCount(), ParticleSystem::kMostParticles);

    // A grid of more columns than its children lays them out in one row, and a list in as many rows as the bound says.
    Build(
        R"(<Node><Grid name="G" cell="10"><Node/><Node/><Node/></Grid><GridList name="L" cell="10" gap="0"><Node/></GridList></Node>)");
    auto& grid = Get<GridLayout>("G");
    grid.columns = std::numeric_limits<int>::max();
    EXPECT_EQ(grid.ContentSize(1), 10);
    auto& list = Get<GridView>("L");
    list.columns = std::numeric_limits<int>::max();
    list.Init(kMostColumns * 10, [&](int, int, int) { return list.NewItem(0); });
    // The columns are held to kMostColumns, so ten times as many items make ten rows of 10 without
    // gaps.
    EXPECT_EQ(Find("Content")->Size().y, 10 * 10);
}

TEST_F(WidgetTest, AMotionLeavesItsNodeAsItFoundIt) {
    Build(R"(<Motion scale="2"/>)");
    Run(0.5f);
    EXPECT_GT(root->LocalScale().x, 2.05f);
    // The motion plays on top of the scale of 2 from the markup; switching it off must bring back
    // that 2, not 1 and not the value it had reached.
    root->GetComponent<Motion>()->SetEnabled(false);
    EXPECT_NEAR(root->LocalScale().x, 2, 1e-4f);
}

} // namespace
} // namespace tests
