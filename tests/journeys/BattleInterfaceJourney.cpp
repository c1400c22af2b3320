// The battle's screens as a player meets them, from the login to the hall.
#include "backend/Server.h"
#include "battle/rules/data/BattleRoleData.h"
#include "battle/ui/bag/BagLayers.h"
#include "battle/ui/bag/BattleStoreCellItem.h"
#include "battle/ui/bag/BattleStoreItemList2.h"
#include "battle/ui/bag/UIBattleStoreBagAddCellLayer.h"
#include "battle/ui/bag/UIBattleStoreBagDataManager.h"
#include "config/content/WeaponTables.h"
#include "config/loading/GameTables.h"
#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "engine/time/Time.h"
#include "engine/window/Display.h"
#include "engine/window/Screen.h"
#include "tests/client/JourneyTest.h"
#include "tests/client/RealMouse.h"
#include "tests/support/VirtualDisplay.h"
#include "tools/drive/Blemishes.h"
#include "tools/drive/RunBot.h"

namespace {

using base::Vec2;
using battle::RoleData;
using battle::UIBattleStoreBagUtil::GetStoreItemList2;
using engine::Screen;
using Piece = battle::BattleStoreWeaponItem;
using testing::Each;
using testing::Pointee;

struct BattleInterfaceJourney : tests::JourneyTest {
    using JourneyTest::JourneyTest;

    // Watches the tutorial's hand for one stroke, and does as it does. Said to, checks that the hand is gone as soon as
    // the stroke is done.
    void FollowTheHand(bool handGoes = false) {
        driver.Wait(1.2f);
        std::vector<Vec2> path;
        for (int frame = 0; frame < 75; ++frame) {
            driver.Step();
            if (const engine::Node* hand = drive::Driver::Find("m_Rect_Hand"))
                path.push_back(engine::Screen::PointOf(hand));
        }
        ASSERT_FALSE(path.empty());
        const auto [from, to] = std::ranges::minmax(path, {}, [](Vec2 point) { return point.y; });
        if (from == to) return driver.Tap(from);
        if (!handGoes) return driver.Drag(from, to);
        driver.Press(from);
        for (int step = 1; step <= 10; ++step)
            driver.MoveTo(from + (to - from) * (static_cast<float>(step) / 10));
        driver.Release(to);
        driver.Step();
        EXPECT_FALSE(drive::Driver::Find("m_Rect_Hand")) << "the hand points from an empty shelf";
        driver.Wait(0.6f);
    }

    // Holds the piece by a cell and moves that cell onto the point, as a finger does.
    void Drag(const Piece& piece, Vec2 to) {
        const Vec2 from = Screen::RectOf(piece.GetFirstVisibleUnlockCell()->GetNode()).Center();
        driver.Press(from);
        for (int step = 1; step <= 10; ++step)
            driver.MoveTo(from + (to - from) * (static_cast<float>(step) / 10));
        driver.Release(to);
        driver.Wait(0.6f);
    }

    static auto AtLevel(int level) { return Each(Pointee(testing::Field(&config::WeaponMergeConfig::Level, level))); }

