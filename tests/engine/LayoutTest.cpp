/*
 * Writes small layouts as text, parses and builds them, and checks the nodes, fields, handlers and
 * rectangles that come out, or the message of the refusal. Test components declare their controls,
 * properties and handlers through macros, and the fixture registers them so that layouts can use
 * them as tags. The checks run from filling and copying components, through faults and size
 * bounds, to updated content that gives way to the shipped copy, and end with placement and flows.
 * Faults are mostly provoked by a check alone, which needs no nodes to be built.
 */
#include "engine/asset/Assets.h"
#include "engine/layout/Registry.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "tests/engine/LayoutFixture.h"
#include "tests/support/Bombs.h"

namespace tests {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

// The gap makes the value of High, 7, differ from its place in the list, 1, so a reader that mixed
// the two up would fail.
VORLEK_ENUM(Tier, Low, High = 7);

// One entry of a list property. An `<Add to="tabs">` makes one, with its attributes matched to the
// fields listed below by name; what is left out keeps its default, as in the tab "Two".
struct Tab {
    std::string title;
    std::vector<Tier> tiers;
    base::Ref<Node> page;
    VORLEK_FIELDS(title, tiers, page)
};

class Sheet : public Component {
    VORLEK_COMPONENT(Sheet, Component);

public:
    // The first control is declared without a type and has to be a Label; the second states its
    // type. A layout that does not bind both is refused.
    VORLEK_CONTROLS(m_TxtM_Title, (Button, m_Btn_Ok));
    // Btn_OkEvent is tied to the button by its name alone, with no attribute in the layout. OnPick
    // is there for a layout to name, as the card's `click` does.
    VORLEK_CLICKS(Btn_OkEvent, OnPick);

    int clicks = 0;
    int picks = 0;
    // Taken down inside OnCreate, because only there can it be seen that controls and click
    // handlers were set before creation and not after.
    bool wasCompleteWhenCreated = false;

protected:
    void OnCreate() override { wasCompleteWhenCreated = m_TxtM_Title && m_Btn_Ok && !m_Btn_Ok->onClick.IsEmpty(); }
};

void Sheet::Btn_OkEvent() {
    ++clicks;
}

void Sheet::OnPick() {
    ++picks;
}

// Inherits the controls and clicks of Sheet and adds what a layout sets by attribute, so the tests
// cover both levels of the class at once.
class TabbedSheet : public Sheet {
    VORLEK_COMPONENT(TabbedSheet, Sheet);

public:
    void OnVolume(float value) { volume = value; }

    float volume = 0;
    Tier tier = Tier::Low;
    std::vector<Tab> tabs;
    std::vector<base::Ref<Image>> stars;
    base::Ref<Node> elsewhere;
    // Holds a template and not a node: the layout's card is kept here unbuilt until someone
    // instantiates it.
    PrefabPtr row;
    VORLEK_PROPERTIES(tier, tabs, stars, elsewhere, row);
    VORLEK_HANDLERS(OnVolume);
};

// Adds nothing; it differs from Button by type alone, which is enough to tell that a substitution
// took place.
class LoudButton : public Button {};

// In a raw string `\n` is a backslash and a letter, which the layout reader turns into a line
// break. A node with a `bind` and no name is called after the member without its "m_", so m_Btn_Ok
// is found as "Btn_Ok".
constexpr std::string_view kSheet = R"(
<Node>
  <Node name="Outside"/>
  <TabbedSheet tier="high" elsewhere="Outside">
    <Add to="tabs" title="One" tiers="High, Low" page="Page"/>
    <Add to="tabs" title="Two"/>
    <Node name="Page"><Icon name="A" bind="stars"/><Icon name="B" bind="stars"/></Node>
    <Label bind="m_TxtM_Title" text="two\nlines {0}" font="40"/>
    <Button bind="m_Btn_Ok" text="OK" at="top"/>
    <Slider name="Volume" change="OnVolume"/>
    <Card template="row" size="100" at="bottom" click="OnPick"/>
  </TabbedSheet>
</Node>)";

