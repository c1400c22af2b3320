// What the pieces of the merge bag and their cells show. A piece is a weapon, or a shape of new bag cells.
#pragma once

#include "battle/rules/data/BagRecords.h"
#include "battle/ui/bag/UIBattleStoreBagUtil.h"
#include "config/content/ShapeTables.h"

#include <optional>

namespace battle {

enum class WeaponItemFrom { None, Store, BagBgLayer, UnlockLayer, DragLayer, WeaponLayer, AddCellLayer };

// The mark on a cell under a dragged piece.
enum class BattleStoreCellCrossStatus { None, Success, Error, Mergin, CellNotEnough };

// Shared by the list that holds the piece, the row that draws it and, while it is dragged, the floating piece.
struct BattleStoreWeaponItemData {
    using WeaponItemFrom = battle::WeaponItemFrom;

    // A weapon brings its own shape.
    BattleStoreWeaponItemData(const config::WeaponMergeConfig* weaponMergeConfig, WeaponItemFrom from,
                              config::ShapeConfig shapeConfig = {});

    const config::WeaponMergeConfig* WeaponMergeConfig;
    config::ShapeConfig ShapeConfig;
    WeaponItemFrom From;
    // It is in the player's hand: it keeps its place in its list, unseen.
    bool IsHideByAlpha = false;
    bool isCanDrag = true;
    // It stands for the whole unlocked region.
    bool IsUnlockLayer = false;
    // A weapon that was in the bag, or was merged from one: the player's own, which the shelf must not lose unsaid.
    bool WasInBag = false;

    bool IsHasWeapon() const { return WeaponMergeConfig != nullptr; }
    // Both are the same weapon at the same level, and there is a next one.
    bool MergesWith(const config::WeaponMergeConfig* other) const;
    bool IsFromBag() const { return WasInBag || From == WeaponItemFrom::WeaponLayer; }
    // The same piece, as new in another place.
    std::shared_ptr<BattleStoreWeaponItemData> MovedTo(WeaponItemFrom from) const;

    // The anchor of a weapon in the bag.
    BagPos GetPosIndex() const { return _posIndex; }
    void SetPosIndex(int row, int col) { _posIndex = {row, col}; }

    // Where a piece that has just joined the store row slides in from.
    std::optional<base::Vec2> GetIsTempAdd() const { return _tempAddFromPosition; }
    void SetTempAdd(base::Vec2 position) { _tempAddFromPosition = position; }
    void ClearTempAdd() { _tempAddFromPosition.reset(); }

private:
    BagPos _posIndex = kNoBagPos;
    std::optional<base::Vec2> _tempAddFromPosition;
};

using PieceDataPtr = std::shared_ptr<BattleStoreWeaponItemData>;

struct BattleStoreCellItemData {
    // On the grid for the background and the unlock layer; within the shape for a piece.
    int Row = 0;
    int Col = 0;
    battle::BattleStoreCellStatus BattleStoreCellStatus = battle::BattleStoreCellStatus::Lock;
    WeaponItemFrom CellFrom = WeaponItemFrom::None;
    // It belongs to a piece without a weapon.
    bool IsStoreCellForGrid = false;
    bool isCanDrag = true;
    BattleStoreCellCrossStatus CrossStatus = BattleStoreCellCrossStatus::None;
    // Its piece of new cells lies clear of the bag, and Done gives it back. Shown where no other mark is.
    bool IsApart = false;

    bool isUnlock() const { return BattleStoreCellStatus == battle::BattleStoreCellStatus::Unlock; }
    BagPos Pos() const { return {Row, Col}; }
};

} // namespace battle
