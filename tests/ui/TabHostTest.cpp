/*
 * Checks the tab host in two ways: the order in which it drives its pages, and the fit of its tab
 * names. For the first, pages that exist only here are served by a replaced asset source and
 * append each call they get to one shared string, which the tests wait for, read and empty in one
 * go. That source may only be set once the host itself has been built from the real assets. For
 * the second, a host with tabs that name no page is filled with sets of names, and each tab's
 * place and text are measured on the screen.
 */
#include "base/Text.h"
#include "engine/asset/Assets.h"
#include "engine/layout/Prefab.h"
#include "engine/layout/Registry.h"
#include "engine/text/TextLayout.h"
#include "engine/widgets/Label.h"
#include "engine/window/Screen.h"
#include "tests/client/ScreenTest.h"
#include "ui/form/UIFixBaseForm.h"
#include "ui/list/CommonItemList.h"
#include "ui/tabs/PaymentTab.h"

namespace {

using namespace ui;

// A type of its own, so that base::Static finds this log and not some other shared string.
struct Calls : std::string {};

// A page that is also a form, and notes all that happens to it.
class NotingPage : public UIFixBaseForm, public IPaymentTabPrefab {
    // Each entry is the node's name, a colon, the call and a space, which is why the expected
    // strings end in a space.
    void Note(const std::string& call) { base::Static<Calls>() += GetNode()->Name() + ":" + call + " "; }

    void ContainerOnInit(const UIFormDataPtr&) override { Note("loaded"); }
    void SetCustomData(const UIFormDataPtr& data) override { Note(data->UserData.As<std::string>()); }
    void RefreshUI() override { Note("refresh"); }
    void OnInit(const base::Any& userData) override {
        UIFixBaseForm::OnInit(userData);
        Note("init");
    }
    void OnRegisterEvent() override {
        Note("open");
        // Runs at each opening. The refresh at the end of the first test opens the page a second
        // time with no close between, and the page must still hear an event once.
        Listen(7u, {this, [this] { Note("event"); }});
    }
    void OnUnRegisterEvent() override { Note("close"); }
};

// Serves two pages that the game does not have. What else the test needs is loaded by then.
struct Pages : engine::AssetSource {
    bool Has(const std::string& path) const override { return Read(path).has_value(); }
    std::optional<std::string> Read(const std::string& path) const override {
        // The node takes the page's name, so that its notes begin with A or B. Any other path
        // counts as absent.
        for (const std::string name : {"A", "B"})
            if (path == PaymentTab::GetPrefabPath(name)) return R"(<Node class="NotingPage" name=")" + name + R"("/>)";
        return std::nullopt;
    }
};

// The members below are initialised before the constructor's body runs, so the host is built while
// the game's own assets are still the source. The bar is looked up in the host and must stay
// declared after it.
struct TabHostTest : tests::ScreenTest {
    TabHostTest() {
        // The class must be known by name before a page's layout, which asks for NotingPage, is
        // built.
        engine::RegisterComponents<NotingPage>();
        host->ApplyItems({{.name = "First", .prefabName = "A", .customData = "a"},
                          {.name = "Second", .prefabName = "B", .customData = "b"}});
        engine::Assets::SetSource(std::make_shared<Pages>());
    }
    std::string TakeCalls() {
        // Gives loading time to finish. The exchange then leaves the log empty, so each
        // expectation sees only what happened since the last one.
        driver.Wait(0.2f);
        return std::exchange(base::Static<Calls>(), {});
    }

