// What the character screens do with records that play against the local server never brings.
#include "playerdata/growth/EquipmentCellServerData.h"
#include "playerdata/growth/EquipmentServerData.h"
#include "screens/character/UICharacterForm.h"
#include "screens/character/equipment/AttributeRows.h"
#include "screens/character/equipment/CharacterEquItem.h"
#include "screens/character/equipment/UIEquipmentDetailForm.h"
#include "screens/character/gems/UIGemDetailForm.h"
#include "screens/character/talents/UITalentForm.h"
#include "tests/client/ScreenTest.h"
#include "ui/list/CommonItemList.h"

namespace {

using namespace screens;
using base::Json;
using server::Block;
using enum ui::EUIFormId;
using CharacterScreensTest = tests::ScreenTest;

// Of the six entries two survive, in their order: 12, and "7", which counts although it is a
// string. The fraction, the word, the empty object and the bare number are dropped without an
// error.
TEST(AttributeLineTest, OnlyWholeNumbersCount) {
    const auto lines = AttributeLine::ParseAll(Json::parse(R"([{"a":12.5}, {"b":12}, {"c":"7"}, {"d":"x"}, {}, 3])"));
    // Has to stop the test on failure, as the next line indexes both entries.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(std::pair(lines[0].value, lines[1].value), std::pair(12, 7));
}

// The piece and its cell, with gem 20105 in the third of five sockets, come with the form's
// parameter and are not put into the player's own blocks.
TEST_F(CharacterScreensTest, AnotherPlayersPieceShowsTheirGemsAndNoButtons) {
    const auto cell = std::make_shared<server::EquipmentCell>(0, 12, std::vector{0, 0, 20105, 0, 0});
    Open(UIEquipmentDetailForm, screens::UIEquipmentDetailForm::EquipmentDetailFormParam{
                                    false, std::make_shared<server::Equipment>(1, 101104), cell});
    EXPECT_TRUE(Shown("Blade Damage +20%"));
    EXPECT_FALSE(Shown("BtnUninstall") || Shown("m_Btn_Strengthren"));
}

TEST_F(CharacterScreensTest, AWornPieceKeepsThePlaceOfItsClassAndAnEmptyPlaceOpensNothing) {
    Block<playerdata::EquipmentServerData>().equipment(
        Json::parse(R"([{"id":7, "equipment_class":2, "equipment_id":102101}])"));
    const auto& form = Open<screens::UICharacterForm>(UICharacterForm);
    std::vector<int> places;
    for (const ui::CommonItemDataPtr& row : form.EquItemList->AllItemDatas()) {
        // An empty place has no equipment and reports its class instead. With only a piece of
        // class 2 worn, its id 102101 stands second, between 1 and 3.
        const auto place = row->GetData<CharacterEquItemData>();
        places.push_back(place.Equipment ? place.Equipment->equipment_id : place.EquipmentClass);
    }
    EXPECT_EQ(places, (std::vector{1, 102101, 3, 4, 5, 6}));
    // Slots count from 0 and classes from 1, so slot 0 is the empty place of class 1 and slot 1
    // holds the piece.
    Play("tap WornSlot#0");
    EXPECT_FALSE(IsOpen(UIEquipmentDetailForm));
    Play("tap WornSlot#1");
    EXPECT_TRUE(IsOpen(UIEquipmentDetailForm));
}

TEST_F(CharacterScreensTest, AShortGemListShowsEmptySocketsAndAMissingCellTakesNoGem) {
    auto& cells = Block<playerdata::EquipmentCellServerData>();
    // One gem is listed, yet the form must still show five sockets.
    cells.equipment_cell(Json::parse(R"([{"equipment_class":1, "gems":[20102]}])"));
    const auto gem = [](int id) { return std::make_shared<server::Item>(server::Item{.amount = 1, .item_id = id}); };
    auto& form = Open<screens::UIGemDetailForm>(UIGemDetailForm, gem(20101));
    EXPECT_EQ(form.GemInfoItemList->DataCount(), 5);

    // No reply takes a cell away.
    const_cast<std::map<int, EquipmentCellPtr>&>(cells.EquipmentCellDatas).erase(2);
    // This gem belongs to the class whose cell was just removed, so the list must become empty
    // rather than keep the five rows of the gem before.
    form.RefreshData(gem(20201));
    EXPECT_EQ(form.GemInfoItemList->DataCount(), 0);
    Play("tap m_Btn_Add");
    EXPECT_FALSE(Shown("ChooseGo"));
    EXPECT_THAT(Toasts(), testing::IsEmpty()); // The server would have refused.
}

TEST_F(CharacterScreensTest, APendingRollMayBeShorterThanTheLinesOrEmpty) {
    // An empty roll differs from none: both show "?" for each line, but only null hides the save
    // button. A roll of one line fills the first place and leaves "?" in the second.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"null", {"?", "?"}}, {"[]", {"?", "?"}}, {R"([{"life":40}])", {"Health: 40", "?"}}};
    for (const auto& [pending, expected] : cases) {
        Json piece = Json::parse(
            R"({"equipment_class":1, "equipment_id":101104, "params":{"lines":[{"life":20},{"life":30}]}})");
        piece["params"]["temp_lines"] = Json::parse(pending);
        Block<playerdata::EquipmentServerData>().equipment(Json::array({piece}));
        Open(UIEquipmentMadeForm);
        Play("tap Refinement");
        EXPECT_EQ((std::vector{TextOf("TxtNext#0"), TextOf("TxtNext#1")}), expected) << pending;
        // Wrapped in a string_view because comparing the bare pointers would compare addresses,
        // not text.
        EXPECT_EQ(Shown("GoSaveBtn"), std::string_view(pending) != "null") << pending;
        CloseAllForms();
    }
}

TEST_F(CharacterScreensTest, TheTalentTreeKeepsWidgetsOnlyNearTheScreen) {
    TalentItemList& tree = *Open<screens::UITalentForm>(UITalentForm).talentItemList;
    // A row keeps its item and its root even while it has no widget, so the index is good for rows
    // far off the screen and only the child under the root comes and goes.
    const auto hasWidget = [&](int index) {
        return tree.GetAllItem<TalentItem>()[index]->leftRoot->GetComponentInChildren<TalentChildItem>() != nullptr;
    };
    const int top = tree.DataCount() - 1;
    EXPECT_TRUE(hasWidget(0) && !hasWidget(top));
    // Eight drags of 850 each, all the same way, carry the tree from its first row to its last.
    for (int swipe = 0; swipe < 8; ++swipe)
        Play("drag 600 300 600 1150");
    // The first row must have given up its widget by now, not only the last one gained its own.
    EXPECT_TRUE(hasWidget(top) && !hasWidget(0));
}

} // namespace
