// The button, the lists, the item slot and the other widgets, each in a small layout of its own.
#include "base/Text.h"
#include "engine/layout/Registry.h"
#include "engine/window/Screen.h"
#include "server/reddot/RedDotManager.h"
#include "server/routing/MainSceneData.h"
#include "shell/data/DataUtil.h"
#include "tests/client/ScreenTest.h"
#include "tools/drive/Blemishes.h"
#include "ui/Controls.h"
#include "ui/display/SmallDisplays.h"
#include "ui/display/UIFrameAnimation.h"
#include "ui/item/CommonCostItem.h"
#include "ui/item/Creator.h"
#include "ui/list/CustomLoopViews.h"
#include "ui/list/IndexByRowInGrid.h"
#include "ui/widgets/DoubleSideSelect.h"
#include "ui/widgets/SubAddComp.h"
#include "ui/widgets/UISelection.h"

namespace {

using namespace ui;
using testing::ElementsAre;
using Ints = std::vector<int>;

// A row that shows its number and counts how often the list takes it back, which makes the reuse
// of rows visible.
class NumberRow : public DataItem<int> {
public:
    void ShowByData() override { SetText(GetComponent<engine::Label>(), _data); }
    void Reset(int) override { ++resets; }
    int resets = 0;
};

struct WidgetsTest : tests::ScreenTest {
    // The layouts below name this class, so it has to be registered before the first Build.
    WidgetsTest() { engine::RegisterComponents<NumberRow>(); }

