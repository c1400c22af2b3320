// A weapon from the bag, riding unseen on the hero or his elf until the bag next changes. It aims, and hands its
// bullets a copy of its attack; its kinds (WeaponKinds.h, WeaponLaserEntityLogic.h) decide what to fire.
#pragma once

#include "battle/entities/base/CustomEntityLogicBase.h"
#include "battle/rules/damage/AttackInfo.h"
#include "battle/rules/data/WeaponBase.h"
#include "battle/rules/data/Writeable.h"

#include <optional>

namespace config {
struct WeaponConfig;
}

namespace battle {

class WeaponEntityData : public CustomEntityDataBase {
public:
    static std::shared_ptr<WeaponEntityData> Create(std::string assetName);

    std::shared_ptr<IWeaponBase> WeaponAttribute;
    const config::WeaponConfig* WeaponConfig = nullptr;
    float AngleZ = 0; // Keeps the bullets of two orbiting weapons apart.
};

class IColdDown {
public:
    virtual ~IColdDown() = default;
    // Seconds between two shots; null for a weapon that is always at work.
    virtual const IReadonly<float>* TryGetColdDown() = 0;
};

class WeaponEntityLogicBase : public CustomEntityLogicBase, public IColdDown {
public:
    // Of the latest show.
    std::shared_ptr<battle::WeaponEntityData> WeaponEntityData;
    std::shared_ptr<IWeaponBase> WeaponAttr;
    AttackInfo WeaponAttackInfo;

    const IReadonly<float>* TryGetColdDown() override;

protected:
    struct Aim {
        base::Vec3 firePosition;
        base::Vec3 direction; // Of any length.
        base::Vec3 targetPosition;
    };

    void OnShow(const base::Any& userData) override;
    // Shown with a weapon: the kind adds its behaviours.
    virtual void OnEquip() {}
    void FireOnColdDown(base::Action<> attack);
    void PlayFireSound() const;
    // Nothing if there is no enemy to aim at, or the target type does not aim.
    std::optional<Aim> TryGetPosAndDir(EquipmentTargetType targetType, float range) const;

private:
    int _soundId = 0;
};

} // namespace battle
