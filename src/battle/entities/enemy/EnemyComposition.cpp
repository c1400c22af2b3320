// Which modules and states make up an enemy, by its row and its status. Their order is the order they hear things in.
#include "battle/entities/enemy/AimModules.h"
#include "battle/entities/enemy/AttackModules.h"
#include "battle/entities/enemy/EnemyEntityLogic.h"
#include "battle/entities/enemy/EnemyStates.h"
#include "battle/entities/enemy/ReactionModules.h"
#include "config/content/EnemyTables.h"

namespace battle {
namespace {

// The comma fold adds the modules from left to right, so the order in the template list is the
// order in which they are added.
template <class... Modules>
void AddModules(EnemyEntityLogic& enemy) {
    (enemy.AddModule<Modules>(), ...);
}

// One that stands, waits for the hero, and then goes through these states between rests.
template <class First, class... Rest>
void Stands(EnemyEntityLogic& enemy) {
    enemy.AddState<EnemyIdleDetect>();
    enemy.AddState<First>();
    (enemy.AddState<Rest>(), ...);
    // First is named here as well as added, because the list of states alone does not say where
    // the enemy goes from idling.
    enemy.StateAfterIdle = typeid(First);
}

// One that walks up to its target first.
template <class Attack>
void Walks(EnemyEntityLogic& enemy) {
    enemy.AddState<EnemySeekTarget>();
    enemy.AddState<EnemyMove>();
    enemy.AddState<Attack>();
    enemy.StateAfterIdle = typeid(EnemySeekTarget);
    // The attack state is recorded apart from StateAfterIdle, since seeking and moving come before
    // it.
    enemy.StateOfFixedAttackTarget = typeid(Attack);
}

// SetRange is all that differs between the plain ground strike and the slash. It writes the
// RangeModule during warm-up, and the blow and its effect read it on the animation's events.
template <class SetRange>
void StrikesTheGround(EnemyEntityLogic& enemy) {
    AddModules<FarAttackInfoModule, RangeModule, SetRange, AttackInRangeByAnimEventModule,
               AttackEffectByAnimEventModule>(enemy);
    Stands<EnemyPreWarm, EnemyPrecast, EnemyContinuousAttackByAnim>(enemy);
}

// Each case must add every module its attack looks up, because a missing one makes the attack do
// nothing without an error.
void AddActiveBehaviour(EnemyEntityLogic& enemy, config::EnemyActiveBehaviourType type) {
    using enum config::EnemyActiveBehaviourType;
    switch (type) {
    case FireDownBullet:
        AddModules<FarAttackInfoModule, FireArrowBulletToolMod, FireDownBulletFromSelfModule>(enemy);
        return Stands<EnemyInstantAttack>(enemy);
    case CureOtherUnit:
        AddModules<FarAttackInfoModule, CureOtherUnitModule>(enemy);
        return Stands<EnemyCureOtherUnit>(enemy);
    case FireAlertLighting:
        // The area passes through RangeModule: SetRangeLightningModule fills it in warm-up, and
        // FireRangeBulletModule hands it to the tool at the attack.
        AddModules<FarAttackInfoModule, RangeModule, SetRangeLightningModule, FireRangeBulletToolMod,
                   FireRangeBulletModule>(enemy);
        return Stands<EnemyPreWarm, EnemyPrecast, EnemyInstantAttack>(enemy);
    case AttackContinuousArea: return StrikesTheGround<SetRangeByGroundModule>(enemy);
    case HorizontalAttack: return StrikesTheGround<SetRangeSlashModule>(enemy);
    case FireRandomTopBullet:
        // ContinuousAttackDurationMod starts at 0 and gets its length from the salvo module when
        // dependencies are loaded.
        AddModules<FarAttackInfoModule, ContinuousAttackDurationMod, FireArrowBulletToolMod,
                   FireDownBulletFromTopModule>(enemy);
        return Stands<EnemyContinuousAttackByMod>(enemy);
    case ChainAttack:
        // No RangeModule here, as each strike works out its own area and shows its own alert. An
        // AttackAlertModule added for the same row finds no range and shows nothing.
        AddModules<FarAttackInfoModule, FireRangeBulletToolMod, ContinuousAttackDurationMod, ChainAttackModule>(enemy);
        return Stands<EnemyContinuousAttackByMod>(enemy);
    case MoveAndMelee:
        // Setting a target makes SetDestinationOfMeleeMod write a point into DestinationModule,
        // 0.8 from a player or 1 above a fence. The remote kind below uses the row's VerticalRange
        // for both.
        AddModules<NearAttackInfoModule, MeleeByAnimEventModule, AttackTargetModule, DestinationModule,
                   SetDestinationOfMeleeMod>(enemy);
        return Walks<EnemyContinuousAttackByAnim>(enemy);
    case MoveAndFire:
        AddModules<FarAttackInfoModule, FireDirectBulletModule, AttackTargetModule, DestinationModule,
                   SetDestinationOfRemoteMod>(enemy);
        return Walks<EnemyInstantAttack>(enemy);
    case None: return;
    }
}

} // namespace

void EnemyEntityLogic::InitModules() {
    const config::EnemyLogicConfig& row = base::Deref(m_enemyData->EnemyLogic);
    AddModules<HurtSoundModule, DeadDropItemModule>(*this);
    AddActiveBehaviour(*this, row.ActiveBehaviorType);
    // An enemy with no active behaviour has no states at this point, so it gets no rest or sleep
    // either.
    if (!_enemyStateList.empty()) {
        AddState<EnemyColdDown>();
        AddState<EnemySleep>();
    }
    if (row.HurtHehaviorType == config::EnemyHurtBehaviourType::DropSilverCoin) AddModule<ChestSilverCoinModule>();
    // Added by the warning id and not by the behaviour, so any enemy with a RangeModule and a
    // precast can show a warning.
    if (row.AttackWaringId != 0) AddModule<AttackAlertModule>();
    if (m_animator) AddModule<AnimatorModule>();

    switch (m_enemyData->Status()) {
    case config::EnemyStatus::Normal: return AddModules<DieStrikeFlyModule, NormalEnemyEventModule>(*this);
    case config::EnemyStatus::Boss: return AddModules<BossEventModule>(*this);
    case config::EnemyStatus::Warden: return AddModules<DieShaderModule, DieHideShadowModule, WardenEventModule>(*this);
    }
    // Reached only by a status the switch does not name: such an enemy gets the normal events but
    // none of the death modules above.
    AddModule<NormalEnemyEventModule>();
}

} // namespace battle
