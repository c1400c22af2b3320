/*
 * Holds the marks of the cells that a dragged piece would land on, and answers from them whether
 * it fits and what it merges with. The marks sit in a flat list with one entry for a cell. The
 * merge test tries the weapons in the bag first, by the marked cells they share with the piece,
 * and then the store's offers, where the place on the screen decides and the marks play no part.
 */
#include "battle/ui/bag/BattleStoreBagCrossInfo.h"

#include "battle/ui/bag/BattleStoreItemList2.h"
#include "battle/ui/bag/UIBattleStoreBagDataManager.h"
#include "engine/window/Screen.h"

namespace battle {

using Status = BattleStoreCellCrossStatus;
using Mark = BattleStoreBagCrossInfo::Marks::value_type;

// Adding a cell again replaces its status, so GetCrossCount does not count one cell twice.
void BattleStoreBagCrossInfo::AddCross(int row, int col, Status status) {
    const auto found = std::ranges::find(_crossInfo, BagPos{row, col}, &Mark::first);
    if (found == _crossInfo.end())
        _crossInfo.emplace_back(BagPos{row, col}, status);
    else
        found->second = status;
}

void BattleStoreBagCrossInfo::ChangeAllToStatus(Status status) {
    for (Mark& mark : _crossInfo)
        mark.second = status;
}

Status BattleStoreBagCrossInfo::Get(int row, int col) const {
    const auto found = std::ranges::find(_crossInfo, BagPos{row, col}, &Mark::first);
    return found == _crossInfo.end() ? Status::None : found->second;
}

std::vector<BagPos> BattleStoreBagCrossInfo::GetCrossRowAndCols() const {
    std::vector<BagPos> cells;
    for (const Mark& mark : _crossInfo)
        cells.push_back(mark.first);
    return cells;
}

int BattleStoreBagCrossInfo::GetCrossCount(Status status) const {
    return static_cast<int>(std::ranges::count(_crossInfo, status, &Mark::second));
}

// Only Success marks count: a piece of 4 visible cells with 3 on Success and 1 on Error does not
// fit.
bool BattleStoreBagCrossInfo::Fits() const {
    return DragWeaponItem && GetCrossCount(Status::Success) >= DragWeaponItem->Data()->ShapeConfig.GetVisiableCount();
}

std::optional<MergeTarget> BattleStoreBagCrossInfo::GetIsCanMergin() const {
    if (!DragWeaponItem || !DragWeaponItem->Data()->IsHasWeapon()) return {};
    const UIBattleStoreBagDataManager& manager = UIBattleStoreBagUtil::GetBattleStoreDataManager();
    const BattleStoreWeaponItemData& dragged = *DragWeaponItem->Data();
    // The twin under the most of the dragged weapon takes it, if it lies under half of it at least: a drop that a
    // finger set a cell off, over the twin and a neighbour, is meant for the twin, and a merge moves nothing else.
    // The dragged weapon's own row is hidden, so it never merges with itself.
    BattleStoreWeaponItem* twin = nullptr;
    // Starting from 0 and asking for strictly more passes over a weapon under no marked cell, and
    // keeps the first of two that are equal.
    int twinCells = 0;
    for (BattleStoreWeaponItem* placed : manager.GetCrossWeaponItemsForWeaponLayer(*this)) {
        const BattleStoreWeaponItemData& target = *placed->Data();
        if (target.IsHideByAlpha || !target.MergesWith(dragged.WeaponMergeConfig)) continue;
        const int under = static_cast<int>(std::ranges::count_if(GetCrossRowAndCols(), [&](const BagPos& cell) {
            return manager.GetCrossWeaponPosIndexInRoleDataByRowAndCol(cell.first, cell.second) == target.GetPosIndex();
        }));
        if (under > twinCells) std::tie(twin, twinCells) = std::tuple(placed, under);
    }
    // Doubling avoids rounding the half: of 3 visible cells, 1 over the twin gives 2 and fails, 2
    // give 4 and pass.
    if (twin && twinCells * 2 >= dragged.ShapeConfig.GetVisiableCount()) return MergeTarget{twin};
    return GetIsCanMerginForStore();
}

std::optional<MergeTarget> BattleStoreBagCrossInfo::GetIsCanMerginForStore() const {
    if (!DragWeaponItem) return {};
    // The offers lie in a list of their own, outside the bag's grid, so piece and offer are
    // compared on the screen. The first match in the list's order is taken.
    const base::Vec2 point = engine::Screen::PointOf(DragWeaponItem->GetNode());
    for (BattleStoreWeaponItem* offer : UIBattleStoreBagUtil::GetStoreItemList2().GetAllItems())
        if (!offer->Data()->IsHideByAlpha && offer->Data()->MergesWith(DragWeaponItem->Data()->WeaponMergeConfig) &&
            engine::Screen::Contains(offer->GetNode(), point))
            return MergeTarget{offer, offer->CurrentIndex()};
    return {};
}

} // namespace battle
