// The rules of the merge bag: where a dragged piece would land, what it covers, and every write to the grid in the
// run's data, from which the layers are drawn. It decides by where the cells are on the screen. The form makes a new
// one each time it opens.
#pragma once

#include "base/Ref.h"
#include "battle/ui/bag/BattleStoreBagCrossInfo.h"

namespace battle {

class UIBattleStoreBagDataManager {
public:
    using CrossInfo = BattleStoreBagCrossInfo;
    using Relation = EBattleStoreCrossRelation;

    struct DragInfo {
        base::Ref<battle::BattleStoreWeaponItem> BattleStoreWeaponItem;

        base::Vec2 Position() const;
        // Whether a filled cell of the piece overlaps that background cell.
        bool GetIsCross(int row, int col) const;
    };

    // --- Drag-cell mode: cell pieces are being laid out, and the grid is not written until they are submitted.
    bool GetIsDrageCellMode() const { return _isDrageCellMode; }
    void SetDragCellMode(bool on) { _isDrageCellMode = on; }
    // Pieces that do not touch the bag go back to the store row.
    void SubmitDragCellMode();
    // How many pieces the last submit sent back to the store row.
    int GetReturnedAtSubmit() const { return _returnedAtSubmit; }
    void RefreshBattleRoleDataByAddCell();

    // --- The dragged piece
    void SetDragInfo(BattleStoreWeaponItem* piece) { _dragInfo.BattleStoreWeaponItem = piece; }
    // Nothing before the first drag.
    std::optional<CrossInfo> GetCrossInfo(Relation relation) const;
    CrossInfo HandleCrossForUnlock(Relation relation) const;
    CrossInfo HandleCrossForBagBg(Relation relation) const;
    CrossInfo HandleCrossForAddCell(Relation relation) const;
    bool GetIsOutofBorder(const ui::CommonItemList& itemList, const BattleStoreWeaponItem* piece) const;

    // --- The weapons in the bag
    // The anchor, and the piece, of the weapon that covers the cell.
    BagPos GetCrossWeaponPosIndexInRoleDataByRowAndCol(int row, int col) const;
    BattleStoreWeaponItem* GetWeaponItemInWeaponLayer(int row, int col) const;
    std::vector<BattleStoreWeaponItem*> GetCrossWeaponItemsForWeaponLayer(const CrossInfo& crossInfo) const;
    BagPos GetFirstUnlockRowAndCol() const;
    // Answers the anchor that it wrote, if any.
    BagPos AddWeaponToBattleRoleData(const CrossInfo& crossInfo);
    // The dragged weapon of the record goes into the placed one at that anchor, which becomes the next level.
    void MerginWeaponForRoleData(const CrossInfo& crossInfo, BagPos into);
    void RemoveWeaponsForRoleData(const std::vector<BagPos>& positions);

    // --- The offers
    void RefreshStoreData();
    const std::vector<std::optional<BattleStoreSaleObject>>& GetRefreshStoreData() const;

    // --- What the layers show, and where
    std::vector<BattleStoreCellItemData> GetBagLayerData() const;
    std::vector<BattleStoreCellItemData> GetUnlockLayerData(int& colCount) const;
    std::vector<PieceDataPtr> GetWeaponLayerData() const;
    // Where the top left cell of the weapon's block belongs.
    base::Vec2 GetWeaponPositionForWeaponLayer(const BattleStoreWeaponItem& piece) const;
    base::Vec2 GetWeaponPositionFroAddCellLayer(const BattleStoreWeaponItem& piece) const;
    // Where the floating piece snaps to.
    base::Vec2 GetCenterPositionByCrossInfo(const std::optional<CrossInfo>& crossInfo) const;
    base::Vec2 GetUnlockTempPosition(std::optional<CrossInfo>& crossInfo) const;
    base::Vec2 GetUnlockPosition() const;
    base::Vec2 GetDecorationSize() const;

private:
    // The cells of the list that the piece would land on; sets the record's offset.
    std::vector<BagPos> Land(CrossInfo& crossInfo, const ui::CommonItemList& cells, std::string_view outOfBounds) const;
    BagPos AnchorOf(const CrossInfo& crossInfo) const;

    bool _isDrageCellMode = false;
    int _returnedAtSubmit = 0;
    DragInfo _dragInfo;
};

} // namespace battle
