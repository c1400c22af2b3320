// The row of offers under the merge bag, which also takes back whatever does not fit. It lays its pieces out side by
// side, each whole and apart from the next however it is tilted, and holds no rules. The layout may scale it down, so
// that the tallest piece fits on the shelf.
//
// While the shop is open the offers keep their places, so that the finger finds the next one where it was: a piece
// that leaves the row leaves its gap, one that comes takes free room nearest to where it was dropped, and only when
// there is none does the whole row spread anew. New offers spread anew.
#pragma once

#include "battle/ui/bag/PieceHolder.h"
#include "engine/tween/Tween.h"
#include "ui/list/CommonItemList.h"

#include <map>
#include <optional>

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
    // A hidden piece keeps its room. A later layout takes over from an earlier one.
    base::Task<> LayoutItems(bool isLayoutWithAnimation, base::Action<> callback = {});

    // Where the pieces stand, given the box that each takes on the row, as wide and tall as it is turned: the x of
    // each centre, and how much all are shrunk so that the row stays within the width and height.
    struct Spreading {
        std::vector<float> places;
        float scale = 1;
    };
    static Spreading Spread(const std::vector<base::Vec2>& boxes, base::Vec2 room);
    // The centre nearest to `wanted` at which a box of that width, shrunk by `scale`, lies within the row's width and
    // a gap clear of the placed boxes, given by centre and width; none where there is no such room.
    static std::optional<float> FreePlace(float width, float wanted, float scale, float room,
                                          const std::vector<std::pair<float, float>>& placed);

private:
    // Gives every piece a place, keeping those that have one where they can all stay.
    void Settle(const std::vector<BattleStoreWeaponItem*>& pieces);

    const ui::CommonItemList& Rows() const override { return *this; }
    base::Task<> Redraw(bool makesRoom) override { return ApplyDatas(makesRoom); }

    engine::Sequence m_layout;
    std::map<PieceDataPtr, float> m_places;
    float m_scale = 1;
};

} // namespace battle
