/*
 * Builds the data of a piece, tells whether two weapons merge, and copies a piece as it changes
 * place.
 */
#include "battle/ui/bag/PieceData.h"

#include "config/content/WeaponTables.h"

namespace battle {

BattleStoreWeaponItemData::BattleStoreWeaponItemData(const config::WeaponMergeConfig* weaponMergeConfig,
                                                     WeaponItemFrom from, config::ShapeConfig shapeConfig)
    : WeaponMergeConfig(weaponMergeConfig), ShapeConfig(std::move(shapeConfig)), From(from) {
    // For a weapon the table's shape replaces the one passed in.
    if (weaponMergeConfig) ShapeConfig = UIBattleStoreBagUtil::GetShapeConfigByWeaponMergeConfig(*weaponMergeConfig);
}

bool BattleStoreWeaponItemData::MergesWith(const config::WeaponMergeConfig* other) const {
    return WeaponMergeConfig && other && WeaponMergeConfig->Id == other->Id && other->MergeTarget != 0;
}

PieceDataPtr BattleStoreWeaponItemData::MovedTo(WeaponItemFrom from) const {
    auto moved = std::make_shared<BattleStoreWeaponItemData>(WeaponMergeConfig, from, ShapeConfig);
    moved->IsUnlockLayer = IsUnlockLayer;
    // Once set, this survives further moves: WeaponLayer to DragLayer sets it, and DragLayer to
    // Store keeps it.
    moved->WasInBag = IsHasWeapon() && IsFromBag();
    return moved;
}

} // namespace battle
