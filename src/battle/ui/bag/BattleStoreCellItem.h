// One cell of a piece, of the bag or of its background. Its position is its top left corner. A piece is picked up by
// any of its cells, and that cell sees the drag through to the drop (BattleStoreCellDrag.cpp).
#pragma once

#include "base/Task.h"
#include "battle/ui/bag/PieceData.h"
#include "engine/input/PointerEvent.h"
#include "ui/list/CommonItem.h"

namespace engine {
class Graphic;
}

namespace battle {

class BattleStoreBagCrossInfo;
class BattleStoreWeaponItem;
struct MergeTarget;

class BattleStoreCellItem : public ui::DataItem<BattleStoreCellItemData>,
                            public engine::IPointerDownHandler,
                            public engine::IDragHandler,
                            public engine::IPointerUpHandler {
    VORLEK_COMPONENT(BattleStoreCellItem, ui::CommonItem);

public:
    enum class CellDragStatus { None, Down, Drag };

    VORLEK_CONTROLS((engine::Image, m_ImgBackground), (engine::Image, m_ImgUnlock), (engine::Image, m_ImgCross),
                    (engine::Graphic, m_HitArea));

    base::Vec2 Position() const { return GetNode()->Position(); }
    void ShowByData() override;
    void SetCross();

    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;

protected:
    void OnDisable() override;

private:
    base::Task<> Release(engine::PointerEvent event);

    // These are given the piece that was picked up: as soon as it leaves its list, this row shows another.
    static base::Task<> Drop(PieceDataPtr piece);
    static base::Task<> Merge(PieceDataPtr piece, const BattleStoreBagCrossInfo& cross, const MergeTarget& target);
    static base::Task<> SetWeaponAlphaVisible(const PieceDataPtr& piece, bool isVisible);
    static base::Task<> DeleteWeaponItem(const PieceDataPtr& piece);
    static base::Task<> InsertToStoreByDrag(const PieceDataPtr& piece);
    static base::Task<> InsertToWeaponLayer(const PieceDataPtr& piece);
    static base::Task<> InsertToAddCellLayer(const PieceDataPtr& piece);
    static base::Task<> ResetToUnlockPos(const PieceDataPtr& piece);

    CellDragStatus _cellDragStatus = CellDragStatus::None;
    // From the press to the release.
    PieceDataPtr m_held;
};

// The cell of a list that has these coordinates, or null.
BattleStoreCellItem* FindCell(const ui::CommonItemList& cells, BagPos pos);

} // namespace battle