class LayoutTest : public LayoutFixture {
protected:
    // Has to happen before anything is parsed, or the tags Sheet and TabbedSheet would be unknown.
    LayoutTest() { RegisterComponents<Sheet, TabbedSheet>(); }

    // Checks without building. Gives "none" when the layout is accepted, which matches none of the
    // expected messages, so a missed fault shows as a failure.
    std::string FaultsOf(std::string_view xml) {
        try {
            Prefab::Parse(xml, "test.xml", library)->Check();
        } catch (const LayoutError& error) {
            return error.what();
        }
        return "none";
    }
};

TEST_F(LayoutTest, FillsFieldsAndWiresHandlersBeforeCreation) {
    Build(kSheet);
    auto& sheet = Get<TabbedSheet>("TabbedSheet");
    EXPECT_TRUE(sheet.wasCompleteWhenCreated);
    EXPECT_EQ(sheet.m_TxtM_Title->Text(), "two\nlines {0}");
    // The layout says "high" in lower case.
    EXPECT_EQ(sheet.tier, Tier::High);
    ASSERT_EQ(sheet.tabs.size(), 2u);
    EXPECT_THAT(sheet.tabs[0].tiers, ElementsAre(Tier::High, Tier::Low));
    EXPECT_EQ(sheet.tabs[0].page.Get(), Find("Page"));
    // Two nodes bound to the same list are both added, in the order of the layout.
    EXPECT_THAT(sheet.stars, ElementsAre(&Get<Image>("A"), &Get<Image>("B")));
    EXPECT_THAT(ControlsOf(sheet), ElementsAre(sheet.m_TxtM_Title.Get(), sheet.m_Btn_Ok.Get()));
    EXPECT_EQ(FindBoundNode(*root, "m_Btn_Ok"), Find("Btn_Ok"));

    Tap(Find("Btn_Ok"));
    Get<Slider>("Volume").SetValue(0.25f);
    EXPECT_EQ(root->FindDescendant("Image"), Find("Volume")->Child(0)) << "the row template is not built";
    // Built later and apart from its layout, the card still finds OnPick, on the sheet it is put
    // under.
    Tap(Instantiate(sheet.row, sheet.GetNode()));
    EXPECT_EQ(sheet.clicks, 1);
    EXPECT_EQ(sheet.picks, 1);
    EXPECT_EQ(sheet.volume, 0.25f);
    // A handler that the layout wired can be taken off by naming the object and method, the same
    // as one added in code.
    EXPECT_TRUE(sheet.m_Btn_Ok->onClick.Remove({&sheet, &Sheet::Btn_OkEvent}));
}

TEST_F(LayoutTest, ACopyRemapsInnerReferencesAndKeepsOuterOnes) {
    Build(kSheet);
    auto& original = Get<TabbedSheet>("TabbedSheet");
    // Changed before the copy is made, to show that a copy takes the present state and not the
    // layout's text.
    original.m_TxtM_Title->SetText("changed");
    TabbedSheet& copy = *Instantiate(&original, root);
    const Node& node = *copy.GetNode();

    EXPECT_TRUE(copy.wasCompleteWhenCreated);
    // Looked up under the copy's own node, so a reference that still led into the original would
    // fail.
    EXPECT_EQ(copy.m_TxtM_Title->GetNode(), node.Find("TxtM_Title"));
    EXPECT_EQ(copy.m_TxtM_Title->Text(), "changed");
    EXPECT_EQ(copy.m_TxtM_Title->style.size, 40);
    EXPECT_EQ(copy.tabs[0].page.Get(), node.Find("Page"));
    EXPECT_EQ(copy.stars[1]->GetNode(), node.Find("Page/B"));
    // Lies outside the copied branch, so the copy shares it with the original.
    EXPECT_EQ(copy.elsewhere.Get(), Find("Outside"));
    EXPECT_EQ(RectOf(node.Find("Btn_Ok")), RectOf("Btn_Ok"));

    // The copy lies exactly over the original, so the counts show that its button calls its own
    // sheet and leaves the original at 0.
    Tap(node.Find("Btn_Ok"));
    node.Find("Volume")->GetComponent<Slider>()->SetValue(1);
    EXPECT_EQ(std::pair(copy.clicks, copy.volume), std::pair(1, 1.0f));
    EXPECT_EQ(std::pair(original.clicks, original.volume), std::pair(0, 0.0f));
}

