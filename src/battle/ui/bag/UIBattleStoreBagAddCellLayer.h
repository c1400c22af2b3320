// The pieces on the background grid in drag-cell mode: the unlocked region with a copy of its weapons, and the cell
// pieces laid out so far. It is empty at any other time. Nothing here reaches the grid until the player submits.
#pragma once

#include "battle/ui/bag/BattleStoreBagCrossInfo.h"
#include "battle/ui/bag/PieceHolder.h"

#include <map>

namespace battle {

class UIBattleStoreBagAddCellLayer : public engine::Component, public PieceHolder {
    VORLEK_COMPONENT(UIBattleStoreBagAddCellLayer, engine::Component);

public:
    VORLEK_CONTROLS(m_ItemList);

    // Lays the floating piece on the grid, where it glides into place from the position.
    base::Task<> AddToLayer(base::Vec2 position, const BattleStoreWeaponItemData& data);
    // Takes the unlock layer's place, and hides it.
    void AddUnlockLayer();
    base::Task<> DeleteItem(int index) override;
    void Clear();
    base::Task<> ApplyDatas(bool isAddAnimation);
    void LayoutItems();
    base::Task<> DoAddItemAnimation();

    void AddCopyWeaponLayer2(engine::Node* parent);
    void DestoryCopyWeaponLayer();
    UIBattleStoreBagWeaponLayer* GetWeaponLayer() const { return _tempWeaponLayer.Get(); }

    BattleStoreWeaponItem* GetItem(int index) const { return GetPiece(index); }
    // Where the piece rests; zero for one that is not here.
    base::Vec2 GetPosition(const PieceDataPtr& data) const;
    base::Vec2 GetUnlockLayerPosition() const;
    // Whether a filled cell of any piece that is shown lies on that bag cell.
    bool GetIsUnlock(int row, int col) const;
    std::vector<BagPos> GetUnlockListRowAndColForWeaponItem(const BattleStoreWeaponItem& piece) const;

    std::optional<BattleStoreBagCrossInfo> CheckCross(EBattleStoreCrossRelation relation);
    void ClearCross();

    // Whether one of those bag cells shares an edge with a filled cell of the unlocked region itself.
    bool GetIsTouchRegion(const std::vector<BagPos>& cells) const;
    // The pieces that share no edge with the unlocked region itself; a chain of pieces does not count. Done gives
    // them back to the shelf.
    std::vector<BattleStoreWeaponItem*> GetDetachedItems() const;
    // Marks those in red where they rest, and clears the mark of the others.
    void ShowDetachedItems();
    // Those, remembered for the submit.
    std::vector<BattleStoreWeaponItem*> CheckDisableWeaponItems();
    // All but those.
    std::vector<BattleStoreWeaponItem*> GetEnableAddWeapons() const;

private:
    const ui::CommonItemList& Rows() const override { return *m_ItemList; }
    base::Task<> Redraw(bool) override { return ApplyDatas(false); }
    void Add(const BattleStoreWeaponItemData& data, base::Vec2 restingPlace);
    BattleStoreWeaponItem* RegionPiece() const;

    std::map<PieceDataPtr, base::Vec2> _posDic;
    base::Vec2 _addTempPosition{0, 0};
    int _addTempIndex = -1;
    base::Ref<UIBattleStoreBagWeaponLayer> _tempWeaponLayer;
    std::vector<BattleStoreWeaponItem*> _tempDisableItems;
};

} // namespace battle
