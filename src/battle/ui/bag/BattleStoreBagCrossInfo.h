// Which cells of a layer the dragged piece would land on, each with its mark. It is worked out for one move or one
// drop, and not kept.
#pragma once

#include "base/Enum.h"
#include "battle/ui/bag/PieceData.h"

namespace battle {

class BattleStoreWeaponItem;

enum class EBattleStoreBagLayerType { None, Store, Unlock, Drag, BagBg, AddCell };

// What is dragged over what.
VORLEK_ENUM(EBattleStoreCrossRelation, None, WeaponToUnlock, CellToBag, CellToUnlock, CellToAddCell, UnlockToBag,
            UnlockToAddCell);

// The weapon that the dragged one merges into.
struct MergeTarget {
    BattleStoreWeaponItem* weaponItem = nullptr;
    // -1 for a weapon in the bag.
    int inStoreIndex = -1;
};

class BattleStoreBagCrossInfo {
public:
    using Marks = std::vector<std::pair<BagPos, BattleStoreCellCrossStatus>>;

    BattleStoreBagCrossInfo(BattleStoreWeaponItem* dragWeaponItem, EBattleStoreBagLayerType crossForLayer)
        : DragWeaponItem(dragWeaponItem), CrossForLayer(crossForLayer) {}

    BattleStoreWeaponItem* DragWeaponItem;
    EBattleStoreBagLayerType CrossForLayer;
    // What would put the piece's top left cell on the nearest cell of the layer.
    base::Vec2 Offset{0, 0};

    void SetOffset(base::Vec2 offset) { Offset = offset; }
    // A cell keeps the place it was first added in.
    void AddCross(int row, int col, BattleStoreCellCrossStatus status);
    void ChangeAllToStatus(BattleStoreCellCrossStatus status);
    BattleStoreCellCrossStatus Get(int row, int col) const;
    const Marks& GetCrossInfoDic() const { return _crossInfo; }
    std::vector<BagPos> GetCrossRowAndCols() const;
    int GetCrossCount(BattleStoreCellCrossStatus status) const;
    int GetAllCrossCount() const { return static_cast<int>(_crossInfo.size()); }
    // Every cell of the dragged shape may go where it is.
    bool Fits() const;

    // An equal weapon in the bag lies under half of the dragged one at least or, failing that, an equal offer under
    // its centre.
    std::optional<MergeTarget> GetIsCanMergin() const;
    std::optional<MergeTarget> GetIsCanMerginForStore() const;

private:
    Marks _crossInfo;
};

} // namespace battle
