// The ways in which a weapon sends out its bullets. What the bullets then do is in bullets/BulletKinds.h.
#pragma once

#include "base/Task.h"
#include "battle/entities/weapons/WeaponEntityLogicBase.h"

namespace battle {

// Throws its bullets a tenth of a second apart, all at the place it first aimed at.
class WeaponNormalEntityLogic : public WeaponEntityLogicBase {
    void OnEquip() override;
    base::Task<> NormalAttack(base::Owner showing);
};

// Looses them all at once, in a fan from the hero.
class WeaponBowEntityLogic : public WeaponEntityLogicBase {
    void OnEquip() override { FireOnColdDown({this, &WeaponBowEntityLogic::BowAttack}); }
    void BowAttack();
};

// Calls each down on an enemy of its own.
class WeaponConductorEntityLogic : public WeaponEntityLogicBase {
    void OnEquip() override { FireOnColdDown({this, &WeaponConductorEntityLogic::ConductorAttack}); }
    void ConductorAttack();

    std::vector<base::Vec3> _tempPosList;
};

// Turns for ever, with its bullets in a ring round it.
class WeaponFishBoneEntityLogic : public WeaponEntityLogicBase {
public:
    const IReadonly<float>* TryGetColdDown() override { return nullptr; }

private:
    void OnEquip() override;
    void RefreshBullet();
};

// Wears its one bullet as an aura.
class WeaponFireHaloEntityLogic : public WeaponEntityLogicBase {
public:
    const IReadonly<float>* TryGetColdDown() override { return nullptr; }

private:
    void OnEquip() override;

    Writeable<int> m_iconCount{1};
};

} // namespace battle
