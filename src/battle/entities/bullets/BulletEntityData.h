// What the hero's bullets are shown with. PlayerBulletManager fills these in.
#pragma once

#include "base/Delegate.h"
#include "battle/entities/base/CustomEntityDataBase.h"
#include "battle/entities/base/EntityRef.h"
#include "battle/rules/damage/AttackInfo.h"
#include "battle/rules/data/WeaponBase.h"

#include <optional>

namespace engine {
class Node;
}

namespace battle {

class BulletLaserEntityLogic;
class CharacterEntityLogicBase;
class WeaponEntityLogicBase;
class WeaponLaserEntityLogic;

// Shared, so that a bullet in flight keeps the numbers it was fired with when the bag changes.
using WeaponPtr = std::shared_ptr<IWeaponBase>;

// Marks a bullet that has split, and those that split off it: none of them splits again.
struct SplitBulletData {
    bool IsSplit = false;
    EntityRef<CharacterEntityLogicBase> DamageEnemy; // The pieces fly through this one.
    int SplitCount = 0;
    base::Vec3 SplitPos{0};
};

// None is the plain beam, straight up to the first enemy.
enum class ELaserType { None, Reflect, FixedDir };

struct LaserBulletData {
    LaserBulletData(base::Vec3 lockedTargetPos, float lifetime, float lineWidth, ELaserType laserType,
                    battle::WeaponLaserEntityLogic* weapon);

    base::Vec3 LockedTargetPos;
    base::Ref<engine::Node> StartTransform;
    float Lifetime;
    float LineWidth;
    ELaserType LaserType;
    base::Action<BulletLaserEntityLogic*> CreateMainBulletSucc;
    bool IsMainLayser = false;
    EntityRef<battle::WeaponLaserEntityLogic> WeaponLaserEntityLogic;
};

class BulletEntityData : public CustomEntityDataBase {
public:
    static std::shared_ptr<BulletEntityData> Create(std::string assetName);

    int DamageTimes = 0;
    float DamageIntervalOfSameUnit = 0;
    AttackInfo AttackInfoData;
    base::Vec2 Direction{0}; // Of any length.
    std::optional<base::Vec3> BezierTargetPoint;
    std::optional<base::Vec3> BezierControlPoint;
    std::optional<battle::SplitBulletData> SplitBulletData;
    std::optional<battle::LaserBulletData> LaserBulletData;
};

class PlayerBulletEntityData : public BulletEntityData {
public:
    static std::shared_ptr<PlayerBulletEntityData> Create(std::string assetName);

    WeaponPtr WeaponAttr;
    EntityRef<WeaponEntityLogicBase> WeaponEntityLogic; // Only for a bullet that rides on its weapon.

    // Takes the weapon, its hit count and interval, and the attack.
    void Arm(const WeaponPtr& weapon, const AttackInfo& attackInfo);
};

} // namespace battle
