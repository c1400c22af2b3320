// Every counter of the top bar and every figure of what the player holds on the growth screens follows a reply that
// changes the amount, at once, whichever block of the state keeps it.
#include "config/Enums.h"
#include "config/content/HeroTables.h"
#include "config/content/ItemTables.h"
#include "config/loading/GameTables.h"
#include "playerdata/growth/EquipmentServerData.h"
#include "screens/character/Display.h"
#include "screens/character/elf/UIElfForm.h"
#include "screens/character/elf/WeaponData.h"
#include "screens/character/elf/WeaponWidgets.h"
#include "screens/character/equipment/ForgePages.h"
#include "screens/character/heroes/HeroWidgets.h"
#include "screens/character/skins/UIElfSkinForm.h"
#include "screens/character/skins/UIElfSkinUpStar.h"
#include "screens/character/talents/TalentContainer.h"
#include "screens/character/talents/UITalentForm.h"
#include "server/records/ItemRecords.h"
#include "server/routing/ItemServerData.h"
#include "server/routing/MainSceneData.h"
#include "shell/util/Util.h"
#include "tests/client/ScreenTest.h"
#include "ui/item/Creator.h"

namespace {

using base::Json;
using enum ui::EUIFormId;
using AmountFiguresTest = tests::ScreenTest;

// Plays a server reply into the hall's dispatcher, which changes the player's state and tells
// those who follow it. Followers are called before this returns, as the redraw counts further down
// show without any step. What a screen draws is read only after a driver.Step().
void Reply(std::string_view block) {
    server::Hall().Dispatcher(base::ParseJson(block), true, "test");
}

// Asks the one lookup that answers for currencies and stacks alike, so a case can name gold as
// 10001 and a stack as 11016 without knowing which block keeps the amount.
int Held(int itemId) {
    return server::Block<server::ItemServerData>().GetItemAmountById(itemId);
}

// Each case sets an amount, opens the bar, checks that the counter already agrees with the state,
// and only then sends the change. The bar stays open over the change, so the counter has to follow
// it and not merely be right on opening.
TEST_F(AmountFiguresTest, EveryKindOfTopBarCounterFollowsEachChange) {
    struct Case {
        const char* kind;
        ui::EUIFormId rule; // whose counters the bar shows
        int itemId;
        int place; // among the counters
        const char* before;
        const char* change;
        // The amount held after both replies, not the difference. "main_to" sets while "main"
        // adds, so 100 and then 23 give 123; "cost" and "item_cost" take away, so 50 less 20 gives
        // 30 and 15 less 4 gives 11.
        int expected;
    };
    // All cases play on one player, and what a case leaves stays for the next. The record that
    // turns into item 11018 therefore comes after the case that expects none of 11018 to be left.
    const Case cases[] = {
        {"gold, set", UIMainBattleForm, 10001, 0, R"({"main_to":{"money":100}})", R"({"main_to":{"money":4321}})",
         4321},
        {"gold, added", UIMainBattleForm, 10001, 0, R"({"main_to":{"money":100}})", R"({"main":{"money":23}})", 123},
        {"diamonds, spent", UIMainBattleForm, 10002, 1, R"({"main_to":{"jade":50}})", R"({"cost":{"jade":20}})", 30},
        {"diamonds, spent as an item", UIMainBattleForm, 10002, 1, R"({"main_to":{"jade":50}})",
         R"({"item_cost":{"10002":8}})", 42},
        {"talent books, spent as an item", UIBigSwordForm, 10005, 1, R"({"main_to":{"talent_point":15}})",
         R"({"item_cost":{"10005":4}})", 11},
        {"talent books, set", UIBigSwordForm, 10005, 1, R"({"main_to":{"talent_point":15}})",
         R"({"main_to":{"talent_point":2}})", 2},
        {"a stack, added to", UIBigSwordForm, 11016, 0, R"({"new_award":[{"id":900,"item_id":11016,"amount":5}]})",
         R"({"award":{"11016":2}})", 7},
        {"a stack, spent", UIStoreForm, 11018, 1, R"({"new_award":[{"id":901,"item_id":11018,"amount":5}]})",
         R"({"item_cost":{"11018":5}})", 0},
        {"a stack that becomes another item", UIStoreForm, 11019, 2,
         R"({"new_award":[{"id":902,"item_id":11019,"amount":3}]})",
         R"({"item":{"902":{"id":902,"item_id":11018,"amount":3}}})", 0},
        {"club contribution", UIAllianceForm, 10008, 3, R"({"alliance_params":{"contribution":1}})",
         R"({"alliance_params":{"contribution":40,"spell":3}})", 40},
        {"club spell", UIAllianceForm, 10009, 2, R"({"alliance_params":{"spell":1}})",
         R"({"alliance_params":{"contribution":40,"spell":3}})", 3},
    };
    for (const Case& c : cases) {
        Reply(c.before);
        Open(UITopBarForm, c.rule);
        const std::string counter = fmt::format("Counter#{}", c.place);
        // A failed ASSERT returns from the test body, so a wrong place or a bar that opens wrong
        // ends the whole table here instead of being reported as a change that was not followed.
        ASSERT_EQ(TextOf(counter), shell::Util::FormatInt(Held(c.itemId))) << c.kind;
        Reply(c.change);
        // A single step is all that the counter gets; one that catches up later fails.
        driver.Step();
        // The state is checked apart from the text, so a failure tells whether the reply was
        // misread or the counter was not redrawn.
        EXPECT_EQ(Held(c.itemId), c.expected) << c.kind;
        EXPECT_EQ(TextOf(counter), shell::Util::FormatInt(c.expected)) << c.kind;
        CloseAllForms();
    }
}

// This counter shows more than the amount, so it cannot share the table above, which compares the
// whole text. The slash in the match keeps 30 from passing for 3. The second reply carries
// "energy" at its top level instead of inside "main_to".
TEST_F(AmountFiguresTest, StaminaFollowsItsOwnKey) {
    Reply(R"({"main_to":{"energy":3}})");
    Open(UITopBarForm, UIMainBattleForm);
    EXPECT_THAT(TextOf("Counter#2"), testing::StartsWith("3/"));
    Reply(R"({"energy":7})");
    driver.Step();
    EXPECT_THAT(TextOf("Counter#2"), testing::StartsWith("7/"));
}

TEST_F(AmountFiguresTest, AFigureRedrawsOnceAChangeThoughItFollowsAnItemTwice) {
    ui::Subscriptions amounts;
    int redraws = 0;
    // Gold stands in the list twice and must still cause one redraw for one change, and the 0
    // among the ids must add none. No step is needed here, as the callback runs within the reply.
    screens::FollowAmounts(amounts, {10001, 0, 11006, 10001}, [&redraws] { ++redraws; });
    Reply(R"({"main_to":{"money":777}})");
    EXPECT_EQ(redraws, 1);
    // A stack's amount is kept apart from the currencies, yet the same call follows both.
    Reply(R"({"new_award":[{"id":912,"item_id":11006,"amount":1}]})");
    EXPECT_EQ(redraws, 2);
    // Gold really changes once more after this, from 777 to 778, so a count that stays at 2 shows
    // that the callback is gone.
    amounts.Clear();
    Reply(R"({"main_to":{"money":778}})");
    EXPECT_EQ(redraws, 2);
}

// The figure must be what the screen shows when it is opened afresh after the change, and the change must show.
TEST_F(AmountFiguresTest, EveryHeldFigureOfTheGrowthScreensFollowsEachChange) {
    struct Case {
        const char* figure;
        const char* before;
        // Runs twice in each case, before the change and again after it, so it has to build
        // whatever it hands to the form anew and do any taps that lead to the figure.
        std::function<void()> open;
        const char* query;
        const char* change;
    };
    const auto weapon = [this] { Open(UIElfWeaponInfoForm, ui::Creator::Create<screens::WeaponData>(1)); };
    const auto hero = [this] { Open(UIHeroForm, &config::Tb().TbHero->Get(1)); };
    // The item handed over says 2 on both openings, while the award brings the held amount to 5. A
    // form that read its count from this item would not change, and would fail the last check of
    // the loop.
    const auto gem = [this] {
        Open(UIGemDetailForm, std::make_shared<server::Item>(server::Item{.amount = 2, .item_id = 20105}));
    };
    // Puts on the one piece that the forge pages work on, and does so at each opening, so that
    // both openings start from the same piece.
    const auto forge = [this] {
        server::Block<playerdata::EquipmentServerData>().equipment(
            Json::parse(R"([{"id":7, "equipment_class":1, "equipment_id":101104, "params":{"lines":[{"life":20}]}}])"));
        Open(UIEquipmentMadeForm);
    };
    // Nothing resets the player between cases. Those that begin with "{}" rely on no earlier case
    // having awarded their material, so each has an item id of its own; a new case should keep to
    // that.
    const Case cases[] = {
        {"a weapon's copies", R"({"weapon":[{"weapon_id":1,"level":1,"amount":1}]})", weapon, "m_WeaponBreakCount",
         R"({"weapon":[{"weapon_id":1,"level":1,"amount":5}]})"},
        {"the gold a weapon's level takes", R"({"weapon":[{"weapon_id":1,"level":1,"amount":1}]})", weapon,
         "m_WeapConstItem", R"({"main_to":{"money":90000}})"},
        {"the copies on the weapon's tile", R"({"weapon":[{"weapon_id":1,"level":1,"amount":1}]})",
         [this] { Open(UIElfForm); }, "m_WeaponBreakCount", R"({"weapon":[{"weapon_id":1,"level":1,"amount":3}]})"},
        {"the material a hero's level takes", R"({"hero":[{"hero_id":1,"level":1,"amount":1}]})", hero,
         "m_HeroCostItem", R"({"new_award":[{"id":904,"item_id":11005,"amount":9}]})"},
        {"a gem's count", R"({"new_award":[{"id":903,"item_id":20105,"amount":2}]})", gem, "m_TxtM_Count",
         R"({"award":{"20105":3}})"},
        {"the material a gem's recut takes", "{}", [this] { Open(UIGemRebuildForm, &config::Tb().TbItem->Get(20105)); },
         "m_TxtM_ResourceAmount", R"({"new_award":[{"id":905,"item_id":11004,"amount":7}]})"},
        {"the gold a strengthening takes", R"({"main_to":{"money":10}})", forge, "m_Text_Require1",
         R"({"main_to":{"money":777}})"},
        {"the material a quality upgrade takes", "{}", [&] { forge(), Play("tap \"Quality Upgrade\""); },
         "RequireGo/Text_Require1", R"({"new_award":[{"id":906,"item_id":11002,"amount":4}]})"},
        {"the material a refinement takes", "{}", [&] { forge(), Play("tap Refinement"); },
         "RebuildBtnContainer/Image/Text_Require1", R"({"new_award":[{"id":907,"item_id":11003,"amount":6}]})"},
        {"a hero's own shards", R"({"hero":[{"hero_id":1,"level":1,"amount":1}]})", hero, "m_CostCount",
         R"({"hero":[{"hero_id":1,"level":1,"amount":4}]})"},
        {"the material that activates a skin", "{}",
         [this] { Open(UIElfSkinForm, config::EAvatarType::spirit_skin), Play("tap Skin#1"); }, "m_TxtM_hadShort",
         R"({"new_award":[{"id":908,"item_id":11015,"amount":3}]})"},
    };
    for (const Case& c : cases) {
        Reply(c.before);
        c.open();
        const std::string before = TextOf(c.query);
        Reply(c.change);
        driver.Step();
        // Read while the first form is still open, since the next lines close it and open another
        // that draws its figure from scratch.
        const std::string followed = TextOf(c.query);
        CloseAllForms();
        c.open();
        EXPECT_EQ(followed, TextOf(c.query)) << c.figure;
        // Without this a query that found a fixed label, or a figure that ignores the amount
        // altogether, would pass the comparison above.
        EXPECT_NE(followed, before) << c.figure;
        CloseAllForms();
    }
}

// What the player holds also decides marks and colours beside the figures.
TEST_F(AmountFiguresTest, TheMarksThatAnAmountDecidesFollowItToo) {
    using drive::Driver;
    server::Block<playerdata::EquipmentServerData>().equipment(
        Json::parse(R"([{"id":7, "equipment_class":1, "equipment_id":101104}])"));
    Open(UIEquipmentMadeForm);
    Play("tap \"Quality Upgrade\"");
    // Points into the open page, so it is used only until the forms are closed below.
    const auto& upgrade =
        *Driver::Find("EquipmentLevelupContainer")->GetComponent<screens::EquipmentLevelupContainer>();
    EXPECT_FALSE(upgrade.m_RedDot->ActiveSelf());
    Reply(R"({"new_award":[{"id":906,"item_id":11002,"amount":20}]})");
    driver.Step();
    EXPECT_TRUE(upgrade.m_RedDot->ActiveSelf());
    CloseAllForms();

    // With copies enough, gold decides whether the level can be bought or only the way to more shown.
    Reply(R"({"main_to":{"money":0}, "weapon":[{"weapon_id":1,"level":1,"amount":2}]})");
    Open(UIElfWeaponInfoForm, ui::Creator::Create<screens::WeaponData>(1));
    // Both buttons are asked for, as one has to give way to the other: showing the two together
    // would be as wrong as showing none.
    EXPECT_TRUE(Shown("m_Btn_LevelUpSkip") && !Shown("m_Btn_LevelUp"));
    Reply(R"({"main_to":{"money":500}})");
    driver.Step();
    EXPECT_TRUE(Shown("m_Btn_LevelUp") && !Shown("m_Btn_LevelUpSkip"));
    CloseAllForms();

    // A dot is a node or an image.
    const auto anyShown = [](const auto& cells, const auto dot) {
        return std::ranges::any_of(cells, [&](const auto* cell) {
            // The member pointer picks the same field out of each cell, and the type of that field
            // decides at compile time which branch is built. An image may be null and then counts
            // as not shown. Asking for the hierarchy leaves out a dot that is switched on under a
            // hidden parent.
            const auto& mark = cell->*dot;
            if constexpr (requires { mark->ActiveInHierarchy(); })
                return mark->ActiveInHierarchy();
            else
                return mark && mark->GetNode()->ActiveInHierarchy();
        });
    };
    // Some cell of the form shows its dot after the reply, and none before.
    const auto expectDotAfter = [&]<class Cell, class Dot>(const char* form, Dot Cell::* dot, const char* change) {
        // The cells are looked up again for each check, so none found before the reply is used
        // after it. Their class is deduced from the member pointer, which makes it the class that
        // declares the field.
        const auto cells = [form] { return Driver::Find(form)->GetComponentsInChildren<Cell>(); };
        // A form without any such cell passes this check too, but then fails the one after the
        // reply.
        EXPECT_FALSE(anyShown(cells(), dot)) << form;
        Reply(change);
        driver.Step();
        EXPECT_TRUE(anyShown(cells(), dot)) << form;
        // The form is closed here, so each call needs a form opened just before it.
        CloseAllForms();
    };
    Reply(R"({"hero":[{"hero_id":1,"level":1,"amount":1}]})");
    Open(UIHeroMainForm);
    expectDotAfter("UIHeroMainForm", &screens::HeroCardItem::m_RedPointTf,
                   R"({"new_award":[{"id":909,"item_id":11005,"amount":9}]})");
    Open(UIElfSkinForm, config::EAvatarType::spirit_skin);
    expectDotAfter("UIElfSkinForm", &screens::ElfSkinItem::m_RedPointObj,
                   R"({"new_award":[{"id":910,"item_id":11015,"amount":30}]})");
    // A weapon at its first star's level, with the copies that it takes: the crystals decide its tile's mark. The
    // bottom bar's tab has the elf screen's name too.
    Reply(R"({"main_to":{"money":0}, "weapon":[{"weapon_id":1,"level":5,"star":0,"amount":5}]})");
    Open(UIElfForm);
    expectDotAfter("UI Group - Panel/UIElfForm", &screens::ElfWeapItem::m_UpGo,
                   R"({"new_award":[{"id":911,"item_id":11006,"amount":3}]})");
    // And the marks of the weapon's cards on its level-up tab.
    Reply(R"({"item_cost":{"11006":3}})");
    // The three crystals just taken are those that the step before gave. Were they still held, the
    // mark would be lit on opening and the check for none before would fail.
    Open(UIElfWeaponInfoForm, ui::Creator::Create<screens::WeaponData>(1));
    expectDotAfter("UIElfWeaponInfoForm", &screens::WeaponCardItem::m_UpGo, R"({"award":{"11006":3}})");

    // The forge's list of the worn pieces: gold decides whether the piece can be strengthened.
    Reply(R"({"main_to":{"money":0}, "new_award":[{"id":913,"item_id":11001,"amount":5}]})");
    // The five of 11001 are given before the form opens, which leaves gold as the only thing that
    // the reply changes. The piece put on at the start of the test is still worn.
    Open(UIEquipmentMadeForm);
    expectDotAfter("EquipmentStrengthContainer", &ui::ItemMono::m_RedDotImg, R"({"main_to":{"money":1000}})");

    // The red dot of the star-up popup of the elf's own skin.
    Reply(R"({"item_cost":{"11015":30}})");
    Open(UIElfSkinUpStar, screens::SkinUpStarData{101, config::EAvatarType::spirit_skin});
    const engine::Node& starUpDot = base::Deref(base::Deref(Driver::Find("m_Btn_StarUp")).Find("RedDot"));
    EXPECT_FALSE(starUpDot.ActiveInHierarchy());
    Reply(R"({"award":{"11015":10}})");
    driver.Step();
    EXPECT_TRUE(starUpDot.ActiveInHierarchy());
    CloseAllForms();

    // A new player has no books. The tree's offer to learn its first talent:
    screens::TalentItemList& tree = *Open<screens::UITalentForm>(UITalentForm).talentItemList;
    screens::TalentChildItemDescriptionWindow& offer = *tree.withButtonWindow;
    // The window is filled and switched on by hand, with the left talent of the tree's first row,
    // in place of a tap on it.
    offer.Init(tree.InitTalentItemDataList().front().LeftChildTalentData, offer.GetNode()->Parent());
    offer.GetNode()->SetActive(true);
    // Kept before the reply because the same label is read again after it. Lacking books must make
    // the price look different from the plain "x2".
    const std::string shortPrice = TextOf("costNumText");
    Reply(R"({"main_to":{"talent_point":5}})");
    driver.Step();
    EXPECT_EQ(TextOf("costNumText"), "x2");
    EXPECT_NE(shortPrice, "x2");
    // Takes the books away again, because the big-sword screen below has to open with the price
    // out of reach.
    Reply(R"({"main_to":{"talent_point":0}})");
    CloseAllForms();

    // The talent page of the big-sword screen: the price in the bubble, and the dots of the lines.
    Open(UIBigSwordForm);
    const auto& page = *Driver::Find("TalentContainer")->GetComponent<screens::TalentContainer>();
    const auto anyDot = [&] {
        return anyShown(page.GetNode()->GetComponentsInChildren<screens::TalentSingleItem>(),
                        &screens::TalentSingleItem::m_RedDot);
    };
    // Ends on the highest index that is shown: with Left#0 to Left#4 on the screen it stops at 4,
    // and with Left#0 alone it stays 0.
    int first = 0;
    while (Shown(fmt::format("Left#{}", first + 1)))
        ++first;
    Play(fmt::format("tap Left#{}", first));
    // A reference, so the colour read after the reply is the live one of the popup, which stays
    // open throughout.
    const engine::Label& price = *page.m_TalentInfoPopup->m_TxtRequireAmount;
    EXPECT_EQ(price.color, screens::kShortageColor);
    EXPECT_FALSE(anyDot());
    Reply(R"({"main_to":{"talent_point":5}})");
    driver.Step();
    EXPECT_EQ(price.color, base::kWhite);
    EXPECT_TRUE(anyDot());
}

} // namespace
