// The weapons in the merge bag, drawn from the grid over the cells that they cover, in the order of their anchors. It
// fills the unlock layer, its parent.
#pragma once

#include "battle/ui/bag/PieceHolder.h"

namespace battle {

class UIBattleStoreBagWeaponLayer : public engine::Component, public PieceHolder {
    VORLEK_COMPONENT(UIBattleStoreBagWeaponLayer, engine::Component);

public:
    static constexpr const char* kCopyName = "copyWeaponLayer";

    VORLEK_CONTROLS(m_ItemList);

    base::Task<> Refresh();
    base::Task<> ApplyDatas(bool isAddAnimation);
    void LayoutItems();
    // Puts the floating weapon into the bag, where it glides into place from the position.
    base::Task<> AddToLayer(base::Vec2 position, const BattleStoreWeaponItemData& data);
    base::Task<> DoAddItemAnimation(bool animate);
    // Sends the weapons on the record's cells back to the store row.
    base::Task<> DropWeaponsToStore(const BattleStoreBagCrossInfo& crossInfo, bool refresh);

    // The weapon anchored there, or null.
    BattleStoreWeaponItem* GetItem(int row, int col) const;
    BattleStoreWeaponItem* GetItem(int index) const { return GetPiece(index); }
    bool GetIsHasWeaponInRowAndCol(int row, int col) const { return GetItem(row, col) != nullptr; }
    // Each weapon with the background cell that is now under its anchor.
    std::vector<std::pair<BagPos, const config::WeaponMergeConfig*>> GetWeaponsForRowAndColDicForDragMode() const;

    // A faint picture of the layer that fills a piece of the unlocked region, and takes no pointer.
    UIBattleStoreBagWeaponLayer* CopyTo(engine::Node* parent) const;

private:
    const ui::CommonItemList& Rows() const override { return *m_ItemList; }
    base::Task<> Redraw(bool) override { return ApplyDatas(false); }

    base::Vec2 _addTempPosition{0, 0};
    int _addTempIndex = -1;
};

} // namespace battle
