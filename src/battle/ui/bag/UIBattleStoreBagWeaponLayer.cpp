/*
 * Shows the weapons that lie in the bag and swaps weapons between bag and shelf. The run's data,
 * reached through the data manager, decides what is in the bag; _dataList is the list last read
 * from it, and the pieces on screen are built from that list. A drop first clears the covered
 * weapons out, then enters the new one, reads the list again and lets the new piece glide into
 * place. While cells are being laid, a dimmed copy of the layer can stand in for it.
 */
#include "battle/ui/bag/UIBattleStoreBagWeaponLayer.h"

#include "battle/ui/bag/BattleStoreCellItem.h"
#include "battle/ui/bag/BattleStoreItemList2.h"
#include "battle/ui/bag/UIBattleStoreBagDataManager.h"
#include "engine/render/Canvas.h"

namespace battle {

using namespace UIBattleStoreBagUtil;

base::Task<> UIBattleStoreBagWeaponLayer::Refresh() {
    _dataList = GetBattleStoreDataManager().GetWeaponLayerData();
    GetNode()->Stretch();
    return ApplyDatas(false);
}

// The order matters: the pieces must exist before they can be laid out, and the glide ends at the
// position that the layout gave.
base::Task<> UIBattleStoreBagWeaponLayer::ApplyDatas(bool isAddAnimation) {
    m_ItemList->Show(_dataList);
    LayoutItems();
    return DoAddItemAnimation(isAddAnimation);
}

void UIBattleStoreBagWeaponLayer::LayoutItems() {
    const UIBattleStoreBagDataManager& manager = GetBattleStoreDataManager();
    for (BattleStoreWeaponItem* piece : GetAllItems()) {
        // The manager says where a piece's first cell belongs, but a piece is moved by its centre.
        // With the centre at (3,1) and the first cell at (2,1) the difference is (1,0), so a
        // target of (5,4) puts the piece at (6,4).
        const base::Vec2 toCentre = piece->Position() - piece->GetFirstCellPosition();
        piece->SetPosition(manager.GetWeaponPositionForWeaponLayer(*piece) + toCentre);
    }
}

base::Task<> UIBattleStoreBagWeaponLayer::AddToLayer(base::Vec2 position, const BattleStoreWeaponItemData& data) {
    UIBattleStoreBagDataManager& manager = GetBattleStoreDataManager();
    // The caller must have made sure that the piece lies over unlocked cells, as value() throws
    // when there is no crossing.
    const auto cross = manager.GetCrossInfo(EBattleStoreCrossRelation::WeaponToUnlock).value();
    // Clears the cells before the new weapon is entered on them. No redraw yet, since ApplyDatas
    // below does it once for both changes.
    DropWeaponsToStore(cross, false);
    const BagPos anchor = manager.AddWeaponToBattleRoleData(cross);
    // The bag did not take the weapon, so it goes to the shelf at the spot where it was dropped
    // and is not lost.
    if (anchor == kNoBagPos) GetStoreItemList2().AddItemByPosition(position, data.MovedTo(WeaponItemFrom::Store));

    _dataList = manager.GetWeaponLayerData();
    // The pieces are shown in the order of this list, so the place of the data found by its anchor
    // is also the place of its piece. Without a match the index is one past the last.
    const auto added = std::ranges::find(_dataList, anchor, &BattleStoreWeaponItemData::GetPosIndex);
    _addTempIndex = static_cast<int>(added - _dataList.begin());
    _addTempPosition = position;
    return ApplyDatas(true);
}

base::Task<> UIBattleStoreBagWeaponLayer::DoAddItemAnimation(bool animate) {
    // The index is used up even when nothing is animated, so a later redraw cannot make the same
    // piece glide again.
    BattleStoreWeaponItem* added = GetPiece(std::exchange(_addTempIndex, -1));
    return added && animate ? added->Glide(_addTempPosition, added->Position()) : base::Task<>();
}

base::Task<> UIBattleStoreBagWeaponLayer::DropWeaponsToStore(const BattleStoreBagCrossInfo& crossInfo, bool refresh) {
    UIBattleStoreBagDataManager& manager = GetBattleStoreDataManager();
    for (const BattleStoreWeaponItem* covered : manager.GetCrossWeaponItemsForWeaponLayer(crossInfo)) {
        // A pointer of its own keeps the data alive while the weapon is taken out of the run's
        // data and out of _dataList. The shelf gets its entry first, then the bag loses its one.
        const PieceDataPtr weapon = covered->Data();
        GetStoreItemList2().AddItemByPosition(GetDragingItemPosition(), weapon->MovedTo(WeaponItemFrom::Store));
        manager.RemoveWeaponsForRoleData({weapon->GetPosIndex()});
        std::erase(_dataList, weapon);
    }
    // Without a refresh the old pieces stay on screen until the caller applies the list.
    return refresh ? ApplyDatas(true) : base::Task<>();
}

BattleStoreWeaponItem* UIBattleStoreBagWeaponLayer::GetItem(int row, int col) const {
    // Compares anchors only: a weapon anchored at (1,1) that also covers (1,2) is not found by
    // asking for (1,2).
    for (BattleStoreWeaponItem* piece : GetAllItems())
        if (piece->Data()->GetPosIndex() == BagPos{row, col}) return piece;
    return nullptr;
}

std::vector<std::pair<BagPos, const config::WeaponMergeConfig*>>
UIBattleStoreBagWeaponLayer::GetWeaponsForRowAndColDicForDragMode() const {
    // Read from where the pieces lie on screen, by the background cell under each one's first
    // visible cell, and not from the stored anchors.
    std::vector<std::pair<BagPos, const config::WeaponMergeConfig*>> weapons;
    for (const BattleStoreWeaponItem* piece : GetAllItems())
        weapons.emplace_back(GetBagPosUnder(base::Deref(piece->GetFirstVisibleUnlockCell())),
                             piece->Data()->WeaponMergeConfig);
    return weapons;
}

UIBattleStoreBagWeaponLayer* UIBattleStoreBagWeaponLayer::CopyTo(engine::Node* parent) const {
    UIBattleStoreBagWeaponLayer* copy = engine::Instantiate(this, parent);
    engine::Node* node = copy->GetNode();
    node->SetName(kCopyName);
    node->Stretch();
    // Each weapon dimmed as one tile. Were the copy faded as a whole, the cells that it rides on would show through
    // every weapon, and split a long one into its cells.
    for (auto* group : node->GetComponentsInChildren<engine::CanvasGroup>())
        group->alpha = 1;
    for (BattleStoreWeaponItem* piece : node->GetComponentsInChildren<BattleStoreWeaponItem>())
        piece->SetDimmed(true);
    // Touches pass through the copy to what lies beneath it.
    node->GetOrAddComponent<engine::CanvasGroup>()->blocksRaycasts = false;
    return copy;
}

} // namespace battle
