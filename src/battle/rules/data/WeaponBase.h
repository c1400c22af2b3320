// One weapon of the bag with its final numbers. The run's data holds it until the bag is next recalculated; a weapon or
// a bullet that may outlast that keeps the shared pointer.
#pragma once

#include "base/Enum.h"
#include "battle/rules/data/Attributes.h"
#include "battle/rules/data/Writeable.h"

namespace config {
struct WeaponConfig;
struct WeaponMergeConfig;
} // namespace config

namespace battle {

// The values are the ids of the weapon table.
VORLEK_ENUM(EquipmentIdType, Durian = 1, Laser, Grenade, FishBone, Musket, FireRing, Dagger, Sword, Bow, Boomerang,
            Pistol, Conductor, ZeusStaff, Axe, FireAxe, Sniper);
VORLEK_ENUM(EquipmentTargetType, None, Self, Closest, Random, Front);

// What the weapon entities read.
class IWeaponBase {
public:
    const config::WeaponConfig* WeaponConfig = nullptr;
    const config::WeaponMergeConfig* MergeConfig = nullptr;
    EquipmentIdType IdType{};
    int Index = 0; // its slot in the bag
    AttributeMap AttrDict;
    Writeable<float> ColdDown;
    EquipmentTargetType TargetType{};
    Writeable<int> Attack;
    Writeable<float> Range;
    Writeable<int> BulletCount;
    Writeable<float> BulletSpeed;
    Writeable<float> WeaponRotateSpeed;
    Writeable<float> BulletRotateSpeed;
    Writeable<int> Penetrate;
    int DamageTimes = 1; // the most hits that one bullet deals
    float DamageIntervalOfSameUnit = 1;
};

class WeaponBase : public IWeaponBase {
public:
    WeaponBase(const config::WeaponConfig& weaponConfig, const config::WeaponMergeConfig& mergeConfig,
               AttributeMap attributes, int index);
};

} // namespace battle