TEST_F(LayoutTest, NestedClassesEachGetTheirOwnControls) {
    // Done before the build, so that the tag Button makes a LoudButton.
    SubstituteComponent<Button, LoudButton>();
    library.AddFile("layouts/pieces/Inner.xml",
                    R"(<Sheet class="Button"><Label bind="m_TxtM_Title" text="inner"/><Hit bind="m_Btn_Ok"/></Sheet>)");
    // The included root is at once a Sheet and, by its `class`, a Button. The outer sheet binds
    // that root as its own m_Btn_Ok, while the Hit inside belongs to the inner sheet under the
    // same member name.
    Build(R"(<Sheet>
               <Style name="big" font="60"/>
               <Include src="Inner" name="Inner" bind="m_Btn_Ok"><Set node="TxtM_Title" style="big"/></Include>
               <Panel><Label bind="m_TxtM_Title" name="Outer"/></Panel>
             </Sheet>)");
    const auto& outer = *root->GetComponent<Sheet>();
    const auto& inner = Get<Sheet>("Inner");
    EXPECT_EQ(outer.m_Btn_Ok.Get(), &Get<LoudButton>("Inner"));
    EXPECT_EQ(inner.m_Btn_Ok->GetNode(), Find("Btn_Ok"));
    // The style is defined in the outer layout and reaches into the included one through `Set`.
    EXPECT_EQ(inner.m_TxtM_Title->style.size, 60);
    EXPECT_GT(inner.m_TxtM_Title->style.outline, 0);
    EXPECT_EQ(outer.m_TxtM_Title->style.outline, 0) << "labels are plain on cream";
}

TEST_F(LayoutTest, FaultsNameTheirFileAndLine) {
    library.AddFile("layouts/Broken.xml", "<Node>\n\n<Label font='big'/></Node>");
    library.AddFile("layouts/Loop.xml", "<Include src='Loop'/>");
    // Each message begins with the file and line at fault. In the last case the fault lies in the
    // card of a list, so templates are checked too although they are not built at once.
    const std::pair<const char*, const char*> cases[] = {
        {"<Node>\n<Row>\n</Node>", "test.xml:3: "},
        {"<Node>\n<Nonsense/></Node>", "test.xml:2: 'Nonsense' is no tag"},
        {"<Node>\n<Button colour='red'/></Node>", "test.xml:2: colour: "},
        {"<Node>\n<Label style='huge'/></Node>", "test.xml:2: the style 'huge' is unknown"},
        {"<Node fill='1 2 3'/>", "test.xml:1: fill: "},
        {"<Node><Include src='Broken'/></Node>", "layouts/Broken.xml:3: font: 'big' is not a number"},
        {"<Node>\n<Include src='Absent'/></Node>", "test.xml:2: there is no file 'Absent'"},
        {"<Include src='Loop'/>", "contains itself"},
        {"<Button>\n<Set node='Absent'/></Button>", "test.xml:2: there is no node 'Absent'"},
        {"<Sheet><Hit bind='m_Btn_Ok'/></Sheet>", "test.xml:1: Sheet lacks its control m_TxtM_Title"},
        {"<Sheet>\n<Icon bind='m_TxtM_Title'/></Sheet>", "test.xml:2: m_TxtM_Title: the node has no Label"},
        {"<Sheet>\n<Button bindText='m_TxtM_Tilte'/></Sheet>", "test.xml:2: m_TxtM_Tilte: "},
        {"<Node>\n<Button click='Absent'/></Node>", "test.xml:2: event: no class here or above has the handler"},
        {"<List>\n<Card>\n<Label wrap='yes'/></Card></List>", "test.xml:3: wrap: "},
    };
    for (const auto& [xml, fault] : cases)
        EXPECT_THAT(FaultsOf(xml), HasSubstr(fault)) << xml;

    // Expanding lets the bad font through. The packed text is then read with no library, yet its
    // fault still names the file and line it was written on.
    const std::string packed = library.Expand("<Node>\n<Include src='Broken'/></Node>", "test.xml").Print();
    EXPECT_THAT([&] { Prefab::Parse(packed, "packed")->Instantiate(Ui()); },
                testing::ThrowsMessage<LayoutError>(HasSubstr("layouts/Broken.xml:3")));
    // The failed build above must leave no half-made nodes behind.
    EXPECT_EQ(Ui()->ChildCount(), 0);
}

