// Fills in and shows the hero's bullets, singly or in the patterns that weapons fire. It keeps none: they end
// themselves.
#pragma once

#include "base/Delegate.h"
#include "battle/entities/bullets/BulletEntityData.h"
#include "battle/entities/managers/IEntityManagerLite.h"
#include "framework/entity/EntityLogic.h"

namespace battle {

enum class EquipmentIdType;
class BulletZeusStaffLightningEntityData;

class PlayerBulletManager : public IEntityManagerLite {
public:
    using Logic = framework::EntityLogicType;

    // For the weapons that throw or call down their bullets.
    static Logic GetPlayerBulletLogicType(EquipmentIdType idType);

    // All of these log an empty asset name and show nothing.
    void SpawnSimpleBullet(const std::string& assetPath, base::Vec3 position, Logic logic);
    void SpawnSimpleBullet(const std::string& assetPath, base::Vec3 position, base::Vec3 direction, Logic logic);
    void SpawnSimpleBullet(const std::shared_ptr<CustomEntityDataBase>& data, Logic logic);
    void SpawnSplitSimpleBullet(const std::string& assetPath, const std::optional<SplitBulletData>& split,
                                base::Vec3 position, base::Vec3 direction, Logic logic);
    void SpawnBullet(const std::string& assetName, Logic logic, const base::Action<PlayerBulletEntityData&>& setter);

    // These take the bullet's template from the weapon's merge row, and do nothing if it names none.
    // A fan from the hero, five degrees apart.
    void SpawnSectorBullet(const WeaponPtr& weapon, const AttackInfo& attackInfo, base::Vec2 direction, Logic logic);
    // One that splits off `previous`.
    void SpawnLineBullet(const PlayerBulletEntityData& previous, base::Vec2 direction, base::Vec3 position,
                         Logic logic);
    // A ring that rides on the weapon entity.
    void SpawnFishBone(WeaponEntityLogicBase* weaponEntity, const WeaponPtr& weapon, const AttackInfo& attackInfo);
    void SpawnAttachBullet(WeaponEntityLogicBase* weaponEntity, Logic logic, const AttackInfo& attackInfo);
    void SpawnAttachBullet(WeaponEntityLogicBase* weaponEntity, Logic logic, const AttackInfo& attackInfo,
                           const LaserBulletData& laser);
    // A beam that does not ride on its weapon.
    void SpawnReflectLaserBullet(WeaponEntityLogicBase* weaponEntity, Logic logic, const AttackInfo& attackInfo,
                                 const LaserBulletData& laser);

    void SpawnZeusStaffLighting(int entityId, const base::Action<BulletZeusStaffLightningEntityData&>& setter);

    bool IsTypeMatch(const framework::EntityLogic& logic) const override;
};

} // namespace battle
