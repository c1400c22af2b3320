// The bot at a shop point: it merges what it can, then grows the bag, then fills it.
#include "battle/rules/data/BattleRoleData.h"
#include "battle/ui/bag/BagLayers.h"
#include "battle/ui/bag/BattleStoreCellItem.h"
#include "battle/ui/bag/BattleStoreItemList2.h"
#include "battle/ui/bag/UIBattleStoreBagDataManager.h"
#include "battle/ui/bag/UIBattleStoreBagWeaponLayer.h"
#include "engine/window/Screen.h"
#include "tools/drive/RunBot.h"

namespace drive {
namespace {

using namespace battle;
using namespace UIBattleStoreBagUtil;
using base::Vec2;
using engine::Screen;
using Piece = BattleStoreWeaponItem;
using Cells = std::vector<BagPos>;

// A move that the bag refuses would otherwise be tried for ever.
constexpr int kMostMoves = 12;

// Carries the piece until its first filled cell is at `target`, which may only be known once the piece is in hand.
void Carry(Driver& driver, const Piece& piece, const std::function<Vec2()>& target) {
    // Takes hold of the same cell that is later measured against the target.
    Vec2 finger = Screen::RectOf(piece.GetFirstVisibleUnlockCell()->GetNode()).Center();
    driver.Press(finger);
    driver.MoveTo(finger += Vec2(0, 40));
    driver.Wait(0.4f);
    // Moves the finger by what the piece still lacks, not to the target itself, so any offset
    // between finger and piece cancels out. Positions are in UI units, hence the factor to pixels.
    driver.MoveTo(finger += (target() - GetDragingItemFirstVisibleCellPosition()) * Screen::kPixelsPerUiUnit);
    driver.Release(finger);
    driver.Wait(0.6f);
}

// The first anchor at which the cells that the piece would cover are acceptable.
std::optional<BagPos> FindPlace(const Piece& piece, const std::function<bool(const Cells&)>& accepts) {
    const config::ShapeConfig& shape = piece.Data()->ShapeConfig;
    // The anchor is the bag cell that the shape's first visible cell would lie on; the other cells
    // follow from it, and may fall outside the grid.
    const auto [firstRow, firstCol] = shape.GetFirstVisiblePosIndex();
    for (const auto& row : RoleData().CurrentBagMergeList2)
        for (const BattleStoreCellObjcet& cell : row)
            if (accepts(shape.GetMatchRowAndCols(cell.row, cell.col, firstRow, firstCol)))
                return BagPos(cell.row, cell.col);
    return std::nullopt;
}

bool Is(BattleStoreCellStatus status, BagPos pos) {
    const auto& grid = RoleData().CurrentBagMergeList2;
    // The bounds check has to come first, as callers pass cells beyond the edge, such as row -1
    // above the top row. Such a cell has no status, so the answer is false.
    return !GetBagBgLayer().GetIsOutOfIndex(pos.first, pos.second) && grid[pos.first][pos.second].Status == status;
}

bool IsRoomForWeapon(const Cells& cells) {
    return std::ranges::all_of(cells, [](BagPos pos) {
        return Is(BattleStoreCellStatus::Unlock, pos) &&
               !GetBattleStoreDataManager().GetWeaponItemInWeaponLayer(pos.first, pos.second);
    });
}

// The piece must lie wholly on locked cells and share a side with an unlocked one. For a cell at
// (2, 3), an unlocked (1, 3) will do, but (1, 2) is diagonal and will not.
bool ExtendsBag(const Cells& cells) {
    const auto touchesBag = [](BagPos pos) {
        const auto [row, col] = pos;
        return std::ranges::any_of(Cells{{row - 1, col}, {row + 1, col}, {row, col - 1}, {row, col + 1}},
                                   [](BagPos beside) { return Is(BattleStoreCellStatus::Unlock, beside); });
    };
    return std::ranges::all_of(cells, [](BagPos pos) { return Is(BattleStoreCellStatus::Lock, pos); }) &&
           std::ranges::any_of(cells, touchesBag);
}

bool MergeOne(Driver& driver) {
    // The twin is sought among the pieces in the bag, so two alike in the store have to wait until
    // one of them is placed.
    const std::vector<Piece*> held = GetWeaponLayer2().GetAllItems();
    std::vector<Piece*> movable = GetStoreItemList2().GetAllItems();
    movable.insert(movable.end(), held.begin(), held.end());
    for (const Piece* piece : movable)
        for (const Piece* twin : held) {
            // Pieces in the bag are in both lists, so each would meet itself here.
            if (piece == twin || !twin->Data()->MergesWith(piece->Data()->WeaponMergeConfig)) continue;
            // The twin's position is copied before the carry begins.
            Carry(driver, *piece, [at = twin->GetFirstVisibleUnlockCell()->Position()] { return at; });
            // One merge a call: the lists were gathered before it, and the next call gathers them
            // afresh.
            return true;
        }
    return false;
}

bool PlaceOne(Driver& driver, bool weapon) {
    for (const Piece* offer : GetStoreItemList2().GetAllItems()) {
        if (offer->Data()->IsHasWeapon() != weapon) continue;
        const std::optional<BagPos> place = FindPlace(*offer, weapon ? IsRoomForWeapon : ExtendsBag);
        if (!place) continue;
        // Carry calls this before it returns, so capturing by reference is fine. A weapon aims at
        // an unlocked cell, an extension at the background, as its cells are still locked.
        Carry(driver, *offer, [&] {
            const auto [row, col] = *place;
            return (weapon ? GetUnlockLayer2().GetItem(row, col) : GetBagBgLayer().GetItem(row, col))->Position();
        });
        // An extension needs confirming by a button, a weapon does not.
        if (!weapon) driver.Tap("m_Btn_SubmitDrag");
        return true;
    }
    return false;
}

} // namespace

void Shop(Driver& driver) {
    const BattleRoleData& run = RoleData();
    for (;;) {
        // After each move the search starts again with merging, as a weapon just placed may now
        // have a twin. The round ends when none of the three finds a move, or after 12 moves.
        for (int moves = 0; moves < kMostMoves; ++moves)
            if (!MergeOne(driver) && !PlaceOne(driver, false) && !PlaceOne(driver, true)) break;
        // The tutorial moves on at its next beat, and asks for one refresh.
        if (run.IsInGuideStore) driver.Wait(1.5f);
        // Noted before the tap, to tell afterwards whether it worked.
        const int refreshes = run.StoreRefreshTimes;
        // Ends the shopping when the silver does not cover a refresh or, in the tutorial, once one
        // refresh has been made.
        if (run.SilverCoin.Value() < run.StoreRefreshCost() || (run.IsInGuideStore && refreshes > 0)) return;
        driver.Tap("m_Btn_Refresh");
        // Without this a tap with no effect would cost no silver, and the loop might never end.
        if (run.StoreRefreshTimes == refreshes) throw std::runtime_error("The store did not refresh");
    }
}

} // namespace drive