    PaymentTab* host = Build("<Node><TabHost/></Node>").GetComponentInChildren<PaymentTab>();
    CommonItemList& bar = *host->GetComponentInChildren<CommonItemList>();
};

TEST_F(TabHostTest, APageIsLoadedOnceAndGetsItsDataBeforeItsInit) {
    EXPECT_EQ(TakeCalls(), "A:loaded A:a A:refresh A:init A:open ");
    bar.Select(1);
    EXPECT_EQ(TakeCalls(), "A:close B:loaded B:b B:refresh B:init B:open ");
    bar.Select(1);
    EXPECT_EQ(TakeCalls(), "");
    // On its return page A is neither loaded nor initialised again, but it does get its data and a
    // refresh before it opens.
    host->OnSelect(0);
    EXPECT_EQ(TakeCalls(), "B:close A:a A:refresh A:open ");

    // Refreshing the page that is showing opens it again without closing it first.
    host->RefreshCurrentPrefabContainer();
    host->GetShowingPrefabComponent<NotingPage>()->SendEvent(7);
    EXPECT_EQ(TakeCalls(), "A:refresh A:open A:event ") << "opened twice, listening once";
}

TEST_F(TabHostTest, TheSelectedTabsPageIsShownWhicheverLoadsLast) {
    TakeCalls();
    bar.Select(1);
    // The first tab is chosen again before page B has loaded. B then leaves no note at all, not
    // even of loading, and A is closed and reopened.
    bar.Select(0);
    EXPECT_EQ(TakeCalls(), "A:close A:a A:refresh A:open ");
    EXPECT_TRUE(Shown("A") && !Shown("B"));
    bar.Select(1);
    TakeCalls();
    EXPECT_TRUE(Shown("B") && !Shown("A"));
}

// Every tab lies within the bar and shows its whole name, no word broken: at the name's smallest size or larger where
// the bar has room for that, and smaller where it has not. A Chinese name may break between any two characters.
struct TabBarTest : tests::ScreenTest {
    PaymentTab* host = Build("<Node><TabHost/></Node>").GetComponentInChildren<PaymentTab>();
    CommonItemList& bar = *host->GetComponentInChildren<CommonItemList>();
};

TEST_F(TabBarTest, EachTabLiesWithinTheBarAndShowsItsNameWhole) {
    struct Case {
        std::vector<std::string> names;
        bool room; // for every name at its smallest size
    };
    for (const auto& [names, room] : std::initializer_list<Case>{
             {{"Pneumonoultramicroscopicsilicovolcanoconiosissupercalifragilistic", "Shop"}, false},
             {{"Daily", "Weekly", "Monthly", "Deals", "Shop", "Club", "Boss", "Gear", "Skins", "Talents"}, false},
             {{"Counterrevolutionaries", "Incomprehensibilities", "Shop"}, true},
             {{"Electroencephalographically", "Counterrevolutionaries", "Shop"}, false},
             {{"Lobby", "Members", "Technology", "Boss", "Donate", "Shop"}, true},
             {{"Clearance", "Combat Power", "Weapon", "Technology", "Shop", "Donate"}, false},
             {{"Clearance", "Shop", "Club"}, true},
             {{"公会科技研究", "每日首领挑战", "排行榜奖励", "商店"}, true},
             {{"公会科技研究所的每日首领挑战", "商店"}, true},
             {{"公会科技研究所的每日首领挑战排行榜", "每日首领挑战", "排行榜奖励", "商店", "公会科技"}, true},
         }) {
        SCOPED_TRACE(base::Join(names, " / "));
        std::vector<PaymentTab::TabData> tabs;
        for (const std::string& name : names)
            tabs.push_back({.name = name});
        // One host takes all the cases in turn, so going from two tabs to ten and back to three is
        // tested as well. A tab left over from a longer case would upset the count below.
        host->ApplyItems(tabs);
        driver.Wait(0.2f);

        const base::Rect barRect = engine::Screen::RectOf(bar.GetNode());
        const auto items = bar.GetComponentsInChildren<PaymentTabBottomItem>();
        ASSERT_EQ(items.size(), names.size());
        for (PaymentTabBottomItem* tab : items) {
            engine::Label& label = *tab->TxtName;
            SCOPED_TRACE(label.Text());
            const base::Rect rect = engine::Screen::RectOf(tab->GetNode());
            // A tab squeezed to nothing would pass the two checks of the edges, so it needs a
            // width too.
            EXPECT_GE(rect.width, 1);
            EXPECT_GE(rect.x, barRect.x - 0.5f);
            EXPECT_LE(rect.Max().x, barRect.Max().x + 0.5f);
            EXPECT_FALSE(label.Overflows());
            // Text can avoid overflowing by breaking inside a word, so both are checked.
            EXPECT_THAT(label.WordBreaks(), testing::IsEmpty());
            // Without room there is no lower bound: the name may shrink as far as it must to stay
            // whole.
            if (room) EXPECT_GE(label.Layout().fontSize, tab->SmallestNameSize() - 0.01f);
        }
    }
}

} // namespace
