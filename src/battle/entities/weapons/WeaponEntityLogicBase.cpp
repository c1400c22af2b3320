/*
 * Readies a weapon when it is shown and offers what it needs to fire: cooldown, sound and aim.
 * OnShow must have found a WeaponAttr first, because the cooldown and the aim dereference it.
 * OnEquip is called last, when the attack info and the sound are filled in.
 */
#include "battle/entities/weapons/WeaponEntityLogicBase.h"

#include "base/Random.h"
#include "battle/entities/base/ColdDownBehaviours.h"
#include "battle/entities/managers/EnemyManager.h"
#include "battle/entities/managers/EntityManagers.h"
#include "battle/entities/managers/PlayerManager.h"
#include "config/content/WeaponTables.h"
#include "shell/managers/SoundManager.h"
#include "shell/registry/CustomGameEntry.h"

namespace battle {

std::shared_ptr<WeaponEntityData> WeaponEntityData::Create(std::string assetName) {
    return CreateCustomEntityData<WeaponEntityData>(std::move(assetName));
}

void WeaponEntityLogicBase::OnShow(const base::Any& userData) {
    CustomEntityLogicBase::OnShow(userData);
    WeaponEntityData = userData.Shared<battle::WeaponEntityData>();
    WeaponAttr = WeaponEntityData ? WeaponEntityData->WeaponAttribute : nullptr;
    if (!WeaponAttr) return;

    // The attack value is read once per show; a later change to it does not come through this
    // line.
    WeaponAttackInfo = AttackInfo(WeaponAttr->Attack.Value(), WeaponAttr->AttrDict);
    WeaponAttackInfo.DamageType = WeaponAttr->WeaponConfig->DamageType;
    WeaponAttackInfo.AttackerEntityId = Id();
    WeaponAttackInfo.AttackSourceType = EAttackSourceType::Player;
    WeaponAttackInfo.AttackerWeaponType = static_cast<int>(WeaponAttr->IdType);
    WeaponAttackInfo.RangeType = EAttackRangeType::Far;
    _soundId = WeaponAttr->WeaponConfig->FireSoundId;
    OnEquip();
}

const IReadonly<float>* WeaponEntityLogicBase::TryGetColdDown() {
    // Hands out the address of the attribute's own cooldown, not a copy of its number, so
    // WeaponAttr has to outlive whatever uses it.
    return &base::Deref(WeaponAttr).ColdDown;
}

void WeaponEntityLogicBase::FireOnColdDown(base::Action<> attack) {
    if (const IReadonly<float>* coldDown = TryGetColdDown())
        ColdDownBehaviourExt::AddColdDownBehaviour(this, coldDown, std::move(attack));
}

void WeaponEntityLogicBase::PlayFireSound() const {
    shell::CustomGameEntry::Get<shell::SoundManager>()->PlaySound(_soundId, "SoundWeaponFire");
}

std::optional<WeaponEntityLogicBase::Aim> WeaponEntityLogicBase::TryGetPosAndDir(EquipmentTargetType targetType,
                                                                                 float range) const {
    base::Vec3 from = Entities().Player->FirePoint();
    // Shifted before the direction is worked out, so an aimed shot still points at its target.
    if (WeaponAttr->WeaponConfig->IsRandomStart) from.x += base::Rng().Range(-0.25f, 0.25f);
    // Front needs no enemy and so always gives an aim: from (1, 2, 0) the target is (1, 7, 0).
    if (targetType == EquipmentTargetType::Front) return Aim{from, {0, 1, 0}, from + base::Vec3(0, 5, 0)};
    const std::optional<base::Vec3> target = Entities().Enemy->TryGetEnemyPosition(targetType, range);
    if (!target) return std::nullopt;
    // The direction keeps its full length: from (0, 0, 0) to (3, 4, 0) it is 5 long, not 1.
    return Aim{from, *target - from, *target};
}

} // namespace battle
