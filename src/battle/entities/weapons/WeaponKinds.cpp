/*
 * Turns an equipped weapon into bullets. A weapon that shoots again and again hands its attack to
 * FireOnColdDown; the two that are always at work spawn their bullets at once in OnEquip and add a
 * NoColdDownBehaviour. A timed attack first gets an aim or a list of enemy positions, then has the
 * player bullet manager spawn bullets that carry the weapon's attack info.
 */
#include "battle/entities/weapons/WeaponKinds.h"

#include "base/Random.h"
#include "battle/entities/base/ColdDownBehaviours.h"
#include "battle/entities/base/MoveBehaviours.h"
#include "battle/entities/bullets/BulletKinds.h"
#include "battle/entities/managers/EnemyManager.h"
#include "battle/entities/managers/EntityManagerUtil.h"
#include "battle/entities/managers/EntityManagers.h"
#include "battle/entities/managers/PlayerBulletManager.h"
#include "config/content/WeaponTables.h"
#include "engine/time/Time.h"
#include "shell/constants/AttrName.h"

namespace battle {
namespace {

using Logic = framework::EntityLogicType;

// One bullet of the weapon's own template and kind; `aim` says where it starts and goes.
void Fire(const WeaponEntityLogicBase& weapon, auto aim) {
    Entities().PlayerBullet->SpawnBullet(
        EntityManagerUtil::AssetNameOrEmpty(weapon.WeaponAttr->MergeConfig->BulletEntityId),
        PlayerBulletManager::GetPlayerBulletLogicType(weapon.WeaponAttr->IdType), [&](PlayerBulletEntityData& data) {
            // The weapon and its attack go in first, so whatever `aim` sets has the last word.
            data.Arm(weapon.WeaponAttr, weapon.WeaponAttackInfo);
            aim(data);
        });
}

} // namespace

void WeaponNormalEntityLogic::OnEquip() {
    FireOnColdDown({this, [this] { NormalAttack(Showing()); }});
}

// The aim is kept in the coroutine for the whole volley, so later throws also start from the first
// fire position, even if the hero has moved on.
base::Task<> WeaponNormalEntityLogic::NormalAttack(base::Owner /*showing*/) {
    constexpr float kVolleyInterval = 0.1f;
    const std::optional<Aim> aim = TryGetPosAndDir(WeaponAttr->TargetType, WeaponAttr->Range.Value());
    if (!aim) co_return;

    // A curved bullet swings out behind the elf first, to the left and the right in turn.
    float angle = base::Rng().Value() < 0.5f ? -150.0f : 150.0f;
    const float gap = glm::distance(aim->firePosition, aim->targetPosition);
    // The nearer the target, the wider the swing: a gap of 2 gives 0.5 + 1.5 = 2, a gap of 10
    // gives 1.6. A gap of zero must not be divided by and gives 1.5.
    const float swing = (gap > 0 ? 1 / gap : 0) + 1.5f;
    const int sectors =
        CountAttributeOf(WeaponAttr->AttrDict, shell::BusinessConstants::AttrName::DevWeaponAttr::NorBezierSector);
    // The count is read once, so a change during the volley waits for the next one. A count of 3
    // throws at 0, 0.1 and 0.2 seconds, with one bullet for each control point; a count of zero
    // throws nothing.
    for (int count = WeaponAttr->BulletCount.Value(); count > 0; --count, angle = -angle) {
        for (const base::Vec3& control :
             BezierMoveBehaviour::GetSectorControlPoints(aim->firePosition, aim->targetPosition, swing, angle, sectors))
            Fire(*this, [&](PlayerBulletEntityData& data) {
                data.Position = aim->firePosition;
                data.Direction = aim->direction;
                data.BezierTargetPoint = aim->targetPosition;
                data.BezierControlPoint = control;
            });
        PlayFireSound();
        if (count > 1) co_await engine::Time::Delay(kVolleyInterval);
    }
}

void WeaponBowEntityLogic::BowAttack() {
    const std::optional<Aim> aim = TryGetPosAndDir(WeaponAttr->TargetType, WeaponAttr->Range.Value());
    if (!aim) return;
    PlayFireSound();
    Entities().PlayerBullet->SpawnSectorBullet(WeaponAttr, WeaponAttackInfo, aim->direction,
                                               Logic::Of<BulletArrowEntityLogic>());
}

void WeaponConductorEntityLogic::ConductorAttack() {
    Entities().Enemy->GetEnemyPositionList(WeaponAttr->TargetType, WeaponAttr->Range.Value(),
                                           WeaponAttr->BulletCount.Value(), _tempPosList);
    // Plays even if the list is empty, since this attack has no aim to fail.
    PlayFireSound();
    for (const base::Vec3& position : _tempPosList)
        Fire(*this, [&](PlayerBulletEntityData& data) { data.Position = position; });
}

void WeaponFishBoneEntityLogic::OnEquip() {
    GetNode()->SetLocalRotation(WeaponEntityData->AngleZ);
    // Both behaviours are given addresses inside WeaponAttr, which must therefore live as long as
    // they do.
    AddBehaviour<RotateBehaviour>(&WeaponAttr->WeaponRotateSpeed);
    AddBehaviour<NoColdDownBehaviour>(&WeaponAttr->BulletCount);
    RefreshBullet();
}

void WeaponFishBoneEntityLogic::RefreshBullet() {
    Entities().PlayerBullet->SpawnFishBone(this, WeaponAttr, WeaponAttackInfo);
}

void WeaponFireHaloEntityLogic::OnEquip() {
    // Counts with its own value of 1 and not the weapon's BulletCount, as one aura is spawned
    // whatever that says.
    AddBehaviour<NoColdDownBehaviour>(&m_iconCount);
    Entities().PlayerBullet->SpawnAttachBullet(this, Logic::Of<BulletFireHaloEntityLogic>(), WeaponAttackInfo);
}

} // namespace battle
