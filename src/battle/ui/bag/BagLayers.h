// Four of the merge bag's layers: the whole grid behind it, its unlocked cells, the frame round them, and the piece in
// the player's hand. They belong to the bag's form, and only read the grid.
#pragma once

#include "base/Task.h"
#include "battle/ui/bag/BattleStoreWeaponItem.h"
#include "battle/ui/bag/UIBattleStoreBagDataManager.h"

namespace battle {

// Every cell that the bag could grow to. It is only seen in drag-cell mode, where it tells which cell a position is.
class UIBattleStoreBagBgLayer : public engine::Component {
    VORLEK_COMPONENT(UIBattleStoreBagBgLayer, engine::Component);

public:
    VORLEK_CONTROLS(m_ItemList, (engine::GridLayout, m_GridLayoutGroup));

    // Once; the cells keep the status they had then.
    void Init();
    // Fades in or out.
    base::Task<> Refresh();
    void ApplyDatas();
    base::Vec2 GetSize() const;
    BattleStoreCellItem* GetItem(int row, int col) const;
    bool GetIsUnlock(int row, int col) const;
    bool GetIsOutOfIndex(int row, int col) const { return row < 0 || col < 0 || row > _maxRow || col > _maxCol; }
    std::optional<BattleStoreBagCrossInfo> CheckCross(EBattleStoreCrossRelation relation);
    void ClearCross();

private:
    bool _isInit = false;
    std::vector<BattleStoreCellItemData> _cellItemDatas;
    int _maxRow = 0;
    int _maxCol = 0;
};

// The smallest box round the unlocked cells, which carry their coordinates on the grid. It is itself a piece, with the
// unlocked region as its shape. The weapon layer is its child.
class UIBattleStoreUnlockLayer2 : public BattleStoreWeaponItem {
    VORLEK_COMPONENT(UIBattleStoreUnlockLayer2, BattleStoreWeaponItem);

public:
    // The list is the same as the piece's.
    VORLEK_CONTROLS((ui::CommonItemList, m_WeaponItemList), (engine::GridLayout, m_GridLayoutGroup));

    // In drag-cell mode it then hands itself over to the add-cell layer.
    base::Task<> Refresh();
    void ApplyDatas(std::vector<BattleStoreCellItemData> cells, base::Action<> callback = {});
    void ReRefreshWeaponData();
    config::ShapeConfig CalculateShape() const;
    base::Vec2 GetSize() const { return GetNode()->Size(); }
    // Where it lies exactly over its cells of the background.
    base::Vec2 GetCenterPositionForBagBg() const;
    BattleStoreCellItem* GetItem(int row, int col) const;
    bool GetIsUnlock(int row, int col) const;
    std::pair<int, int> GetUnlockRowsAndCols() const { return CalculateShape().GetRowsAndCols(); }
    std::optional<BattleStoreBagCrossInfo> CheckCross(EBattleStoreCrossRelation relation);
    void ClearCross();
    void SetVisible(bool visible);
};

class UIBattleDecorationsLayer : public engine::Component {
public:
    // Grows or shrinks round the cells that are shown.
    base::Task<> Refresh();
};

class UIBattleStoreAnyDragLayer : public engine::Component {
    VORLEK_COMPONENT(UIBattleStoreAnyDragLayer, engine::Component);

public:
    // The shield keeps other pointers off the form's buttons while a piece is in hand.
    VORLEK_CONTROLS((BattleStoreWeaponItem, m_BattleStoreWeaponItem), m_Rect_Shield);

    void AddToLayer(PieceDataPtr data, base::Vec2 position);
    // Moves the piece and marks the cells under it.
    void OnDrag(const engine::PointerEvent& eventData);
    // Clears the marks and hides the piece, which keeps its place for the drop to be judged by.
    void OnPointUp();
    void AddCopyWeaponLayer(engine::Node* parent);
    void DestoryCopyWeaponLayer();
    base::Vec3 GetOrignPosBeforeAddToDrag() const { return _orignPos; }
    base::Vec2 GetDragingItemFirstVisibleCellPosition() const;

private:
    base::Vec3 _orignPos{0, 0, 0};
};

} // namespace battle
