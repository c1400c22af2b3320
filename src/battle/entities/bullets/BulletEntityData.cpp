/*
 * Builds the data that bullets are shown with, from an asset name, a weapon and an attack.
 */
#include "battle/entities/bullets/BulletEntityData.h"

#include "battle/entities/weapons/WeaponLaserEntityLogic.h"

namespace battle {

// `weapon` must not be null, as its node is read at once. IsMainLayser stays false and
// CreateMainBulletSucc unset until the caller fills them in.
LaserBulletData::LaserBulletData(base::Vec3 lockedTargetPos, float lifetime, float lineWidth, ELaserType laserType,
                                 battle::WeaponLaserEntityLogic* weapon)
    : LockedTargetPos(lockedTargetPos), StartTransform(weapon->GetNode(), weapon->Showing()), Lifetime(lifetime),
      LineWidth(lineWidth), LaserType(laserType), WeaponLaserEntityLogic(weapon) {}

std::shared_ptr<BulletEntityData> BulletEntityData::Create(std::string assetName) {
    return CreateCustomEntityData<BulletEntityData>(std::move(assetName));
}

std::shared_ptr<PlayerBulletEntityData> PlayerBulletEntityData::Create(std::string assetName) {
    return CreateCustomEntityData<PlayerBulletEntityData>(std::move(assetName));
}

void PlayerBulletEntityData::Arm(const WeaponPtr& weapon, const AttackInfo& attackInfo) {
    WeaponAttr = weapon;
    // These two are copied beside the shared weapon, so a later change to its numbers does not
    // reach them here.
    DamageTimes = weapon->DamageTimes;
    DamageIntervalOfSameUnit = weapon->DamageIntervalOfSameUnit;
    AttackInfoData = attackInfo;
}

} // namespace battle