    template <class T>
    T& Make(std::string_view xml) {
        return base::Deref(Build(xml).GetComponentInChildren<T>(true));
    }
    // Presses and releases at one point with no wait between, so that the time between two clicks
    // is what the test itself waits.
    void QuickTap(std::string_view query) {
        const base::Vec2 point = driver.PointOn(query);
        driver.Press(point);
        driver.Release(point);
    }
    CommonItemList& NumberList() {
        return Make<CommonItemList>(
            R"(<Column class="CommonItemList"><Label template="Item" class="NumberRow Button" size="200 80"/></Column>)");
    }
};

// The first click starts a cool-down that is still running after 0.3 seconds and over after 0.6.
// The tap in the middle is ignored and does not prolong it, or the shade would still be there at
// the second check.
TEST_F(WidgetsTest, AButtonCoolsDownAndShowsIt) {
    auto& button =
        Make<UIButtonSuper>(R"(<Button name="B" m_GrayLayer="Gray"><Shade name="Gray" active="false"/></Button>)");
    int clicks = 0, leftClicks = 0;
    button.onClick.Add([&] { ++clicks; });
    button.onClickLeft.Add([&] { ++leftClicks; });
    QuickTap("B");
    driver.Wait(0.3f);
    EXPECT_TRUE(Shown("Gray"));
    QuickTap("B");
    driver.Wait(0.3f);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(Shown("Gray"));
    QuickTap("B");
    // Lets the cool-down of the last click run out, so that the shade seen further down can only
    // come from the button being disabled.
    driver.Wait(0.6f);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(leftClicks, 2);

    button.SetInteractable(false);
    driver.Tap(engine::Screen::PointOf(button.GetNode()));
    EXPECT_TRUE(Shown("Gray"));
    EXPECT_EQ(clicks, 2);
}

TEST_F(WidgetsTest, AButtonTellsDoubleClicksAndSwellsUnderThePointer) {
    // Without a cool-down of 0 the second of two quick taps would be swallowed and no double click
    // could arise.
    auto& button = Make<UIButtonSuper>(R"(<Button name="B" m_CanDoubleClick="true" m_NextClickCoolDownTime="0"/>)");
    std::string heard;
    button.onClick.Add([&] { heard += "single "; });
    button.onDoubleClick.Add([&] { heard += "double "; });
    QuickTap("B");
    QuickTap("B");
    driver.Wait(0.2f);
    // A single click is not reported at once: the button first waits to see whether a second one
    // follows. Hence nothing new is heard until 0.2 seconds later.
    QuickTap("B");
    EXPECT_EQ(heard, "double ");
    driver.Wait(0.2f);
    EXPECT_EQ(heard, "double single ");

    // Starts from a point off the button, so that the pointer is seen to enter it.
    driver.MoveTo({5, 5});
    driver.MoveTo(driver.PointOn("B"));
    driver.Wait(0.3f);
    // It is 260 wide: a tenth more would push each side 13 points into its neighbours' room, so it grows by 4.
    EXPECT_FLOAT_EQ(button.GetNode()->LocalScale().x, 1 + 4.0f / 130);
    // Disabling puts the size back immediately, with no frame in between.
    button.SetEnabled(false);
    EXPECT_EQ(button.GetNode()->LocalScale().x, 1);

    // A tenth of its half width of 38 is 3.8 points, less than the 4 that a side may grow, so this
    // one swells by the full tenth.
    auto& small = Make<UIButtonSuper>(R"(<IconButton name="S" size="76 80" at="center -250 400"/>)");
    driver.MoveTo(driver.PointOn("S"));
    driver.Wait(0.3f);
    EXPECT_FLOAT_EQ(small.GetNode()->LocalScale().x, 1.1f);
}

// Showing data never calls the pick action here, though one is passed each time. Only the tap
// does.
TEST_F(WidgetsTest, AListReusesItsRowsAndSelectsOnlyWhenAsked) {
    CommonItemList& list = NumberList();
    Ints picks;
    const auto pick = [&](int index) { picks.push_back(index); };
    list.Show(Ints{10, 11, 12, 13}, pick);
    const auto rows = list.GetAllItem<NumberRow>();
    list.Show(Ints{20, 21}, pick);
    EXPECT_EQ(rows[3]->resets, 1);
    EXPECT_FALSE(rows[2]->GetNode()->ActiveSelf());
    list.Show(Ints{30, 31, 32}, pick);
    // Going from four items to two frees rows 2 and 3, and the third item of the next filling
    // takes row 3, so the order of the items is not the order in which the rows were made.
    EXPECT_THAT(list.GetAllItem<NumberRow>(), ElementsAre(rows[0], rows[1], rows[3]));
    EXPECT_THAT(picks, ElementsAre());

    driver.Step();
    // The text 32 is the third item, drawn by rows[3]. The action receives the item's index, 2.
    driver.Tap("32");
    EXPECT_THAT(picks, ElementsAre(2));
    list.RefreshContent(true, true);
    // After this refresh the node of the first item stands at child index 2, so a node's place
    // among its siblings must not be taken for its item's index.
    EXPECT_EQ(rows[0]->GetNode()->Parent()->Child(2), rows[0]->GetNode());
}

TEST_F(WidgetsTest, AListBindsOneRowAFrameAndSurvivesBeingRefilledMeanwhile) {
    CommonItemList& list = NumberList();
    Ints picks;
    // The last two arguments ask for index 1 to be selected and for the rows to be bound over
    // several frames. The pick is reported a frame after its row has appeared, without waiting for
    // the rest.
    list.Show(Ints{10, 11, 12, 13}, [&](int index) { picks.push_back(index); }, 1, false);
    driver.Step();
    EXPECT_TRUE(Shown("11"));
    EXPECT_FALSE(Shown("12"));
    EXPECT_THAT(picks, ElementsAre());
    driver.Step();
    EXPECT_THAT(picks, ElementsAre(1));

    // Replaces the data while the first filling still has a row to bind. If that filling went on,
    // it would reach for an index that the new single item does not have.
    list.Show(Ints{20});
    driver.Wait(0.2f);
    EXPECT_EQ(list.GetItemCount(), 1);
    EXPECT_TRUE(Shown("20"));
}

TEST_F(WidgetsTest, ALoopListMakesOnlyTheRowsInSightAndKeepsItsFirstRenderer) {
    // Rows of 88 in a height of 400 make four and a half in sight. The limit of 12 below leaves
    // room for partly visible and spare rows, yet is far from one row for each item.
    auto& list = Make<CustomLoopListView2Ext>(R"(<LoopList size="400 400"><Label size="* 88"/></LoopList>)");
    list.Show<engine::Label>(1000, {}, [](engine::Label& row, int index) { SetText(&row, index); });
    // Changes the number of items only. If this second renderer replaced the first, row 500 would
    // not carry its number.
    list.ApplyData(900, [](int) { return nullptr; });
    list.ScrollTo(500);
    driver.Step();
    EXPECT_TRUE(Shown("500"));
    EXPECT_LT(list.GetComponentsInChildren<engine::Label>(true).size(), 12u);
}

TEST_F(WidgetsTest, ASlotDrawsItemsAndEquipmentAndOpensTheDetail) {
    auto& slot = Make<ItemMono>(R"(<ItemSlot name="Slot"/>)");
    slot.InitWithEquipmentId(101101);
    EXPECT_EQ(TextOf("m_TextPhase"), "T1");
    EXPECT_FALSE(Shown("m_TextCount"));

    // Two showings with no frame between: the later one must win, whatever the earlier one had
    // begun to load.
    slot.Show(11001, 5);
    slot.Show(11001, 1999, {.IsAwardDone = true});
    driver.Wait(0.1f);
    // The amount is cut and not rounded: 1999 is 1.999 thousand, which rounding would turn into
    // 2.00K.
    EXPECT_EQ(TextOf("m_TextCount"), "1.99K");
    EXPECT_EQ(slot.m_ItemIconImg->ShownSprite(), "item_forge_stone");
    EXPECT_THAT(slot.m_ItemIconBgImg->ShownSprite(), testing::MatchesRegex("icon_pinzhi[1-7]"));
    EXPECT_TRUE(Shown("m_AwardDoneCover"));
    // The same slot showed equipment before, so the phase label of that use has to be hidden
    // again.
    EXPECT_FALSE(Shown("m_TextPhase"));
    driver.Tap("Slot");
    EXPECT_EQ(TextOf("m_QualityFontName"), "Forge Stone");
}

// The object is filled first with equipment and then with an id that matches neither table.
// Nothing of the first filling may remain, the selection included.
TEST_F(WidgetsTest, SlotDataStartsCleanWhenItIsCreatedAgain) {
    ItemMonoData data;
    data.Create({101101, 1, {}}).isSelected = true;
    data.Create({99, 1, {}});
    EXPECT_TRUE(data.EquipmentConfig.IsNone() && data.Config.IsNone());
    EXPECT_NE(data.PackageClass, EItemPackageClass::Equipment);
    EXPECT_FALSE(data.isSelected);
}

TEST_F(WidgetsTest, ATapOnAListedSlotRunsItsActionOnceAndTogglesIt) {
    auto& list = Make<CommonItemList>("<Items/>");
    int taps = 0;
    // Adds one only for a call that reports the slot as selected, so a tap that ran the action
    // twice with the same state would give 2.
    const SelectedAction count = [&](int, bool selected, CommonItem*) { taps += selected; };
    Creator::CreateItemList({{10001, 1}, {10002, 2}},
                            {.CustomAction = count, .SelectType = ItemMonoSelectType::Multiple}, &list);
    driver.Wait(0.1f);
    driver.Tap("2");
    EXPECT_EQ(taps, 1);
    EXPECT_TRUE(Shown("Selected"));
    driver.Tap("2");
    EXPECT_FALSE(Shown("Selected"));
    // With an action of its own a slot does not open the detail form, as the plain slot in the
    // earlier test does.
    EXPECT_FALSE(IsOpen(EUIFormId::UIItemDetailForm));
}

TEST_F(WidgetsTest, ACostSlotComparesOwnedWithNeeded) {
    auto& slot = Make<CommonCostItem>("<CostSlot/>");
    // Owning exactly the amount needed counts as enough. One more than that is short.
    slot.Show(10002, server::Player().jade);
    EXPECT_TRUE(Shown("HadEnough") && !Shown("HadShort"));
    slot.Show(10002, server::Player().jade + 1);
    EXPECT_TRUE(Shown("HadShort") && !Shown("HadEnough"));
}

// InitData already selects entry 0 and reports it, so the picks begin with a 0 that no tap caused,
// and the caption has its text before the list is ever shown.
TEST_F(WidgetsTest, ADropDownSelectsItsFirstEntryAndHidesAfterAChoice) {
    struct Entry : ISelectionItemData {
        explicit Entry(std::string text) : title(std::move(text)) {}
        bool GetIsLast() const override { return false; }
        std::string GetTitle() const override { return title; }
        std::string title;
    };
    auto& dropDown =
        Make<UISelection>(R"(<Node><Label name="Caption" at="top"/><DropDown m_btnText="Caption"/></Node>)");
    Ints picks;
    dropDown.InitData({std::make_shared<Entry>("All"), std::make_shared<Entry>("Rare")},
                      [&](int index, const auto&) { picks.push_back(index); });
    EXPECT_EQ(TextOf("Caption"), "All");

    dropDown.Show();
    driver.Step();
    driver.Tap("Rare");
    EXPECT_THAT(picks, ElementsAre(0, 1));
    EXPECT_FALSE(dropDown.IsShowing());
    dropDown.Show();
    // This point is outside the list. Such a tap only has to hide it.
    driver.Tap(base::Vec2(10, 10));
    EXPECT_FALSE(dropDown.IsShowing());
}

TEST_F(WidgetsTest, ARedDotFollowsItsKeys) {
    Build(R"(<Button><RedDot type="Mail" on="Mail"/></Button>)");
    // Setting the flag alone does not redraw the dot. It takes the event sent below for the widget
    // to read the flag again.
    server::Hall().RedDotManager().SetRedDot(server::ERedDotSingleType::Mail, true);
    EXPECT_FALSE(Shown("m_RedDotGo"));
    shell::DataUtil::SendEvent("mail");
    EXPECT_TRUE(Shown("m_RedDotGo"));
}

// The first button names a feature that is still closed, so a tap gives one toast and no form. The
// second names none and opens its form directly.
TEST_F(WidgetsTest, AFormButtonOpensItsFormOnlyOnceItsFeatureIsOpen) {
    Build(
        R"(<Row><FormButton form="UIHelpForm" feature="Alliance" icon="ui_gift"/><FormButton form="UIGetAwardForm" icon="ui_gift"/></Row>)");
    driver.Tap("CustomButton");
    EXPECT_EQ(Toasts().size(), 1u);
    EXPECT_FALSE(IsOpen(EUIFormId::UIHelpForm));
    driver.Tap("UIGetAwardForm");
    EXPECT_TRUE(IsOpen(EUIFormId::UIGetAwardForm));
}

TEST_F(WidgetsTest, StarsComeInTiersOfFive) {
    auto& stars = Make<UIStarComp>("<Stars/>");
    // Star n is in tier (n - 1) / 5 and shows (n - 1) % 5 + 1 images: 6 gives tier 1 with one
    // image, 40 gives tier 7 with five. 41 would begin tier 8, but stays at the full tier 7, and 0
    // shows nothing.
    for (const auto& [star, count, sprite] :
         {std::tuple(5, 5u, "star_0"), {6, 1u, "star_1"}, {40, 5u, "star_7"}, {41, 5u, "star_7"}, {0, 0u, ""}}) {
        stars.SetStar(star, "star_");
        driver.Wait(0.1f);
        // One widget takes all the values in turn, so going from five stars to one also shows that
        // the surplus images are no longer found.
        const auto images = stars.GetComponentsInChildren<engine::Image>();
        EXPECT_EQ(images.size(), count) << star;
        for (const engine::Image* image : images)
            EXPECT_EQ(image->ShownSprite(), sprite);
    }
}

TEST_F(WidgetsTest, AFrameAnimationEndsOnceOnItsLastFrame) {
    auto& animation =
        Make<UIFrameAnimation>(R"(<Icon class="UIFrameAnimation" m_SpriteFrames="star_0, star_1, star_2"/>)");
    int ends = 0;
    animation.Play([&] { ++ends; });
    driver.Wait(0.3f);
    EXPECT_EQ(animation.GetComponent<engine::Image>()->ShownSprite(), "star_1");
    // Long enough for a looping animation to come round again. It must rest on the last frame and
    // report its end once.
    driver.Wait(1);
    EXPECT_EQ(animation.GetComponent<engine::Image>()->ShownSprite(), "star_2");
    EXPECT_EQ(ends, 1);
}

// The children are drawn in order, so the overlay lies on top and the wall, once shown, lies
// between it and the button. The overlay hands a tap only to the next thing behind it, so the wall
// stops the second tap.
TEST_F(WidgetsTest, ATouchPassOverlayLetsATapThroughToWhatIsRightBehindIt) {
    auto& button = Make<UIButtonSuper>(
        R"(<Node><Button/><Image name="Wall" size="400" active="false"/><Shade class="UITouchPass"/></Node>)");
    int clicks = 0;
    button.onClick.Add([&] { ++clicks; });
    driver.Tap(engine::Screen::Size() / 2.0f);
    SetShown(button.GetNode()->Parent()->Find("Wall"), true);
    driver.Tap(engine::Screen::Size() / 2.0f);
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetsTest, SteppersWrapOrStopAtTheirEnds) {
    auto& stepper =
        Make<SubAddComp>(R"(<Row class="SubAddComp"><Button bind="mBtnLeft"/><Button bind="mBtnRight"/></Row>)");
    Ints heard;
    stepper.Init(3, 0, {});
    // The start of 7 is beyond the three values and becomes 2, which is reported at once. Right
    // then wraps from 2 to 0, and left from 0 back to 2. If the first Init had left its handlers
    // on the buttons, each tap would move two steps.
    stepper.Init(3, 7, [&](int index) { heard.push_back(index); });
    driver.Tap("mBtnRight");
    driver.Tap("mBtnLeft");
    EXPECT_THAT(heard, ElementsAre(2, 0, 2));

    heard.clear();
    const auto note = [&](int page) { heard.push_back(page); };
    DoubleSideSelect pager;
    pager.Init(5, 3).SetClickAction(note, note).Next();
    // Going back by more than there is stops at 0 instead of wrapping or turning negative.
    pager.Last(9);
    EXPECT_THAT(heard, ElementsAre(2, 0));
    // A pager with nothing in it does not count as being on its last page.
    EXPECT_FALSE(pager.Init(0, 0).IsLast());
    // Five indices in rows of three: the last row is simply shorter and is not padded.
    EXPECT_THAT(IndexByRowInGrid::GetIndexByRowInGrid(5, 3), ElementsAre(Ints{0, 1, 2}, Ints{3, 4}));
}

} // namespace

