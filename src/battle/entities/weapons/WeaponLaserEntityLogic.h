// The laser. It rests for its cooldown after each beam, and keeps aiming for its beams while they burn. Its attributes
// make the plain beam one that reflects, or one that pierces and is joined by thinner ones.
#pragma once

#include "battle/entities/bullets/BulletEntityData.h"
#include "battle/entities/weapons/WeaponEntityLogicBase.h"

namespace battle {

class WeaponLaserEntityLogic : public WeaponEntityLogicBase {
public:
    static constexpr float kDefaultWidth = 0.7f;

    // Empty until the last main beam is shown, and null once that has gone.
    std::optional<EntityRef<BulletLaserEntityLogic>> MainLaserEntityLogic;

    const IReadonly<float>* TryGetColdDown() override;
    // Where a beam of this laser's type should end now.
    std::optional<base::Vec3> TyrGetLaserLockPos() const;
    std::optional<base::Vec3> TryGetReflectLaserPos() const;
    bool HasEnemyInSceen(float range) const;
    bool IsMainLaserOver() const;

private:
    void OnEquip() override;
    void AfterBehaviours() override;
    void InitLaserType();
    void FireMainLaser();
    void FireLaser();
    void SpawnLaser(float width, bool isMain);
    std::optional<base::Vec3> FindTarget(EquipmentTargetType targetType, float range) const;

    Writeable<float> m_coldDown;
    float _lifeTime = 1;
    int _subLaserCount = 0;
    bool _isSubLaserActive = false;
    float _subLaserSpawnTime = 0;
    float _currentTime = 0;
    float _laserWidth = kDefaultWidth;
    ELaserType _laserType = ELaserType::None;
};

} // namespace battle
