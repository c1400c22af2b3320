/*
 * Flies the blade's wave straight ahead and hurts the enemies it touches. OnInit prepares the
 * contact collector and the speed, which OnShow then uses to add movement and damage. Each hit
 * plays the blade's effect and may split the wave into pieces that run this same logic. Hits and
 * splits both draw on the run's WaveNormalizedAttr, where weapon bullets would ask their weapon.
 */
#include "battle/entities/bullets/PlayerWaveBulletEntityLogic.h"

#include "battle/entities/base/DamageBehaviours.h"
#include "battle/entities/base/LifeTimeBehaviours.h"
#include "battle/entities/base/MoveBehaviours.h"
#include "battle/entities/enemy/EnemyEntityLogic.h"
#include "battle/entities/managers/EntityManagers.h"
#include "battle/entities/managers/PlayerBulletManager.h"
#include "battle/rules/data/BattleRoleData.h"
#include "config/global/BasicTables.h"
#include "config/loading/GameTables.h"
#include "shell/constants/AssetNames.h"
#include "shell/constants/AttrName.h"
#include "shell/constants/BasicName.h"
#include "shell/constants/BattleConstants.h"

namespace battle {

using namespace shell::BusinessConstants;

void PlayerWaveBulletEntityLogic::OnInit(const base::Any& userData) {
    BulletEntityLogic::OnInit(userData);
    InitEnemyCollector();
    _waveSpeed = config::Tb().TbBasic->GetFloatValue(BasicName::BLADE_WAVE_SPEED);
}

void PlayerWaveBulletEntityLogic::OnShow(const base::Any& userData) {
    // Used as the interval between hits on the same enemy; it is so long that a wave strikes each
    // enemy once in a flight.
    constexpr float kOncePerEnemy = 99;
    BulletEntityLogic::OnShow(userData);
    if (!BulletData) return;
    SetRotationByDirection();
    ScreenLifeTimeBehaviourExt::AddScreenLifeTimeBehaviour(this);
    MoveBehaviourExt::AddMoveBehaviour(this, {BulletData->Direction, 0}, _waveSpeed);

    const AttributeMap& attributes = RoleData().WaveNormalizedAttr;
    // The attributes supply the numbers. The three fields below are filled in by hand, because
    // there is no weapon to take them from.
    AttackInfo info(attributes);
    info.RangeType = EAttackRangeType::Near;
    info.AttackSourceType = EAttackSourceType::Player;
    info.AttackerWeaponType = Others::BladeWeaponType;
    // Penetrate counts the enemies passed through, and the last one hit adds one more: 0 gives 1
    // hit, 2 gives 3. The sum also keeps a plain 0 from reaching the damage behaviour, where it
    // would mean no limit. At the largest int the addition wraps instead of being undefined.
    const int hits = base::WrappingAdd(IntAttributeOf(attributes, AttrName::Weapon::Penetrate), 1);
    const auto damage = DamageBehaviourExt::AddDamageBehaviour(this, hits, kOncePerEnemy,
                                                               base::Deref(_triggerCollector).Result(), info);
    damage->OnDamage.Add([](CharacterEntityLogicBase* struck) {
        if (const auto* enemy = dynamic_cast<EnemyEntityLogic*>(struck))
            PlayHitEffect(EntityId::BladeHitEffect, enemy->Center(), 1);
    });
    // A member handler, unlike the effect above, since splitting needs this wave's own bullet
    // data.
    damage->OnDamage.Add({this, &PlayerWaveBulletEntityLogic::OnHitSplit});
}

void PlayerWaveBulletEntityLogic::OnHitSplit(CharacterEntityLogicBase* damageEnemy) {
    for (const base::Vec2& direction : BeginSplit(damageEnemy, RoleData().WaveNormalizedAttr))
        Split(direction, damageEnemy->Position());
}

// The pieces look like the wave itself, which is the worn blade's.
void PlayerWaveBulletEntityLogic::Split(base::Vec2 direction, base::Vec3 pos) {
    // A piece has the same logic type, so its OnShow hooks OnHitSplit again; whether it splits
    // further is up to BeginSplit.
    Entities().PlayerBullet->SpawnSplitSimpleBullet(BulletData->AssetName, BulletData->SplitBulletData, pos,
                                                    {direction, 0},
                                                    framework::EntityLogicType::Of<PlayerWaveBulletEntityLogic>());
}

} // namespace battle
