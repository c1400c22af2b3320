#include "battle/rules/data/BattleRoleData.h"
#include "battle/rules/flow/BattleLogicManager.h"
#include "battle/ui/bag/BagLayers.h"
#include "battle/ui/bag/BattleStoreCellItem.h"
#include "battle/ui/bag/BattleStoreItemList2.h"
#include "battle/ui/bag/DragController.h"
#include "battle/ui/bag/UIBattleStoreBagAddCellLayer.h"
#include "battle/ui/bag/UIBattleStoreBagWeaponLayer.h"
#include "config/content/WeaponTables.h"
#include "engine/Engine.h"
#include "engine/input/InputRouter.h"
#include "engine/time/Time.h"
#include "engine/window/Display.h"
#include "engine/window/Screen.h"
#include "shell/registry/CustomGameEntry.h"
#include "tests/battle/ShopTest.h"
#include "tools/drive/Blemishes.h"
#include "ui/Controls.h"

namespace {

using namespace battle;
using namespace battle::UIBattleStoreBagUtil;
using base::Vec2;
using drive::Driver;
using engine::Screen;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::UnorderedElementsAre;
using MergeBagTest = tests::ShopTest;

constexpr Vec2 kShelfLeft{30, 236};

// The marks on a list's cells, a letter each.
std::string MarksOf(const ui::CommonItemList& cells) {
    std::string marks;
    for (const auto* cell : cells.GetAllItem<BattleStoreCellItem>())
        marks += ".SEMN"[static_cast<int>(cell->Data().CrossStatus)];
    return marks;
}

// The row of boxes, a gap between each two, stands in the middle of the shelf; a row too wide or too tall for it is
// shrunk until it fits.
TEST(StoreRowTest, SpreadsOffersAboutTheMiddleAndShrinksThemWhenTheyDoNotFit) {
    const float crowded = 1080 / 1310.0f;
    const struct {
        std::vector<Vec2> boxes;
        std::vector<float> places;
        float scale;
    } cases[] = {
        {{}, {}, 1},
        {{{100, 100}}, {0}, 1},
        {{{100, 100}, {100, 100}, {100, 100}}, {-110, 0, 110}, 1},
        {{{100, 210}, {210, 100}, {100, 210}}, {-165, 0, 165}, 1},
        {{{210, 100}, {100, 100}}, {-55, 110}, 1},
        // Four pieces of three columns: 1310 wide.
        {{{320, 100}, {320, 100}, {320, 100}, {320, 100}},
         {-540 + 160 * crowded, -165 * crowded, 165 * crowded, 540 - 160 * crowded},
         crowded},
        {{{100, 430}}, {0}, 340 / 430.0f},
    };
    for (const auto& [boxes, places, scale] : cases) {
        SCOPED_TRACE(testing::PrintToString(places));
        const BattleStoreItemList2::Spreading spreading = BattleStoreItemList2::Spread(boxes, {1080, 340});
        EXPECT_NEAR(spreading.scale, scale, 1e-4f);
        ASSERT_EQ(spreading.places.size(), places.size());
        for (std::size_t i = 0; i < places.size(); ++i)
            EXPECT_NEAR(spreading.places[i], places[i], 0.01f) << "piece " << i;
    }
}

// A piece that comes back to the row takes the free room nearest to where it was dropped, a gap from the others.
TEST(StoreRowTest, APieceThatComesBackTakesTheNearestFreeRoom) {
    using Placed = std::vector<std::pair<float, float>>;
    const struct {
        float wanted, scale, room;
        Placed placed;
        std::optional<float> place;
    } cases[] = {
        {0, 1, 1080, {}, 0},
        {1000, 1, 1080, {}, 490},
        {0, 1, 1080, {{0, 100}}, -110},
        {30, 1, 1080, {{0, 100}}, 110},
        {10, 0.5f, 1080, {{0, 100}}, 55},
        // Between two, where there is just room, and where there is not.
        {0, 1, 1080, {{-110, 100}, {110, 100}}, 0},
        {0, 1, 1080, {{-100, 100}, {100, 100}}, -210},
        {0, 1, 320, {{-110, 100}, {0, 100}, {110, 100}}, std::nullopt},
    };
    for (const auto& [wanted, scale, room, placed, place] : cases) {
        SCOPED_TRACE(testing::Message() << "wanted " << wanted << " among " << placed.size());
        const std::optional<float> found = BattleStoreItemList2::FreePlace(100, wanted, scale, room, placed);
        ASSERT_EQ(found.has_value(), place.has_value());
        if (place) EXPECT_NEAR(*found, *place, 0.01f);
    }
}

TEST_F(MergeBagTest, PlacesMovesAndPushesOutWeapons) {
    Offer({"Sword1", "Conductor1", "Dagger1"});
    Put(OfferAt(1), 1, 1);
    Put(OfferAt(0), 0, 0);
    // Into the conductor's empty corner, from where it can also be picked up again.
    Put(OfferAt(0), 1, 2);
    EXPECT_THAT(Grid(), ElementsAre("S1 . .", " .C1D1", " . . ."));
    Put(WeaponAt(1, 2), 0, 1);
    // The first of three moves, and onto a cell of its own.
    Put(WeaponAt(0, 0), 1, 0);
    Put(WeaponAt(1, 0), 1, 0);
    EXPECT_THAT(Grid(), ElementsAre(" .D1 .", "S1C1 .", " . . ."));
    EXPECT_THAT(Offers(), IsEmpty());

    Put(WeaponAt(1, 0), 0, 1);
    EXPECT_THAT(Grid(), ElementsAre(" .S1 .", " . . .", " . . ."));
    EXPECT_THAT(Offers(), UnorderedElementsAre("Dagger1", "Conductor1"));

    // Half outside the bag, it goes back to the row; there it takes the place that it is dropped on.
    Put(WeaponAt(0, 1), 2, 2);
    EXPECT_THAT(RoleData().CurrentMergeList, IsEmpty());
    ASSERT_EQ(Offers().back(), "Sword1");
    Carry(OfferAt(2), kShelfLeft);
    EXPECT_EQ(Offers().front(), "Sword1");
}

TEST_F(MergeBagTest, MergesEqualWeaponsOnly) {
    Offer({"Sword1", "Sword1", "Sword2", "Sword1", "Dagger4", "Dagger4"});
    Put(OfferAt(0), 0, 0);
    Put(OfferAt(0), 1, 0);
    EXPECT_THAT(Grid(), ElementsAre("S2 . .", " . . .", " . . ."));

    Put(OfferAt(0), 0, 2);
    Put(WeaponAt(0, 2), 0, 0);
    Put(OfferAt(0), 0, 1);
    // The last level merges no more.
    Put(OfferAt(0), 0, 2);
    Put(OfferAt(0), 0, 2);
    EXPECT_THAT(Grid(), ElementsAre("S3S1D4", " . . .", " . . ."));
    EXPECT_THAT(Offers(), ElementsAre("Dagger4"));
}

// A drop set a cell off still merges when the twin lies under half of it at least, and then moves nothing else.
TEST_F(MergeBagTest, MergesWithATwinUnderMostOfTheDropAndKnocksOutNothingElse) {
    Offer({"Pistol1", "Dagger1", "Pistol1", "Laser1", "Laser1"});
    Put(OfferAt(0), 0, 0);
    Put(OfferAt(0), 0, 2);
    // Half over its twin and half over the dagger.
    Put(OfferAt(0), 0, 1);
    EXPECT_THAT(Grid(), ElementsAre("P2 .D1", " . . .", " . . ."));
    EXPECT_THAT(Offers(), ElementsAre("Laser1", "Laser1"));

    // Two thirds over its twin, the rest past the bag's bottom.
    const auto laser = [] {
        const Lines offers = Offers();
        return static_cast<int>(std::ranges::find(offers, "Laser1") - offers.begin());
    };
    Put(OfferAt(laser()), 0, 1);
    ASSERT_THAT(Grid(), ElementsAre(" .L1D1", " . . .", " . . ."));
    Put(OfferAt(laser()), 1, 1);
    EXPECT_THAT(Grid(), ElementsAre(" .L2D1", " . . .", " . . ."));
    EXPECT_THAT(Offers(), ElementsAre("Pistol2"));
}

TEST_F(MergeBagTest, MergesIntoAnOfferPastCellOffers) {
    Offer({"Pistol1", "#2", "Pistol1", "Pistol2"});
    Put(OfferAt(3), 0, 0);
    const Vec2 grip = GripOf(OfferAt(0)), centre = Screen::PointOf(OfferAt(0).GetNode());
    driver.Press(grip);
    Settle();
    driver.Release(grip + Screen::PointOf(OfferAt(2).GetNode()) - centre);
    Settle();
    EXPECT_THAT(Offers(), ElementsAre("#2", "Pistol2"));

    Carry(WeaponAt(0, 0), Screen::PointOf(OfferAt(1).GetNode()));
    EXPECT_THAT(Offers(), ElementsAre("#2", "Pistol3"));
    EXPECT_THAT(RoleData().CurrentMergeList, IsEmpty());
}

TEST_F(MergeBagTest, ATapShowsTheWeaponAndMovesNothing) {
    Offer({"Dagger1", "Musket2", "Musket2"});
    Put(OfferAt(0), 0, 0);
    // Held for long enough that its twin slides under the finger.
    const Vec2 grip = GripOf(OfferAt(0));
    driver.Press(grip);
    Settle();
    driver.Release(grip);
    Play("until form UIBattleStoreDetailForm \n wait 0.3");
    EXPECT_TRUE(Driver::Find("Merge LV.2") && Driver::Find("Musket"));
    // The bag behind it is not the detail's to judge.
    EXPECT_THAT(drive::Blemishes(), Not(Contains(HasSubstr("UIBattleStoreDetailForm"))));
    Play("tap m_Btn_DetailClose");
    EXPECT_THAT(Offers(), ElementsAre("Musket2", "Musket2"));
    EXPECT_FALSE(OfferAt(0).Data()->IsHideByAlpha);
}

TEST_F(MergeBagTest, LeavesOutOffersThatNameNothing) {
    using enum EBattleStoreSaleObjectType;
    Offer({"Dagger1"});
    RoleData().SaleObjectList.emplace_back(std::in_place, Weapon, 0, 0);
    RoleData().SaleObjectList.emplace_back(std::in_place, Grid, 0);
    Form().RefreshStoreDisplay();
    EXPECT_THAT(Offers(), ElementsAre("Dagger1"));
}

TEST_F(MergeBagTest, MarksTheCellsUnderThePiece) {
    Offer({"Pistol1", "#2"});
    const auto hover = [this](const Piece& piece, Vec2 centre) {
        const Vec2 from = Screen::PointOf(piece.GetNode());
        driver.Press(from);
        driver.MoveTo(centre);
    };
    const Vec2 middle = Screen::Size() / 2.0f;
    hover(OfferAt(0), middle + Vec2(55, 0));
    EXPECT_EQ(MarksOf(*GetUnlockLayer2().m_ItemList), "....SS...");
    driver.MoveTo(middle + Vec2(165, 0));
    EXPECT_EQ(MarksOf(*GetUnlockLayer2().m_ItemList), ".....N...");
    driver.Release(kShelfLeft);
    EXPECT_EQ(MarksOf(*GetUnlockLayer2().m_ItemList), ".........");
    Settle();

    hover(OfferAt(1), middle + Vec2(0, 220));
    EXPECT_EQ(MarksOf(*GetBagBgLayer().m_ItemList).substr(0, 7), "..ES...");
    EXPECT_EQ(MarksOf(*GetAddCellLayer2().GetItem(0)->m_ItemList), "..E......");
}

TEST_F(MergeBagTest, GrowsByPiecesThatTouchItAndTakesItsWeaponsAlongWhenMoved) {
    Offer({"Boomerang1", "#8", "#1", "#1", "#1", "#2"});
    Put(OfferAt(0), 0, 1);
    const Lines before = Grid();

    Put(OfferAt(0), 3, 0);
    EXPECT_FALSE(Driver::CanTap("m_Btn_Start"));
    const auto region = [] { return std::cref(*Driver::Find("copyWeaponLayer")->Parent()->GetComponent<Piece>()); };
    // It flies back from over the edge and from another piece.
    Put(region(), 0, 4);
    Put(region(), 1, 0);
    EXPECT_THAT(GetAddCellLayer2().GetUnlockListRowAndColForWeaponItem(region()), testing::Contains(BagPos{0, 0}));
    Put(region(), 0, 1);

    // The corner piece has no cell at (4, 0), which hides nothing that is put there.
    Put(OfferAt(0), 4, 0);
    Put(OfferAt(0), 4, 0);
    EXPECT_EQ(Offers().size(), 3u);
    Put(OfferAt(0), 3, 4);
    Put(OfferAt(1), 0, 4);
    EXPECT_EQ(Grid(), before);

    // Of these, one touches only another piece and one only a corner.
    Play("tap m_Btn_SubmitDrag");
    EXPECT_THAT(Grid(), ElementsAre("   .B1 . . .", "   . . .", "   . . .", " . .", "   ."));
    EXPECT_THAT(Offers(), ElementsAre("#1", "#1", "#1"));
    EXPECT_TRUE(Driver::CanTap("m_Btn_Start"));
}

TEST_F(MergeBagTest, OpensCleanAfterBeingClosedInTheMiddleOfADrag) {
    Offer({"#1", "#1"});
    Put(OfferAt(0), 0, 3);
    driver.Press(GripOf(OfferAt(0)));
    ui::UIExtension::CloseUIForm(&Form());
    driver.Step();
    shell::CustomGameEntry::Get<BattleLogicManager>()->EnterShop(false);
    Play("until form UIBattleStoreBag2Form");
    driver.Release({10, 10});

    Offer({"Dagger1"});
    Put(OfferAt(0), 2, 2);
    EXPECT_THAT(Grid(), ElementsAre(" . . .", " . . .", " . .D1"));
    EXPECT_THAT(GetAddCellLayer2().GetAllItems(), IsEmpty());
}

// The player's own weapons on the shelf, knocked out of the bag or merged from one there, outlast a refresh of what is
// for sale.
TEST_F(MergeBagTest, ARefreshKeepsTheWeaponsThatCameOutOfTheBag) {
    Offer({"Sword1", "Dagger1", "Dagger1"});
    Put(OfferAt(0), 0, 0);
    Put(OfferAt(0), 0, 1);
    Carry(WeaponAt(0, 1), Screen::PointOf(OfferAt(0).GetNode()));
    Put(WeaponAt(0, 0), 2, 2);
    ASSERT_THAT(Offers(), UnorderedElementsAre("Dagger2", "Sword1"));
    RoleData().SilverCoin.SetValue(100);
    Play("tap m_Btn_Refresh");
    EXPECT_THAT(Offers(), testing::IsSupersetOf({"Dagger2", "Sword1"}));
    EXPECT_GT(Offers().size(), 2u);
}

TEST_F(MergeBagTest, RefreshesCostMoreEachTimeAndAdsAreLimited) {
    BattleRoleData& run = RoleData();
    run.StoreRefreshCostConfig = {10, 20, 40};
    run.SilverCoin.SetValue(30);
    Play("tap m_Btn_Refresh");
    EXPECT_EQ(Form().m_TxtM_RefreshCost->Text(), "20");
    Play("tap m_Btn_Refresh");
    EXPECT_EQ(Form().m_TxtM_Resource->Text(), "0");
    const Lines offers = Offers();
    Play("tap m_Btn_Refresh");
    EXPECT_TRUE(Driver::Find("Insufficient Coins"));
    EXPECT_EQ(Offers(), offers);

    // A player in the tutorial sees no ad.
    run.StoreAdRefreshGridMaxTimes = 1;
    Play("tap m_Btn_AdvanceRefreshGrid");
    EXPECT_THAT(Offers(), testing::Contains(testing::StartsWith("#")));
    EXPECT_THAT(Toasts(), Contains("New cells on the shelf"));
    EXPECT_EQ(Form().m_TxtM_AdvanceRefreshGrid->Text(), "(0)");
    EXPECT_FALSE(Form().m_Btn_AdvanceRefreshGrid->Interactable());
    Play("tap m_Btn_AdvanceRefreshWeapon");
    EXPECT_THAT(Offers(), testing::Contains(testing::EndsWith("2")));
    // Its toast waits for the one before it to go.
    for (int frame = 0; frame < 20 && std::ranges::count(Toasts(), "A level 2 weapon on the shelf") == 0; ++frame)
        Play("wait 0.1");
    EXPECT_THAT(Toasts(), Contains("A level 2 weapon on the shelf"));
    EXPECT_THAT(drive::Blemishes(), Not(Contains(HasSubstr("together")))); // "Refresh (0/1)", spaced.

    Play("tap m_Btn_Start");
    EXPECT_FALSE(GetForm2());
    EXPECT_EQ(engine::Time::Scale(), 1);
    EXPECT_EQ(run.StoreRefreshCost(), 10);
}

// The empty shelf asks only for what can be done.
TEST_F(MergeBagTest, AnEmptyShelfSaysWhatThePlayerCanDo) {
    BattleRoleData& run = RoleData();
    run.StoreRefreshCostConfig = {10};
    const struct {
        int silver, adsLeft;
        const char* says;
    } cases[] = {
        {10, 0, "All packed! Refresh for more, or fight."},
        {9, 1, "All packed! Try a refresh up top, or fight."},
        {9, 0, "All packed! Time to fight."},
    };
    for (const auto& [silver, adsLeft, says] : cases) {
        run.SilverCoin.SetValue(silver);
        run.StoreAdRefreshWeaponMaxTimes = adsLeft;
        run.StoreAdRefreshWeaponTimes = run.StoreAdRefreshGridMaxTimes = run.StoreAdRefreshGridTimes = 0;
        Offer({});
        EXPECT_TRUE(Driver::Find("SoldOut")) << silver;
        EXPECT_EQ(Form().m_TxtM_SoldOut->Text(), says) << silver << " silver, " << adsLeft << " ads";
    }
    Offer({"Dagger1"});
    EXPECT_FALSE(Driver::Find("SoldOut"));

    // Once the last new cell leaves the shelf, Done is the only button in sight.
    run.SilverCoin.SetValue(10);
    Offer({"#1"});
    Put(OfferAt(0), 3, 0);
    ASSERT_TRUE(GetBattleStoreDataManager().GetIsDrageCellMode() && Offers().empty());
    EXPECT_EQ(Form().m_TxtM_SoldOut->Text(), "All laid out! Tap Done to keep them.");
    Play("tap m_Btn_SubmitDrag");
    EXPECT_EQ(Form().m_TxtM_SoldOut->Text(), "All packed! Refresh for more, or fight.");
}

// Done keeps only the new cells that share an edge with the bag itself, and the view tells so before: a spot clear of
// the bag is no good drop, though the piece may lie there, and the empty shelf does not say that all is laid.
TEST_F(MergeBagTest, TellsBeforeDoneWhichNewCellsItKeeps) {
    using enum BattleStoreCellCrossStatus;
    // Holds the piece with its first cell over that cell of the background, and lays it there.
    const auto lay = [this](const Piece& piece, int row, int col) {
        const Vec2 grip = GripOf(piece);
        driver.Press(grip);
        const BattleStoreCellItem& under = base::Deref(GetBagBgLayer().GetItem(row, col));
        const auto* held = GetDragLayer().m_BattleStoreWeaponItem->GetFirstVisibleUnlockCell();
        const Vec2 drop = grip + Vec2{23, -31} + Screen::PointOf(under.GetNode()) - Screen::PointOf(held->GetNode());
        driver.MoveTo(drop);
        const BattleStoreCellCrossStatus mark = under.Data().CrossStatus;
        driver.Release(drop);
        Settle();
        return mark;
    };
    const auto shelfSays = [] { return Form().m_TxtM_SoldOut->Text(); };

    Offer({"#1", "#1"});
    // One column lies between it and the bag; the other touches the bag and the first.
    EXPECT_EQ(lay(OfferAt(0), 1, 4), Error);
    EXPECT_EQ(GetAddCellLayer2().GetAllItems().size(), 2u);
    EXPECT_EQ(lay(OfferAt(0), 1, 3), Success);
    ASSERT_TRUE(Offers().empty());
    EXPECT_TRUE(Driver::Find("SoldOut"));
    EXPECT_THAT(shelfSays(), IsEmpty());
    Play("tap m_Btn_SubmitDrag");
    EXPECT_THAT(Grid(), ElementsAre(" . . .", " . . . .", " . . ."));
    EXPECT_THAT(Offers(), ElementsAre("#1"));

    // Against the bag as it has grown.
    EXPECT_EQ(lay(OfferAt(0), 1, 4), Success);
    EXPECT_EQ(shelfSays(), "All laid out! Tap Done to keep them.");
    Play("tap m_Btn_SubmitDrag");
    EXPECT_THAT(Grid(), ElementsAre(" . . .", " . . . . .", " . . ."));
}

// While it rests, a piece of new cells that Done would give back looks it, as far as the bag is from it: moving the bag
// next to it takes the mark away, and moving the bag off again brings it back.
TEST_F(MergeBagTest, MarksNewCellsThatDoneWouldGiveBackWhileTheyRest) {
    const auto laid = [](bool isBag) -> Piece& {
        for (Piece* piece : GetAddCellLayer2().GetAllItems())
            if (piece->Data()->IsUnlockLayer == isBag) return *piece;
        throw std::runtime_error("not laid");
    };
    // Each filled cell shows the red mark, and only those.
    const auto looksApart = [](const Piece& piece) {
        bool marked = true;
        for (const BattleStoreCellItem* cell : piece.GetAllCells()) {
            const bool shown = cell->m_ImgCross->GetNode()->ActiveInHierarchy();
            EXPECT_EQ(shown, shown && cell->Data().isUnlock());
            marked = marked && shown == cell->Data().isUnlock() &&
                     (!shown || cell->m_ImgCross->color == base::Color::Rgb(0xF03A4B));
        }
        return marked;
    };

    Offer({"#1"});
    Put(OfferAt(0), 1, 4);
    EXPECT_TRUE(looksApart(laid(false)));
    EXPECT_FALSE(looksApart(laid(true)));
    Put(laid(true), 0, 1);
    EXPECT_FALSE(looksApart(laid(false)));
    Put(laid(true), 1, 0);
    EXPECT_TRUE(looksApart(laid(false)));

    // In the hand it is only the piece being moved, and it is marked again where it comes to rest.
    const Vec2 grip = GripOf(laid(false));
    driver.Press(grip);
    driver.MoveTo(grip + Vec2{30, 0});
    EXPECT_FALSE(looksApart(*GetDragLayer().m_BattleStoreWeaponItem));
    driver.Release(grip);
    Settle();
    EXPECT_TRUE(looksApart(laid(false)));
}

// The largest change of a colour channel within the node's rectangle, short of rounded corners.
int ChangeWithin(const engine::Node* node, const engine::Bitmap& before, const engine::Bitmap& after) {
    constexpr int kCorner = 25;
    const base::Rect rect = Screen::RectOf(node);
    int most = 0;
    // Screen points run from the bottom, pixels from the top.
    for (int y = Screen::kHeight - static_cast<int>(rect.Max().y) + kCorner;
         y < Screen::kHeight - static_cast<int>(rect.y) - kCorner; ++y)
        for (int x = static_cast<int>(rect.x) + kCorner; x < static_cast<int>(rect.Max().x) - kCorner; ++x)
            for (int shift = 0; shift < 24; shift += 8)
                most = std::max(most, std::abs(static_cast<int>(before.At(x, y) >> shift & 0xFF) -
                                               static_cast<int>(after.At(x, y) >> shift & 0xFF)));
    return most;
}

// While new cells are laid, the weapons ride on the bag dimmed, and yet each is one tile over all its cells, as in the
// bag at other times: neither the cells under it nor the gaps between them show through.
TEST_F(MergeBagTest, DrawsEachWeaponAsOneTileWhileCellsAreLaid) {
    Offer({"Fishbone1", "Pistol1", "#1"});
    Put(OfferAt(0), 0, 0);
    Put(OfferAt(0), 1, 1);
    Put(OfferAt(0), 3, 0);
    ASSERT_TRUE(GetBattleStoreDataManager().GetIsDrageCellMode());

    // How much each weapon on the piece that stands for the bag changes when everything under it turns red, and how
    // much a free cell of the bag at (0, 2) does.
    struct Change {
        std::vector<int> weapons;
        int freeCell = 0;
    };
    const auto redden = [](const engine::Node* bag) {
        const Piece& piece = *bag->GetComponent<Piece>();
        engine::Display& display = engine::Engine::Get().GetDisplay();
        const engine::Bitmap before = display.Capture();
        std::vector<BattleStoreCellItem*> under = piece.GetAllCells();
        std::ranges::copy(GetBagBgLayer().m_ItemList->GetAllItem<BattleStoreCellItem>(), std::back_inserter(under));
        for (BattleStoreCellItem* cell : under)
            cell->m_ImgUnlock->color = cell->m_ImgBackground->color = {1, 0, 0, 1};
        const engine::Bitmap& after = display.Capture();
        Change change{.freeCell = ChangeWithin(piece.GetAllCells().at(2)->GetNode(), before, after)};
        for (const Piece* weapon : bag->Find(UIBattleStoreBagWeaponLayer::kCopyName)->GetComponentsInChildren<Piece>())
            change.weapons.push_back(ChangeWithin(weapon->GetNode(), before, after));
        return change;
    };

    const Piece& region = *Driver::Find(UIBattleStoreBagWeaponLayer::kCopyName)->Parent()->GetComponent<Piece>();
    Change change = redden(region.GetNode());
    EXPECT_THAT(change.weapons, ElementsAre(0, 0));
    EXPECT_GT(change.freeCell, 200);

    // And so while it is in the hand.
    const Vec2 grip = GripOf(region);
    driver.Press(grip);
    driver.MoveTo(grip + Vec2(60, 40));
    driver.MoveTo(grip + Vec2(120, 80));
    const engine::Node* inHand = Driver::Find("m_BattleStoreWeaponItem");
    ASSERT_TRUE(inHand->ActiveInHierarchy());
    change = redden(inHand);
    EXPECT_THAT(change.weapons, ElementsAre(0, 0));
    EXPECT_GT(change.freeCell, 200);
    driver.Release(grip);
}

// --- Random play

// What no drag may change: each kind of weapon counted in weapons of level one, and the cells of the bag and its
// offers.
std::map<int, int> Wealth() {
    std::map<int, int> wealth;
    constexpr int kCells = 0;
    const auto addWeapon = [&](const config::WeaponMergeConfig* weapon) {
        wealth[weapon->EquipmentId] += 1 << (weapon->Level - 1);
    };
    std::ranges::for_each(RoleData().CurrentMergeList, addWeapon);
    for (const PieceDataPtr& offer : GetStoreItemList2().GetDataList())
        offer->IsHasWeapon() ? addWeapon(offer->WeaponMergeConfig)
                             : void(wealth[kCells] += offer->ShapeConfig.GetVisiableCount());
    for (const PieceDataPtr& laid : GetAddCellLayer2().GetDataList())
        if (!laid->IsUnlockLayer) wealth[kCells] += laid->ShapeConfig.GetVisiableCount();
    for (const auto& row : RoleData().CurrentBagMergeList2)
        wealth[kCells] += std::ranges::count(row, BattleStoreCellStatus::Unlock, &BattleStoreCellObjcet::Status);
    return wealth;
}

void ExpectTheGridIsWhatIsDrawn() {
    using Cover = std::map<BagPos, const config::WeaponMergeConfig*>;
    Cover stored, drawn;
    for (const auto& row : RoleData().CurrentBagMergeList2)
        for (const BattleStoreCellObjcet& cell : row)
            if (cell.Status == BattleStoreCellStatus::Unlock) stored[{cell.row, cell.col}];
    for (const auto& [anchor, none] : stored) {
        const auto* weapon = RoleData().CurrentBagMergeList2[anchor.first][anchor.second].WeaponMergeConfig;
        if (!weapon) continue;
        const config::ShapeConfig& shape = GetShapeConfigByWeaponMergeConfig(*weapon);
        const auto [row, col] = shape.GetFirstVisiblePosIndex();
        for (const BagPos& pos : shape.GetMatchRowAndCols(anchor.first, anchor.second, row, col)) {
            ASSERT_TRUE(stored.contains(pos)) << "a weapon lies on a locked cell";
            ASSERT_FALSE(std::exchange(stored[pos], weapon)) << "two weapons overlap";
        }
    }

    for (const BattleStoreCellItem* cell : GetUnlockLayer2().GetAllCells())
        if (cell->m_ImgUnlock->GetNode()->ActiveInHierarchy()) drawn[cell->Data().Pos()];
    for (const BattleStoreWeaponItem* piece : GetWeaponLayer2().GetAllItems()) {
        ASSERT_FALSE(piece->Data()->IsHideByAlpha);
        ASSERT_EQ(piece->m_Icon->ShownSprite(), "bag_" + piece->Data()->WeaponMergeConfig->Icon);
        for (const BattleStoreCellItem* cell : piece->GetUnlockCells())
            drawn[GetRowAndColByPositionForItemList(GetUnlockLayer2().m_ItemList, cell->Position())] =
                piece->Data()->WeaponMergeConfig;
    }
    ASSERT_EQ(drawn, stored);
}

TEST_F(MergeBagTest, RandomPlayLosesNothingAndDrawsWhatIsStored) {
    const Lines stock{"Dagger1",   "Dagger1", "Dagger2", "Sword1", "Sword1", "Pistol1", "Boomerang1", "Conductor1",
                      "Fire Axe1", "Laser1",  "Axe1",    "#1",     "#3",     "#7",      "#9"};
    base::Random random(7);
    const auto anyOf = [&](const auto& list) { return list[random.Range(0, static_cast<int>(list.size()))]; };
    const auto around = [&](Vec2 point, Vec2 reach) {
        return point + reach * Vec2{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
    };
    engine::InputRouter& input = engine::Engine::Get().GetInput();
    constexpr int kOtherFinger = 2;
    std::map<int, int> wealth;
    int changes = 0, merges = 0, submits = 0;

    for (int move = 0; move < 2000 && !HasFailure(); ++move) {
        SCOPED_TRACE(move);
        const bool layingCells = GetBattleStoreDataManager().GetIsDrageCellMode();
        if (!layingCells && random.Value() < 0.01f) {
            RoleData().InitAttributeData();
            Form().RefreshAll();
            wealth.clear();
        }
        if (!layingCells && (wealth.empty() || Offers().size() < 2 || random.Value() < 0.1f)) {
            Offer({anyOf(stock), anyOf(stock), anyOf(stock)});
            wealth = Wealth();
        }

        std::vector<Piece*> pieces = GetStoreItemList2().GetAllItems();
        std::ranges::copy(layingCells ? GetAddCellLayer2().GetAllItems() : GetWeaponLayer2().GetAllItems(),
                          std::back_inserter(pieces));
        const Piece& piece = *anyOf(pieces);
        const Vec2 grip = Screen::RectOf(anyOf(piece.GetUnlockCells())->GetNode()).Center();
        const Vec2 aim = random.Value() < 0.4f ? around(Screen::PointOf(anyOf(pieces)->GetNode()), {30, 30})
                                               : around(Screen::Size() / 2.0f, {260, 230});
        const Vec2 drop = random.Value() < 0.05f ? grip : grip + aim - Screen::PointOf(piece.GetNode());
        const Lines grid = Grid(), offers = Offers();
        const std::size_t weapons = RoleData().CurrentMergeList.size();

        driver.Press(grip);
        if (!DragController::Get().CanPointDownIn()) {
            // Meanwhile another finger drags a piece and taps the buttons.
            for (const Vec2& point : {GripOf(*anyOf(pieces)), around({375, 60}, {340, 20})}) {
                input.Press(point, kOtherFinger);
                input.Release(point.y < 100 ? point : aim, kOtherFinger);
            }
            driver.Step();
            ASSERT_EQ(Grid(), grid);
            ASSERT_EQ(Offers(), offers);
        }
        driver.Release(drop);
        // Sometimes while the piece still glides.
        if (GetBattleStoreDataManager().GetIsDrageCellMode() && random.Value() < 0.3f) {
            driver.Press({375, 60});
            driver.Release({375, 60});
            ++submits;
        }
        Settle();
        if (Driver::HasForm("UIBattleStoreDetailForm"))
            ui::UIExtension::CloseUI(ui::EUIFormId::UIBattleStoreDetailForm);

        ASSERT_TRUE(DragController::Get().CanPointDownIn());
        ASSERT_EQ(Wealth(), wealth);
        if (!GetBattleStoreDataManager().GetIsDrageCellMode()) ExpectTheGridIsWhatIsDrawn();
        changes += Grid() != grid;
        merges += !layingCells && RoleData().CurrentMergeList.size() + Offers().size() < weapons + offers.size() &&
                  !GetBattleStoreDataManager().GetIsDrageCellMode();
    }
    EXPECT_GT(changes, 500);
    EXPECT_GT(merges, 10);
    EXPECT_GT(submits, 50);
}

} // namespace
