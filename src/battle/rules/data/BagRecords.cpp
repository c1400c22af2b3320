/*
 * Moves contents between bag cells and gives each store offer a hash that is worked out once, when
 * it is made.
 */
#include "battle/rules/data/BagRecords.h"

#include "base/Math.h"

#include <utility>

namespace battle {

void BattleStoreCellObjcet::Replace(const BattleStoreCellObjcet& other) {
    Status = other.Status;
    WeaponMergeConfig = other.WeaponMergeConfig;
}

void BattleStoreCellObjcet::Exchange(BattleStoreCellObjcet& other) {
    std::swap(Status, other.Status);
    std::swap(WeaponMergeConfig, other.WeaponMergeConfig);
}

// A lone number is the shape; the merge id is then 0.
BattleStoreSaleObject::BattleStoreSaleObject(EBattleStoreSaleObjectType objectType, int shapeId)
    : BattleStoreSaleObject(objectType, 0, shapeId) {}

BattleStoreSaleObject::BattleStoreSaleObject(EBattleStoreSaleObjectType objectType, int weaponMergeId, int shapeId)
    : ObjectType(objectType), WeaponMergeId(weaponMergeId), ShapeId(shapeId), _hash(CalculateHash()) {}

int BattleStoreSaleObject::CalculateHash() const {
    // An offer of type Weapon with merge id 5 gives 8998. The constructor can call this because
    // _hash is declared after the fields read here.
    return base::WrappingAdd(WeaponMergeId, 23 * static_cast<int>(ObjectType) + 8993);
}

} // namespace battle
