/*
 * Fires a staff bullet whose hits start chains of lightning. Each contact opens a chain and
 * launches the first bolt; a bolt hurts its target a moment after it appears, then launches the
 * next from there. The bolts of a chain share one set of struck ids, and each carries one launch
 * fewer, which ends the chain.
 */
#include "battle/entities/bullets/ZeusStaffBullets.h"

#include "battle/entities/base/DamageBehaviours.h"
#include "battle/entities/base/LifeTimeBehaviours.h"
#include "battle/entities/enemy/EnemyEntityLogic.h"
#include "battle/entities/managers/EnemyManager.h"
#include "battle/entities/managers/EntityManagers.h"
#include "battle/entities/managers/PlayerBulletManager.h"
#include "config/content/WeaponTables.h"
#include "shell/constants/AttrName.h"

namespace battle {
namespace {

using BoltData = BulletZeusStaffLightningEntityData;

// Sends a bolt from `start` to the best enemy near `searchFrom` that the chain has not struck, if it may and there is
// one.
void Leap(const PlayerBulletEntityData& previous, base::Vec3 searchFrom, base::Vec3 start, int launches,
          const std::shared_ptr<BoltData::HitEnemyData>& chain) {
    // With 3 launches the bolts carry 2, 1 and 0, so three fly, and the last one's own leap stops
    // here.
    if (launches <= 0) return;
    std::vector<EnemyEntityLogic*> enemies;
    Entities().Enemy->GetCameraViewFrontEnemy(enemies);
    EnemyEntityLogic* target =
        PlayerBulletEntityLogicBase::GetZeusLightningTarget(searchFrom, previous.WeaponAttr->Range.Value(), enemies,
                                                            [&](int id) { return !chain->EnemyIdList.contains(id); });
    if (!target) return;

    // Marked when chosen, not when hurt, so no later bolt of the chain can pick the same enemy.
    chain->EnemyIdList.insert(target->Id());
    // The callback holds this function's locals by reference, so it must run before Leap returns.
    Entities().PlayerBullet->SpawnZeusStaffLighting(previous.WeaponAttr->MergeConfig->ExtraEntityId,
                                                    [&](BoltData& bolt) {
                                                        // Weapon and attack pass on unchanged, so the last
                                                        // bolt strikes as hard as the first.
                                                        bolt.Arm(previous.WeaponAttr, previous.AttackInfoData);
                                                        bolt.Position = start;
                                                        bolt.Direction = target->Center() - start;
                                                        bolt.TargetEnemy = target;
                                                        bolt.HitData = chain;
                                                        bolt.LaunchTimesLeft = launches - 1;
                                                    });
}

} // namespace

std::shared_ptr<BoltData> BulletZeusStaffLightningEntityData::Create(std::string assetName) {
    return CreateCustomEntityData<BoltData>(std::move(assetName));
}

void BulletZeusStaffEntityLogic::OnLaunch() {
    AddContactDamage()->OnDamage.Add({this, &BulletZeusStaffEntityLogic::FireLightning});
    AddMoveAndRangeLifeBehaviour();
    SetRotationByDirection();
}

void BulletZeusStaffEntityLogic::FireLightning(CharacterEntityLogicBase* struck) {
    const auto* enemy = dynamic_cast<EnemyEntityLogic*>(struck);
    if (!enemy) return;
    // Each struck enemy opens its own chain, so two chains of one bullet may hit the same enemy.
    // The first enemy goes in at once, which keeps bolts from coming back to it.
    const auto chain = BoltData::HitEnemyData::Create();
    chain->EnemyIdList.insert(enemy->Id());
    // The search is centred on the bullet, while the bolt is drawn from the struck enemy. A weapon
    // without the Launch attribute gives 0 and no bolt.
    Leap(*PlayerBulletData, Position(), enemy->Center(),
         Truncate(Attr(shell::BusinessConstants::AttrName::WeaponSpecial::Launch)), chain);
}

void BulletZeusStaffLightingEntityLogic::OnLaunch() {
    _bulletZeusData = std::dynamic_pointer_cast<BoltData>(PlayerBulletData);
    if (!_bulletZeusData) return;
    if (!_bulletZeusData->TargetEnemy) return Close();

    // Kept as a point, so the chain can go on from here even if the target is gone by the time of
    // the strike.
    _lightingEndPos = _bulletZeusData->TargetEnemy->Center();
    // Stretches the bolt to span the gap: if LightningLength were 4, a distance of 6 would give a
    // scale of 1.5. This replaces the scale OnInitScale set.
    GetNode()->SetLocalScale(glm::distance(_bulletZeusData->Position, _lightingEndPos) / LightningLength);
    SetRotationByDirection();
    const auto strike = [this] {
        HurtEnemy();
        SpawnLightning();
    };
    ScheduleBehaviourExt::AddScheduleBehaviour(this, 0.1f, {this, strike});
    // Must be longer than the strike's delay, or the bolt would close before it hurts or passes
    // the chain on.
    LifeTimeBehaviourExt::AddLifeTimeBehaviour(this, 0.4f);
}

void BulletZeusStaffLightingEntityLogic::HurtEnemy() {
    // Checked again because the target may have gone since launch; SpawnLightning runs either way.
    if (_bulletZeusData->TargetEnemy) Hurt(Attack(), _bulletZeusData->TargetEnemy);
}

void BulletZeusStaffLightingEntityLogic::SpawnLightning() {
    Leap(*_bulletZeusData, _lightingEndPos, _lightingEndPos, _bulletZeusData->LaunchTimesLeft,
         _bulletZeusData->HitData);
}

} // namespace battle