// What the every-form check finds of text drawn too small, over other text, broken inside a word, not in English,
// squeezed into many lines or touching a control beside it, and of controls that take presses in one place or tuck
// under a large panel, on a small stage of its own.
TEST_F(WidgetsTest, TheBlemishCheckFindsTextShrunkByItsParentTextOverTextAndSharedPresses) {
    struct Case {
        std::string_view xml;
        std::string_view found;
    };
    // The numbers of some cases: a font of 24 at a scale of 0.8 is 19.2 high. Two buttons 200 wide
    // with their centres 150 apart share 50. The text ends at 0 and the button beside it begins at
    // 2. The tab reaches to -175 while the panel begins at -200, so 25 of it are covered.
    for (const auto& [xml, found] : std::initializer_list<Case>{
             {R"(<Node scale="0.8"><Label text="Small" font="24" shrink="0" size="200 40"/></Node>)",
              "may be 19 px high"},
             {R"(<Node><Label text="Behind" size="300 50"/><Label text="In front" size="300 50" at="0 10"/></Node>)",
              "lies over"},
             {R"(<Node><Button text="One" size="200 90"/><Button text="Two" size="200 90" at="150 0"/></Node>)",
              "shares presses"},
             {R"(<Label text="Technology" font="30" shrink="30" wrap="true" size="80 140"/>)", "breaks Tech"},
             {R"(<Label text="Exit and Settle?？" size="400 50"/>)", "is not English: ?？"},
             {R"(<Node><Label text="Every day, for ever" align="right" size="240 40" at="-120 0"/>
                 <Button text="Claim" size="200 90" at="102 0"/></Node>)",
              "touches"},
             {R"(<Node><Button text="Tab" size="200 90" at="0 -220"/><Panel size="700 600" at="0 100"/></Node>)",
              "tucks under"},
             {R"(<Label text="Unlocked by Completing the Previous Difficulty" font="23" wrap="true" size="212 120"/>)",
              "is squeezed into 4 lines"},
         }) {
        SCOPED_TRACE(xml);
        engine::Node& stage = Build(xml);
        driver.Wait(0.1f);
        // Other findings beside the expected one are allowed here. The check looks at whatever is
        // on the screen, so each stage is switched off before the next one is built.
        EXPECT_THAT(drive::Blemishes(), testing::Contains(testing::HasSubstr(found)));
        stage.SetActive(false);
    }
    // Set apart, or with a panel between, neither is found.
    for (
        const std::string_view xml :
        {R"(<Node><Label text="Label" font="23" size="200 40"/><Label text="Other" size="200 40" at="0 120"/></Node>)",
         R"(<Node><Label text="Behind" size="300 50"/><Panel size="320 80"/><Label text="In front" size="300 50" at="0 10"/></Node>)",
         R"(<Node><Label text="Every day" align="right" size="240 40" at="-130 0"/><Button text="Claim" size="200 90" at="110 0"/></Node>)",
         R"(<Node><Button text="Tab" size="200 90" at="0 -260"/><Panel size="700 600" at="0 100"/></Node>)",
         R"(<Label text="Clear the easier difficulty first" font="23" wrap="true" size="212 120"/>)",
         // What a player typed stands as they wrote it.
         R"(<Label text="小竹？？" rich="false" size="300 50"/>)"}) {
        SCOPED_TRACE(xml);
        engine::Node& stage = Build(xml);
        driver.Wait(0.1f);
        // Stricter than above: these layouts must give no finding of any kind. The text now ends
        // 20 points before the button, and the tab 15 before the panel.
        EXPECT_THAT(drive::Blemishes(), testing::IsEmpty());
        stage.SetActive(false);
    }
}

