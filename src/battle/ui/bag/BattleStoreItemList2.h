// The row of offers under the merge bag, which also takes back whatever does not fit. It lays its pieces out side by
// side and holds no rules. The layout may scale it down, so that the tallest piece fits on the shelf.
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

    // The x of each piece's centre, given their columns. They close ranks, and even overlap, to stay within the width.
    static std::vector<float> Spread(const std::vector<int>& columns, float width);

private:
    const ui::CommonItemList& Rows() const override { return *this; }
    base::Task<> Redraw(bool makesRoom) override { return ApplyDatas(makesRoom); }

    engine::Sequence m_layout;
};

} // namespace battle
