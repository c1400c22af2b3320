// The small records of a shop point: a cell of the merge bag and an offer of the store.
#pragma once

#include <cstdint>

namespace config {
struct WeaponMergeConfig;
}

namespace battle {

enum class BattleStoreCellStatus { Lock, Unlock };
enum class BattleBagFreezeState : std::uint8_t { None, CannotBuy, CannotSellWeapon, FreezeAll };
enum class EBattleStoreSaleObjectType { Weapon, Grid };

// A weapon is recorded at its anchor only: the cell under the first filled cell of its shape.
struct BattleStoreCellObjcet {
    int row = 0;
    int col = 0;
    BattleStoreCellStatus Status = BattleStoreCellStatus::Lock;
    const config::WeaponMergeConfig* WeaponMergeConfig = nullptr;

    bool IsHasWeapon() const { return WeaponMergeConfig != nullptr; }
    // Both leave each cell in its place.
    void Replace(const BattleStoreCellObjcet& other);
    void Exchange(BattleStoreCellObjcet& other);
};

struct BattleStoreSaleObject {
    explicit BattleStoreSaleObject(EBattleStoreSaleObjectType objectType, int shapeId = 0);
    BattleStoreSaleObject(EBattleStoreSaleObjectType objectType, int weaponMergeId, int shapeId);

    EBattleStoreSaleObjectType ObjectType;
    int WeaponMergeId;
    int ShapeId;

    int CalculateHash() const;
    int GetHashCode() const { return _hash; }

private:
    int _hash;
};

} // namespace battle