// A caption that leaves a short last word alone, or that wraps where a text of the same kind shows it on one line, is
// found; a balanced wrap, a paragraph, a line break of the text's own and what a player typed are not.
TEST_F(WidgetsTest, TheBlemishCheckFindsAWordLeftAloneAndATextWrappedWhereItFitsElsewhere) {
    // Keeps only the two kinds of finding that this test is about, so that a remark on size or
    // overlap in these small layouts does not disturb it.
    const auto wrapping = [] {
        std::vector<std::string> found;
        for (std::string& blemish : drive::Blemishes())
            if (base::Contains(blemish, "alone on its last line") || base::Contains(blemish, "wraps where"))
                found.push_back(std::move(blemish));
        return found;
    };
    // Ten Chinese characters at size 22 need about 220, so a width of 200 takes nine and leaves
    // the last one alone. In the last case two labels share both name and text, and only the
    // narrow one wraps.
    for (const auto& [xml, found] : std::initializer_list<std::pair<std::string_view, std::string_view>>{
             {R"(<Label text="Laser   Legendary 1 Star" font="21" wrap="true" size="216 54"/>)", "leaves Star alone"},
             {R"(<Label text="公会科技研究所的首领" font="22" wrap="true" size="200 60"/>)", "leaves 领 alone"},
             {R"(<Node><Label name="Value" text="Combat Power" font="22" wrap="true" size="100 60" at="0 -100"/>
                       <Label name="Value" text="Combat Power" font="22" size="300 40" at="0 100"/></Node>)",
              "Value wraps where"},
         }) {
        SCOPED_TRACE(xml);
        engine::Node& stage = Build(xml);
        driver.Wait(0.1f);
        // Exactly one finding is expected, so a layout reported for both reasons, or twice for
        // one, fails.
        EXPECT_THAT(wrapping(), testing::ElementsAre(testing::HasSubstr(found)));
        stage.SetActive(false);
    }
    // Each differs from a fault in one respect. At a width of 120 the ten characters fall into two
    // lines of five, and the two labels with the same text now have different names, so they are
    // not of one kind. With rich set to false a text counts as typed by a player.
    for (
        const std::string_view xml : {
            R"(<Label text="Combat Power" font="22" wrap="true" size="100 60"/>)",
            R"(<Label text="Pouch of Diamonds" font="22" wrap="true" size="208 60"/>)",
            R"(<Label text="公会科技研究所的首领" font="22" wrap="true" size="120 90"/>)",
            R"(<Label text="Enter a gift code, or the invite code of a friend." font="28" wrap="true" size="568 80"/>)",
            R"(<Label text="Not ranked\nyet" font="22" wrap="true" size="216 60"/>)",
            R"(<Label text="Laser   Legendary 1 Star" font="21" wrap="true" rich="false" size="216 54"/>)",
            R"(<Node><Label name="Tab" text="Growth Fund" font="22" wrap="true" size="100 60" at="0 -100"/>
                      <Label name="Title" text="Growth Fund" font="22" size="300 40" at="0 100"/></Node>)",
        }) {
        SCOPED_TRACE(xml);
        engine::Node& stage = Build(xml);
        driver.Wait(0.1f);
        EXPECT_THAT(wrapping(), testing::IsEmpty());
        stage.SetActive(false);
    }
}
