// What the store row, the weapon layer and the add-cell layer have in common: a list of pieces, of which row i shows
// entry i. A change is bound to the rows at once; the task it answers ends when the pieces have come to rest.
#pragma once

#include "base/Task.h"
#include "battle/ui/bag/BattleStoreWeaponItem.h"

namespace battle {

class PieceHolder {
public:
    const std::vector<PieceDataPtr>& GetDataList() const { return _dataList; }
    // -1 and null for what is not there.
    int IndexOf(const PieceDataPtr& piece) const;
    BattleStoreWeaponItem* GetPiece(int index) const;
    std::vector<BattleStoreWeaponItem*> GetAllItems() const;

    // Both ignore an index outside the list.
    base::Task<> SetVisible(int index, bool isVisible);
    virtual base::Task<> DeleteItem(int index);

protected:
    ~PieceHolder() = default;

    virtual const ui::CommonItemList& Rows() const = 0;
    // Shows the list after a piece was hidden or shown (`makesRoom`), or removed.
    virtual base::Task<> Redraw(bool makesRoom) = 0;

    std::vector<PieceDataPtr> _dataList;
};

} // namespace battle
