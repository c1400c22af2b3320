// The row of offers under the merge bag, which also takes back whatever does not fit. It lays its pieces out side by
// side, each whole and apart from the next however it is tilted, and holds no rules. The layout may scale it down, so
// that the tallest piece fits on the shelf.
#pragma once

#include "battle/ui/bag/PieceHolder.h"
#include "engine/tween/Tween.h"
#include "ui/list/CommonItemList.h"

namespace battle {

class BattleStoreItemList2 : public ui::CommonItemList, public PieceHolder {
    VORLEK_COMPONENT(BattleStoreItemList2, ui::CommonItemList);

public:
    base::Task<> Refresh() { return ApplyDatas(true); }
    base::Task<> ApplyStoreData(std::vector<PieceDataPtr> offers);
    base::Task<> ApplyDatas(bool isLayoutWithAnimation, base::Action<> callback = {});
    // The piece slides into its place from the position.
    base::Task<> AddItemByPosition(base::Vec2 position, PieceDataPtr weaponItemData);
    int GetInsertIndexByX(float x) const;
    // Raises the offer by one level. Null for an index outside the row.
    BattleStoreWeaponItem* MerginWeapon(int index, base::Action<> callback = {});
    // Hidden pieces take no room. A later layout takes over from an earlier one.
    base::Task<> LayoutItems(bool isLayoutWithAnimation, base::Action<> callback = {});

    // Where the pieces stand, given the box that each takes on the row, as wide and tall as it is turned: the x of
    // each centre, and how much all are shrunk so that the row stays within the width and height.
    struct Spreading {
        std::vector<float> places;
        float scale = 1;
    };
    static Spreading Spread(const std::vector<base::Vec2>& boxes, base::Vec2 room);

private:
    const ui::CommonItemList& Rows() const override { return *this; }
    base::Task<> Redraw(bool makesRoom) override { return ApplyDatas(makesRoom); }

    engine::Sequence m_layout;
};

} // namespace battle