// Elements side by side under one root.
std::string SideBySide(int count) {
    std::string xml = "<Node>";
    // Starts at 1 because the root counts too: 3 gives a root and two children.
    for (int node = 1; node < count; ++node)
        xml += "<Node/>";
    return xml + "</Node>";
}

// A few lines of defined tags, each ten of the one before: 1 + 10 + 100 + 1000 elements.
constexpr std::string_view kTenfold = R"(<Node>
  <Define tag="A"><Node/></Define>
  <Define tag="B"><Node><A/><A/><A/><A/><A/><A/><A/><A/><A/><A/></Node></Define>
  <Define tag="C"><Node><B/><B/><B/><B/><B/><B/><B/><B/><B/><B/></Node></Define>
  <C/><C/><C/><C/><C/><C/><C/><C/><C/><C/>
</Node>)";

// A packed layout is read within its bounds as the client loads it, and a written one as the packer expands it, and
// neither recurses past them: 20,000 deep ended the program before it reached any check.
TEST_F(LayoutTest, ALayoutPastItsBoundsIsRefusedByNameBeforeAnythingIsBuilt) {
    // The text is the bound itself plus the markup around it: 262144 + 7 for the comment's marks +
    // 14 for the Node tags with their line break = 262165. It holds one element, so only the size
    // can refuse it.
    const std::string comment = "<!--" + std::string(LayoutElement::kMaxBytes, 'x') + "-->";
    const std::pair<std::string, const char*> cases[] = {
        {tests::NestedElements(LayoutElement::kMaxDepth), nullptr},
        {tests::NestedElements(LayoutElement::kMaxDepth + 1), "test.xml:1: elements nested deeper than the 64 levels"},
        {tests::NestedElements(20'000), "test.xml:1: elements nested deeper than the 64 levels"},
        {SideBySide(LayoutElement::kMaxElements), nullptr},
        {SideBySide(LayoutElement::kMaxElements + 1), "test.xml:1: more than the 1000 elements"},
        {"<Node>\n" + comment + "</Node>", "test.xml:1: 262165 bytes, more than the 262144"},
        {std::string(kTenfold), "test.xml:5: expands to more than the 1000 elements"},
    };
    for (const auto& [xml, fault] : cases) {
        // A layout to be refused cannot be expanded first, as that would throw here, so the reader
        // without a library gets it as written.
        const std::string packed = fault ? "" : library.Expand(xml, "test.xml").Print();
        for (const auto& read : std::initializer_list<std::function<void()>>{
                 [&] { Prefab::Parse(fault ? xml : packed, "test.xml")->Check(); },
                 [&] { Prefab::Parse(xml, "test.xml", library)->Check(); }}) {
            if (fault)
                EXPECT_THAT(read, testing::ThrowsMessage<LayoutError>(HasSubstr(fault))) << xml.substr(0, 80);
            else
                EXPECT_NO_THROW(read()) << xml.substr(0, 80);
        }
    }
}

// An asset source in memory, from path to text, that plays both the update and the shipped copy.
struct Files : AssetSource {
    explicit Files(std::map<std::string, std::string> files) : files(std::move(files)) {}
    std::map<std::string, std::string> files;
    bool Has(const std::string& path) const override { return files.contains(path); }
    std::optional<std::string> Read(const std::string& path) const override {
        return Has(path) ? std::optional(files.at(path)) : std::nullopt;
    }
};

// Content that an older build installed may hold a layout that this one refuses: the copy that came with the game
// takes its place, logged once, and with no such copy the refusal comes through; whoever installed it is told of both.
TEST_F(LayoutTest, ARefusedLayoutOfAnUpdateGivesWayToTheOneThatShipped) {
    const std::string login = "UI/UILoginForm.prefab", other = "UI/Other.prefab";
    const auto updated = std::make_shared<Files>(std::map<std::string, std::string>{
        {login, tests::NestedElements(20'000)}, {other, tests::NestedElements(LayoutElement::kMaxDepth + 1)}});
    // The first source is preferred, and the second serves only when the first one's copy is
    // refused.
    Assets::SetSource(updated,
                      std::make_shared<Files>(std::map<std::string, std::string>{{login, "<Node name='Shipped'/>"}}));
    std::vector<std::string> told;
    Assets::OnReplaced([&](const std::string& path, const std::string&) { told.push_back(path); });

    // Loads twice to show that the replacement is served each time while the log names it once.
    for (int time = 0; time < 2; ++time) {
        const PrefabPtr prefab = Assets::Load<Prefab>(login);
        ASSERT_NE(prefab, nullptr);
        EXPECT_EQ(prefab->Name(), "Shipped");
        Assets::UnloadUnused();
    }
    EXPECT_EQ(std::ranges::count_if(logLines, [&](const std::string& line) { return line.find(login) != line.npos; }),
              1);
    EXPECT_THAT([&] { Assets::Load(other); },
                testing::ThrowsMessage<LayoutError>(HasSubstr("UI/Other.prefab:1: elements nested deeper")));
    // Refused again on a second try, but not told again, as the list below shows.
    EXPECT_THROW(Assets::Load(other), LayoutError);
    // Each is told once, the one with no copy to serve as well.
    EXPECT_THAT(told, testing::ElementsAre(login, other));
    // The callback refers to the local `told`, so it is taken off before that goes.
    Assets::OnReplaced({});
}

// The names that layouts find their sprites and animations by come of the same table as the game's, and so give way
// as it does: a table that does not read, or that is past its bound and is not parsed, is no fault of the layout.
TEST_F(LayoutTest, ATableOfNamesOfAnUpdateThatDoesNotReadGivesWayToTheOneThatShipped) {
    const auto table = [](const std::string& path) { return R"({"Atlas": {"coin": {"ResPath": ")" + path + R"("}}})"; };
    // The second table would read well by itself: the spaces after it only push it past its bound.
    // The third has no shipped copy, and the sprite's path is then empty, without an exception.
    const std::pair<std::string, std::optional<std::string>> cases[] = {
        {R"({"Atlas": )", table("shipped.png")},
        {table("updated.png") + std::string(kNameTableMostBytes, ' '), table("shipped.png")},
        {R"({"Atlas": )", std::nullopt},
    };
    std::vector<std::string> told;
    Assets::OnReplaced([&](const std::string& path, const std::string&) { told.push_back(path); });
    for (const auto& [updated, shipped] : cases) {
        std::map<std::string, std::string> copy;
        // Leaves the path out altogether when nothing shipped, so the fallback has no such file
        // instead of an empty one.
        if (shipped) copy[kNameTablePath] = *shipped;
        Assets::SetSource(std::make_shared<Files>(std::map<std::string, std::string>{{kNameTablePath, updated}}),
                          std::make_shared<Files>(copy));
        EXPECT_EQ(Assets::PathOfSprite("coin"), shipped ? "shipped.png" : "") << updated.substr(0, 30);
    }
    // Three refusals of the same path in a row are told once.
    EXPECT_THAT(told, testing::ElementsAre(kNameTablePath));
    Assets::OnReplaced({});
}

TEST_F(LayoutTest, PlacesNodes) {
    AddSprite("picture", 0xFFFFFFFF, 30, 20);
    // On a screen of 750 by 1334, in pixels from the top left. `fill` takes left, top, right and
    // bottom margins: '10 20 30 40' leaves 710 by 1274. A star in it frees that edge, so with
    // h='80' the top is 1334 - 40 - 80 = 1214. Anchors up to 0.4 span 300, less 10 on each side is
    // 280. With no size given, an image is as large as its sprite.
    const std::pair<const char*, std::vector<int>> cases[] = {
        {"<Node/>", {0, 0, 750, 1334}},
        {"<Node size='100 50'/>", {325, 642, 100, 50}},
        {"<Node size='100' at='top-right -10 -20'/>", {640, 20, 100, 100}},
        {"<Node fill='10 20 30 40'/>", {10, 20, 710, 1274}},
        {"<Node fill='10 * 30 40' h='80'/>", {10, 1214, 710, 80}},
        {"<Node size='* 10' at='top'/>", {0, 0, 750, 10}},
        {"<Node anchors='0 0 0.4 1' fill='10'/>", {10, 10, 280, 1314}},
        {"<Image sprite='picture' at='bottom-left'/>", {0, 1314, 30, 20}},
        {"<Shade size='100'/>", {325, 617, 100, 100}},
    };
    for (const auto& [xml, rect] : cases)
        EXPECT_EQ(RectOf(Build(xml)), rect) << xml;
}

TEST_F(LayoutTest, FlowsShareRoomAndFitTheirChildren) {
    Build(R"(<Column at="top-left" w="400" pad="10" gap="5">
               <Row name="Row" w="*" gap="10">
                 <Node name="A" size="60 40"/><Node name="B" size="* 20"/><Node name="C" size="2* *"/>
                 <Node name="Badge" size="8" at="top-right"/>
               </Row>
               <Grid name="Grid" cell="100 30" gap="20 2"><Node/><Node/><Node/><Node name="Fourth"/></Grid>
             </Column>)");
    // The column's 400 less its padding is 380. A and two gaps take 80 of that, and the remaining
    // 300 is shared 1 to 2: B gets 100 and C 200. B is centred in the row's height of 40, hence y
    // 20.
    EXPECT_THAT(RectOf("B"), ElementsAre(80, 20, 100, 20));
    EXPECT_THAT(RectOf("C"), ElementsAre(190, 10, 200, 40));
    // Placed by `at`, so it takes no room in the row and sits in its corner: 390 - 8 = 382.
    EXPECT_THAT(RectOf("Badge"), ElementsAre(382, 10, 8, 8));
    // Three cells with their gaps take 340 of the 380, and a fourth would not fit, so it wraps.
    // The rows are centred, 20 in from the padding, and the second begins at 55 + 30 + 2 = 87.
    EXPECT_THAT(RectOf("Fourth"), ElementsAre(30, 87, 100, 30));
    EXPECT_THAT(RectOf(root), ElementsAre(0, 0, 400, 127));

    // A child that something has moved is left there until the flow itself changes.
    Find("Grid")->SetAnchoredPosition({0, 0});
    Step();
    EXPECT_NE(RectOf("Grid")[0], 10);
    // Hiding the row changes the flow, so the rebuild puts the grid back in its place. The row's
    // gap goes with it: 10 + 62 + 10 = 82.
    Find("Row")->SetActive(false);
    RebuildLayout(root);
    EXPECT_EQ(RectOf("Grid")[0], 10);
    EXPECT_THAT(RectOf(root), ElementsAre(0, 0, 400, 82));
}

TEST_F(LayoutTest, TextStaysInsideItsFlowAndADialogGrowsWithIt) {
    Build(
        R"(<Dialog><Text name="Body" text="Short"/><Button name="Ok" icon="any" text="A rather long caption"/></Dialog>)");
    // "Text" is the caption inside the button, which must not run past the button's right edge
    // however long it is. The icon beside it keeps its width of 50.
    EXPECT_LE(RectOf("Text")[0] + RectOf("Text")[2], RectOf("Ok")[0] + RectOf("Ok")[2]);
    EXPECT_EQ(RectOf("Icon")[2], 50);

    // Both heights are taken while the text is one line, to be compared once it has wrapped.
    const int shortHeight = RectOf(root)[3];
    const int lineHeight = RectOf("Body")[3];
    Get<Label>("Body").SetText(
        "Long enough to need more than the one line that a dialog of this width can offer to it");
    Step();
    // More than one and a half lines means that it has wrapped. The dialog must then grow by
    // exactly as much as the text did, with nothing lost or added around it.
    EXPECT_GT(RectOf("Body")[3], lineHeight * 3 / 2);
    EXPECT_EQ(RectOf(root)[3] - shortHeight, RectOf("Body")[3] - lineHeight);
}

} // namespace
} // namespace tests