    // From the login: buys three weapons, refreshes, merges three, fights, wins and takes the award.
    void PlayTheTutorial() {
        Play("login \n until form UIGuideBattleStoreForm 90 \n wait 0.6");
        Play("tap Offers/Piece \n until form UIBattleStoreDetailForm 1 \n tap Close");
        for (int weapon = 0; weapon < 3; ++weapon)
            FollowTheHand(weapon == 2);
        ASSERT_THAT(RoleData().CurrentMergeList, testing::AllOf(testing::SizeIs(3), AtLevel(1)));

        FollowTheHand();
        ASSERT_EQ(RoleData().StoreRefreshTimes, 1);
        for (int weapon = 0; weapon < 3; ++weapon)
            FollowTheHand();
        ASSERT_THAT(RoleData().CurrentMergeList, testing::AllOf(testing::SizeIs(3), AtLevel(2)));

        FollowTheHand();
        ASSERT_FALSE(IsOpen("UIBattleStoreBag2Form") || IsOpen("UIGuideBattleStoreForm"));
        EXPECT_EQ(engine::Time::Scale(), 1);

        const int gold = Owned(backend::kMoney);
        EXPECT_TRUE(drive::PlayRun(driver).won);
        EXPECT_EQ(Stored().main.chapter, 2);
        EXPECT_GT(Owned(backend::kMoney), gold);
    }
};

TEST_F(BattleInterfaceJourney, ANewPlayerWhoFollowsTheHandWinsTheTutorial) {
    PlayTheTutorial();
}

// Every offer on the shelf lies whole on it, and none reaches over another, though they are tilted. New offers stand
// together in the middle of it.
void ExpectTheOffersApart(bool areNew = false) {
    const base::Rect shelf = Screen::RectOf(drive::Driver::Find("Shelf"));
    std::vector<base::Rect> offers;
    float left = shelf.Max().x, right = shelf.x;
    for (const Piece* piece : GetStoreItemList2().GetAllItems()) {
        const base::Rect offer = Screen::RectOf(piece->GetNode());
        EXPECT_EQ(offer.Intersection(shelf), offer) << "an offer reaches off the shelf";
        for (const base::Rect& other : offers)
            EXPECT_FALSE(offer.Overlaps(other)) << "an offer lies over another";
        offers.push_back(offer);
        left = std::min(left, offer.x);
        right = std::max(right, offer.Max().x);
    }
    if (areNew && !offers.empty())
        EXPECT_NEAR(left - shelf.x, shelf.Max().x - right, 1) << "the offers stand off the middle";
}

std::uint32_t PixelAt(Vec2 point) {
    return engine::Engine::Get().GetDisplay().Capture().At(static_cast<int>(point.x),
                                                           Screen::kHeight - static_cast<int>(point.y));
}

// As a red mark is: far more red than green.
bool LooksRed(const battle::BattleStoreCellItem& cell) {
    const std::uint32_t pixel = PixelAt(Screen::RectOf(cell.GetNode()).Center());
    return (pixel >> 16 & 0xFF) > 200 && (pixel >> 8 & 0xFF) < 150;
}

int BagCells() {
    int cells = 0;
    for (const auto& row : RoleData().CurrentBagMergeList2)
        cells += static_cast<int>(
            std::ranges::count(row, battle::BattleStoreCellStatus::Unlock, &battle::BattleStoreCellObjcet::Status));
    return cells;
}

// The first shop of the tutorial takes a weapon only where it fits, and the hand shows where. A weapon dropped where
// it does not fit goes back to the shelf, and the shop says where it wanted it.
TEST_F(BattleInterfaceJourney, TheFirstShopSaysWhereToPutAWeaponThatDoesNotFit) {
    Play("login \n until form UIGuideBattleStoreForm 90 \n wait 1.5");
    ASSERT_EQ(GetStoreItemList2().GetItemCount(), 3);
    ExpectTheOffersApart(true);

    // The sword is two cells tall: laid from the bottom row of the bag, it hangs out below.
    const Piece& sword = base::Deref(GetStoreItemList2().GetPiece(0));
    const auto& bottom = base::Deref(battle::UIBattleStoreBagUtil::GetUnlockLayer2().GetItem(2, 2));
    Drag(sword, Screen::RectOf(bottom.GetNode()).Center());
    EXPECT_TRUE(Shows("Drop it where the hand points!"));
    EXPECT_THAT(RoleData().CurrentMergeList, testing::IsEmpty());
    EXPECT_EQ(GetStoreItemList2().GetItemCount(), 3);
    ExpectTheOffersApart();

    FollowTheHand();
    EXPECT_THAT(RoleData().CurrentMergeList, testing::SizeIs(1));
}

// The hand on Refresh is there only while Refresh is: laying new cells takes the shop's buttons away, and the hand goes
// with them rather than point at Done, until Done brings them back.
TEST_F(BattleInterfaceJourney, TheHandOnRefreshGoesWhileNewCellsAreLaid) {
    Play("login \n until form UIGuideBattleStoreForm 90 \n wait 0.6");
    for (int weapon = 0; weapon < 3; ++weapon)
        FollowTheHand(weapon == 2);
    driver.Wait(0.6f);
    const auto handOnRefresh = [] {
        const engine::Node* hand = drive::Driver::Find("m_Rect_Hand");
        return hand && Screen::RectOf(drive::Driver::Find("m_Btn_Refresh")).Contains(Screen::PointOf(hand));
    };
    ASSERT_TRUE(handOnRefresh());

    Play("tap m_Btn_AdvanceRefreshGrid"); // Free for a new player.
    driver.Wait(1);
    const auto isCells = [](const Piece* piece) { return !piece->Data()->IsHasWeapon(); };
    const auto offers = GetStoreItemList2().GetAllItems();
    const auto cells = std::ranges::find_if(offers, isCells);
    ASSERT_NE(cells, offers.end());
    const auto& beside = base::Deref(battle::UIBattleStoreBagUtil::GetBagBgLayer().GetItem(0, 3));
    Drag(**cells, Screen::RectOf(beside.GetNode()).Center());
    ASSERT_TRUE(Shows("m_Btn_SubmitDrag"));
    ASSERT_FALSE(Shows("m_Btn_Refresh"));
    for (int frame = 0; frame < 90; ++frame) {
        driver.Step();
        ASSERT_FALSE(Shows("m_Rect_Hand")) << "the hand points where Refresh was, frame " << frame;
    }

    Play("tap m_Btn_SubmitDrag \n wait 0.3");
    EXPECT_TRUE(handOnRefresh());
    FollowTheHand();
    EXPECT_EQ(RoleData().StoreRefreshTimes, 1);
}

// New cells count only against the bag. Laid apart from it, they look it while they rest, and Done says that they went
// back to the shelf.
TEST_F(BattleInterfaceJourney, NewCellsLaidApartFromTheBagLookItAndDoneSaysTheyWentBack) {
    EnterHall();
    Play("tap m_Btn_start \n until form UIBattleStoreBag2Form 90 \n wait 0.3 \n tap m_Btn_AdvanceRefreshGrid");
    WatchAd();
    driver.Wait(1);
    ExpectTheOffersApart(true);
    const auto cellOffer = [] {
        for (const Piece* piece : GetStoreItemList2().GetAllItems())
            if (!piece->Data()->IsHasWeapon()) return piece;
        throw std::runtime_error("no new cells on the shelf");
    };
    const int cells = BagCells();
    const int added = cellOffer()->Data()->ShapeConfig.GetVisiableCount();
    // Where the first cell of the piece lies on the background, which spreads right of the bag and under it.
    const auto layAt = [&](int row, int col) {
        const auto& spot = base::Deref(battle::UIBattleStoreBagUtil::GetBagBgLayer().GetItem(row, col));
        Drag(*cellOffer(), Screen::RectOf(spot.GetNode()).Center());
        const auto laid = battle::UIBattleStoreBagUtil::GetAddCellLayer2().GetAllItems();
        EXPECT_EQ(laid.size(), 2u) << "the piece was not laid";
        return laid.back()->GetUnlockCells();
    };

    // A column clear of the bag.
    for (const auto* cell : layAt(0, 4))
        EXPECT_TRUE(LooksRed(*cell)) << "a piece clear of the bag looks laid";
    Play("tap m_Btn_SubmitDrag");
    EXPECT_TRUE(Shows("Cells not touching the bag went back to the shelf"));
    EXPECT_EQ(BagCells(), cells);
    ExpectTheOffersApart();
    driver.Wait(3);

    // Against the bag.
    for (const auto* cell : layAt(0, 3))
        EXPECT_FALSE(LooksRed(*cell)) << "a piece against the bag looks as if it will go back";
    Play("tap m_Btn_SubmitDrag");
    EXPECT_FALSE(Shows("Cells not touching the bag went back to the shelf"));
    EXPECT_EQ(BagCells(), cells + added);
}

// The same with the real mouse, over a window that is wider than it is tall, so that the game is letterboxed in it.
struct Desk {
    tests::VirtualDisplay display{1600, 900};
    std::shared_ptr<tests::RealMouse> mouse = std::make_shared<tests::RealMouse>();
};

struct RealMouseJourney : Desk, BattleInterfaceJourney {
    RealMouseJourney() : BattleInterfaceJourney({.client = {.window = true}, .hand = mouse}) {}
};

TEST_F(RealMouseJourney, ANewPlayerWhoFollowsTheHandWinsTheTutorial) {
    mouse->ResizeWindow(1000, 760);
    driver.Wait(0.2f);
    ASSERT_EQ(mouse->WindowSize(), base::Vec2(1000, 760));
    PlayTheTutorial();
}

using Cells = std::vector<battle::BagPos>;

bool IsFree(battle::BagPos pos) {
    using namespace battle::UIBattleStoreBagUtil;
    return GetUnlockLayer2().GetIsUnlock(pos.first, pos.second) &&
           !GetBattleStoreDataManager().GetWeaponItemInWeaponLayer(pos.first, pos.second);
}

// The cell of the bag for the piece's first cell at which the cells that it covers pass the test, if there is one.
const battle::BattleStoreCellItem* SpotFor(const Piece& piece, const std::function<bool(const Cells&)>& accepts) {
    using battle::UIBattleStoreBagUtil::GetUnlockLayer2;
    const config::ShapeConfig& shape = piece.Data()->ShapeConfig;
    const auto [row, col] = shape.GetFirstVisiblePosIndex();
    for (const battle::BattleStoreCellItem* cell : GetUnlockLayer2().GetAllCells()) {
        const auto [atRow, atCol] = cell->Data().Pos();
        if (accepts(shape.GetMatchRowAndCols(atRow, atCol, 0, 0)))
            return GetUnlockLayer2().GetItem(atRow + row, atCol + col);
    }
    return nullptr;
}

// A weapon on the shelf and where it would lie on free cells of the bag.
std::optional<std::pair<const Piece*, const battle::BattleStoreCellItem*>> RoomForAnOffer() {
    for (const Piece* offer : GetStoreItemList2().GetAllItems())
        if (offer->Data()->IsHasWeapon())
            if (const auto* spot =
                    SpotFor(*offer, [](const Cells& cells) { return std::ranges::all_of(cells, IsFree); }))
                return std::pair(offer, spot);
    return std::nullopt;
}

// The offers stand still while the player takes them one by one, so that each drag, begun where the player saw the
// next offer, picks it up.
TEST_F(BattleInterfaceJourney, OffersKeepTheirPlacesWhileTheyAreTaken) {
    EnterHall();
    Play("tap m_Btn_start \n until form UIBattleStoreBag2Form 90 \n wait 1");
    std::map<battle::PieceDataPtr, Vec2> seen;
    for (const Piece* piece : GetStoreItemList2().GetAllItems())
        seen[piece->Data()] = Screen::RectOf(piece->GetFirstVisibleUnlockCell()->GetNode()).Center();
    ASSERT_GE(seen.size(), 3u);

    int placed = 0;
    for (; const auto room = RoomForAnOffer(); ++placed) {
        const std::size_t weapons = RoleData().CurrentMergeList.size();
        const Vec2 from = seen.at(room->first->Data()), to = Screen::RectOf(room->second->GetNode()).Center();
        driver.Press(from);
        for (int step = 1; step <= 10; ++step)
            driver.MoveTo(from + (to - from) * (static_cast<float>(step) / 10));
        driver.Release(to);
        driver.Wait(0.6f);
        ASSERT_EQ(RoleData().CurrentMergeList.size(), weapons + 1) << "the drag picked up nothing";
        for (const Piece* piece : GetStoreItemList2().GetAllItems())
            EXPECT_EQ(Screen::RectOf(piece->GetFirstVisibleUnlockCell()->GetNode()).Center(), seen.at(piece->Data()))
                << "an offer moved as another was taken";
    }
    EXPECT_GE(placed, 2);
}

// A weapon knocked out of the bag is the player's own: FIGHT names it before it leaves it behind, and lets the player
// go back and put it in again.
TEST_F(BattleInterfaceJourney, FightNamesAWeaponKnockedOutOfTheBagAndLetsThePlayerTakeItBack) {
    using battle::UIBattleStoreBagUtil::GetUnlockLayer2;
    EnterHall();
    Play("tap m_Btn_start \n until form UIBattleStoreBag2Form 90 \n wait 1");
    const auto first = RoomForAnOffer();
    ASSERT_TRUE(first);
    const config::WeaponMergeConfig* own = first->first->Data()->WeaponMergeConfig;
    Drag(*first->first, Screen::RectOf(first->second->GetNode()).Center());
    ASSERT_EQ(RoleData().CurrentMergeList, std::vector{own});

    // Another weapon, laid over part of it.
    const auto overIt = [](const Cells& cells) {
        return std::ranges::all_of(
                   cells, [](battle::BagPos pos) { return GetUnlockLayer2().GetIsUnlock(pos.first, pos.second); }) &&
               !std::ranges::all_of(cells, IsFree);
    };
    const Piece* other = nullptr;
    const battle::BattleStoreCellItem* spot = nullptr;
    for (const Piece* offer : GetStoreItemList2().GetAllItems())
        if (offer->Data()->IsHasWeapon() && offer->Data()->WeaponMergeConfig->Id != own->Id && !spot)
            std::tie(other, spot) = std::pair(offer, SpotFor(*offer, overIt));
    ASSERT_TRUE(spot) << "no other weapon to lay over the first";
    Drag(*other, Screen::RectOf(spot->GetNode()).Center());
    ASSERT_THAT(RoleData().CurrentMergeList, testing::Not(testing::Contains(own)));

    const std::string name = config::Tb().TbWeapon->Get(own->EquipmentId).Name;
    Play("tap m_Btn_Start");
    ASSERT_TRUE(IsOpen("UIDialogForm")) << "the fight left the weapon behind unsaid";
    EXPECT_THAT(TextOf("m_TxtM_Content"), testing::HasSubstr(base::Format("{0} LV.{1}", name, own->Level)));
    driver.Screenshot(testing::TempDir() + "left-behind.png");
    // The way back says what it does: the weapon stays on the shelf, for the player to put in again.
    Play("tap \"Keep Packing\"");
    EXPECT_TRUE(IsOpen("UIBattleStoreBag2Form"));
    EXPECT_FALSE(IsOpen("UIDialogForm"));

    const Piece* back = nullptr;
    for (const Piece* offer : GetStoreItemList2().GetAllItems())
        if (offer->Data()->WasInBag) back = offer;
    ASSERT_TRUE(back);
    const auto* room = SpotFor(*back, [](const Cells& cells) { return std::ranges::all_of(cells, IsFree); });
    ASSERT_TRUE(room) << "no room to put it back";
    Drag(*back, Screen::RectOf(room->GetNode()).Center());
    Play("tap m_Btn_Start");
    EXPECT_FALSE(IsOpen("UIDialogForm") || IsOpen("UIBattleStoreBag2Form"));
    EXPECT_THAT(RoleData().CurrentMergeList, testing::Contains(own));
}

TEST_F(BattleInterfaceJourney, AdsRefreshTheShopOnlyWhenWatchedAndGivingUpThereSettlesTheRun) {
    EnterHall();
    Play("tap m_Btn_start \n until form UIBattleStoreBag2Form 90 \n wait 0.3");
    Play("tap m_Btn_AdvanceRefreshWeapon \n tap SkipAd");
    EXPECT_TRUE(Shows("Ad playback failed"));
    EXPECT_EQ(RoleData().StoreAdRefreshWeaponTimes, 0);
    Play("tap m_Btn_AdvanceRefreshWeapon \n wait 3.2 \n tap FinishAd");
    EXPECT_EQ(RoleData().StoreAdRefreshWeaponTimes, 1);
    // The other one says that it refreshes the shelf too, with cells among the new offers.
    Play("tap \"Refresh + Cells\" \n wait 3.2 \n tap FinishAd");
    EXPECT_EQ(RoleData().StoreAdRefreshGridTimes, 1);
    EXPECT_TRUE(std::ranges::any_of(GetStoreItemList2().GetAllItems(),
                                    [](const Piece* offer) { return !offer->Data()->IsHasWeapon(); }));

    Play("tap m_Btn_Pause \n tap m_Btn_Home");
    EXPECT_TRUE(Shows("Exit and Settle?"));
    EXPECT_THAT(drive::Blemishes(), testing::Not(testing::Contains(testing::HasSubstr("is not English"))));
    Play("tap Cancel");
    EXPECT_TRUE(IsOpen("UIPauseMenuForm"));
    Play("tap m_Btn_Home \n tap Confirm");
    TakeAward();
    Play("until procedure ProcedureMainScene");
    EXPECT_EQ(engine::Time::Scale(), 1);
    EXPECT_FALSE(IsOpen("UIBattleStoreBag2Form"));
    EXPECT_EQ(Stored().main.chapter, 2);
}

} // namespace
