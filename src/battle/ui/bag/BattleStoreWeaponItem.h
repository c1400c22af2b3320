// A piece on the screen: a block of cells as large as its shape, with the weapon's picture on top. Its position is its
// centre. It is a row of a list, and shows whichever piece that list binds to it.
#pragma once

#include "base/Task.h"
#include "battle/ui/bag/PieceData.h"
#include "ui/list/CommonItem.h"

namespace battle {

class BattleStoreBagCrossInfo;
class BattleStoreCellItem;

class BattleStoreWeaponItem : public ui::DataItem<PieceDataPtr> {
    VORLEK_COMPONENT(BattleStoreWeaponItem, ui::CommonItem);

public:
    struct Corners {
        BagPos leftTop{100, 100}, rightTop{100, -1}, leftBottom{-1, 100}, rightBottom{-1, -1};
    };

    VORLEK_CONTROLS(m_ItemList, (engine::Image, m_Icon), (engine::Image, m_Shade));

    int CurrentIndex() const { return Index(); }
    void BindDataWithoutShow(PieceDataPtr itemData);
    // The cells are in their places when this returns.
    void ShowByData() override;
    // While cell pieces are being laid out, weapons are dimmed and cannot be picked up.
    void SetDragable();
    // A dimmed weapon is drawn as one faint tile: its picture at half strength over a grey print of itself, through
    // which nothing below shows.
    void SetDimmed(bool dimmed);
    void RefreshCells();
    void ApplyCells();
    // Each cell takes the mark of the bag cell that it lies on.
    void SetCross(const BattleStoreBagCrossInfo& crossInfo);
    // Marks a piece of new cells that lies clear of the bag, until it is drawn anew.
    void SetApart(bool apart);

    base::Vec2 Position() const { return GetNode()->Position(); }
    // Also ends a glide.
    void SetPosition(base::Vec2 position);
    base::Task<> Glide(base::Vec2 from, base::Vec2 to);

    std::vector<BattleStoreCellItem*> GetAllCells() const;
    // The cells of the shape itself, without the empty corners of its block.
    std::vector<BattleStoreCellItem*> GetUnlockCells() const;
    // The top left cell of the block, filled or not. Null and zero without cells.
    BattleStoreCellItem* GetFirstCell() const;
    base::Vec2 GetFirstCellPosition() const;
    BattleStoreCellItem* GetFirstVisibleUnlockCell() const;
    engine::Image* GetIconImage() const;
    // The bag cells under the shape's outermost cells.
    Corners GetLeftAndRightCellPos() const;

protected:
    // Sizes the piece for a block of cells.
    void SetExtent(int rows, int cols);
    // The picture takes its sprite's size, and the grey print follows it.
    void OnPictureLoaded();
    void ShowShade();

    std::vector<BattleStoreCellItemData> _cellItemDatas;
};

} // namespace battle
