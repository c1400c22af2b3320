/*
 * Finds, hides and removes pieces by their index in the list, then has the derived class redraw
 * the rows.
 */
#include "battle/ui/bag/PieceHolder.h"

#include "ui/list/CommonItemList.h"

namespace battle {

// Compares pointers, so an equal copy of a piece is not found.
int PieceHolder::IndexOf(const PieceDataPtr& piece) const {
    const auto found = std::ranges::find(_dataList, piece);
    return found == _dataList.end() ? -1 : static_cast<int>(found - _dataList.begin());
}

BattleStoreWeaponItem* PieceHolder::GetPiece(int index) const {
    return dynamic_cast<BattleStoreWeaponItem*>(Rows().GetItem(index));
}

std::vector<BattleStoreWeaponItem*> PieceHolder::GetAllItems() const {
    return Rows().GetAllItem<BattleStoreWeaponItem>();
}

base::Task<> PieceHolder::SetVisible(int index, bool isVisible) {
    if (index < 0 || index >= std::ssize(_dataList)) return {};
    // The entry stays in the list, so the indices of the others do not shift as they do in
    // DeleteItem.
    _dataList[index]->IsHideByAlpha = !isVisible;
    return Redraw(true);
}

base::Task<> PieceHolder::DeleteItem(int index) {
    if (index < 0 || index >= std::ssize(_dataList)) return {};
    _dataList.erase(_dataList.begin() + index);
    return Redraw(false);
}

} // namespace battle
