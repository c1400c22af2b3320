/*
 * Reacts to what the enemy broadcasts: animation, shaders, sounds, drops, coins, the flight of the
 * dead and events for the rest of the game. Each module works through the enemy and data it was
 * given in OnCreate and keeps little state of its own. Those that override Clear must finish their
 * work before ModuleBase::Clear, which nulls these pointers. On a killing hit OnEnemyDie comes
 * before OnEnemyHurt, so several hurt hooks check for death first.
 */
#include "battle/entities/enemy/ReactionModules.h"

#include "base/Random.h"
#include "battle/entities/base/RenderBehaviours.h"
#include "battle/entities/enemy/EnemyEntityLogic.h"
#include "battle/entities/managers/EffectManager.h"
#include "battle/entities/managers/EnemyManager.h"
#include "battle/entities/managers/EntityManagers.h"
#include "battle/entities/managers/SceneItemManager.h"
#include "battle/rules/data/BattleRoleData.h"
#include "battle/rules/events/BattleEvents.h"
#include "config/content/EnemyTables.h"
#include "engine/animation/Animator.h"
#include "shell/constants/AssetNames.h"
#include "shell/constants/SoundId.h"
#include "shell/managers/SoundManager.h"
#include "shell/registry/CustomGameEntry.h"
#include "shell/util/SceneUtil.h"
#include "startup/launch/GameEntry.h"
#include "startup/runtime/Logger.h"

namespace battle {
namespace {

using namespace shell::BusinessConstants;
using startup::GameEntry;

void AskForHealthBar(EnemyEntityLogic* enemy) {
    GameEntry::Event()->Fire(EnemyHealthBarShowEvent::Create(EntityRef(enemy), enemy->Position()));
}

} // namespace

// A figure from the pool would otherwise go on lying where it died.
void AnimatorModule::OnEnemyShow() {
    // The animator is used without a check in this module, so the enemy's template must have one.
    EnemyLogic->EnemyAnimator()->Restart();
}

void AnimatorModule::OnEnterContinuousAttack() {
    // Starts the clip whose end EnemyContinuousAttackByAnim waits for.
    EnemyLogic->EnemyAnimator()->SetTrigger(AnimatorParameter::Trigger::Attack);
}

// A flinch never cuts off a blow, or an enemy under steady fire could not strike at all.
void AnimatorModule::OnEnemyHurt(int /*change*/) {
    // The killing hit arrives here after the Dead trigger has been set, and a Hit trigger must not
    // follow it.
    if (!EnemyData->IsDie && !EnemyLogic->IsPlayingAttack())
        EnemyLogic->EnemyAnimator()->SetTrigger(AnimatorParameter::Trigger::Hit);
}

void AnimatorModule::OnEnemyDie() {
    EnemyLogic->EnemyAnimator()->SetTrigger(AnimatorParameter::Trigger::Dead);
}

void AnimatorModule::OnMoveStart() {
    EnemyLogic->EnemyAnimator()->Play(AnimatorStateName::Move);
}

void AnimatorModule::OnMoveEnd() {
    // A dead enemy is left in its death animation and not put back to idle.
    if (!EnemyData->IsDie) EnemyLogic->EnemyAnimator()->Play(AnimatorStateName::Idle);
}

void HurtShaderModule::OnEnemyHurt(int /*change*/) {
    // The behaviour exists only if the template has a body to draw; without one the hit simply
    // does not show.
    if (auto* shader = EnemyLogic->GetBehaviour<ShaderBehaviour>()) shader->Hit();
}

void DieShaderModule::OnEnemyDie() {
    if (auto* shader = EnemyLogic->GetBehaviour<ShaderBehaviour>()) shader->Die();
}

void HurtSoundModule::OnEnemyHurt(int /*change*/) {
    std::span<const int> sounds = SoundId::Effect::EnemyHit;
    if (EnemyData->Status() == config::EnemyStatus::Boss) sounds = SoundId::Effect::BossHit;
    const int soundId = sounds[base::Rng().Range(0, static_cast<int>(sounds.size()))];
    shell::CustomGameEntry::Get<shell::SoundManager>()->PlaySound(soundId, "SoundEnemyHurt");
}

void DeadDropItemModule::OnEnemyDie() {
    const config::EnemyLogicConfig& row = Row();
    // The draw must be strictly below the ratio, so a ratio of 0 drops nothing.
    if (!(base::Rng().Value() < row.DropBattleItemRatio)) return;
    if (row.WeightCount() == 0)
        return startup::Logger::Error(base::Format("Enemy配置了掉落概率，但是掉落权重数据异常，Enemy ID: {0}", row.Id));
    const int draw = base::Rng().Range(0, row.TotalWeight);
    // The weights are running totals. Items weighing 10, 30 and 60 are stored as 10, 40 and 100; a
    // draw of 10 passes over the first, since 10 is not above 10, and takes the second.
    for (const auto& [weightSoFar, itemId] : row.WeightTuple)
        if (weightSoFar > draw) return Entities().SceneItem->SpawnBattleItem(EnemyLogic->Position(), itemId);
}

void ChestSilverCoinModule::OnCreate(EnemyEntityLogic* logic, EnemyEntityData* data) {
    // Must come first, because Row reads the data pointer that it sets.
    ModuleBase::OnCreate(logic, data);
    _silverCoinLeft = _silverCoinMax = Row().ChestSilverCoin;
}

int ChestSilverCoinModule::CoinsFor(int change) {
    // The killing hit pays out whatever is left, so no coins are lost to rounding.
    if (EnemyData->CurHp.Value() <= 0) return _silverCoinLeft;
    const float share = std::abs(float(change)) / float(EnemyData->MaxHealth.Value()) * float(_silverCoinMax);
    // Only a hit worth less than a coin cashes in the fractions saved up.
    _accumulateSilverCoinPiece += share;
    // With 100 health and 10 coins, a hit of 13 is worth 1.3: it pays 1 and saves 0.3. A hit of 8
    // then adds 0.8, which makes 1.1, pays 1 and saves 0.1.
    const int coins = base::ToInt(share < 1 ? _accumulateSilverCoinPiece : share);
    _accumulateSilverCoinPiece -= float(coins);
    return coins;
}

void ChestSilverCoinModule::OnEnemyHurt(int change) {
    if (_silverCoinLeft < 1) return;
    // The cap keeps the sum of all payments within ChestSilverCoin.
    const int pay = std::min(CoinsFor(change), _silverCoinLeft);
    if (pay < 1) return;
    Writeable<int>& purse = RoleData().SilverCoin;
    purse.SetValue(purse.Value() + pay);
    GameEntry::Event()->Fire(SilverCoinEffectEvent::Create(EnemyLogic->Center(), pay));
    _silverCoinLeft -= pay;
}

void DieStrikeFlyModule::OnEnemyDie() {
    constexpr float kDistance = 2, kSeconds = 0.2f;
    const int angle = base::Rng().Range(30, 60);
    // The body flies upwards to either side with equal chance: an angle of 40 stays 40 or is
    // mirrored to 140.
    const base::Vec2 direction = base::Rotated({1, 0}, float(base::Rng().Value() < 0.5f ? 180 - angle : angle));
    engine::Node* node = EnemyLogic->GetNode();
    shell::ExtensionTransform::SetEulerByDirection(node, direction, -90);
    // An older tween on the node would go on moving it against the flight.
    engine::Tween::KillAllOf(node);
    _flyTween = engine::Tween::Move(node, node->Position() + base::Vec3(kDistance * direction, 0), kSeconds)
                    .OnComplete({this, &DieStrikeFlyModule::Vanish});
}

void DieStrikeFlyModule::Vanish() {
    // The dust comes first, because hiding the enemy releases this module and nulls EnemyLogic.
    Entities().Effect->SpawnEffectByAssetName(EntityAsset::Effect::DeadDust, EnemyLogic->Position(),
                                              EffectLifeTimeType::ReadFromAnimator);
    Entities().Enemy->HideEnemy(EnemyLogic);
}

void DieStrikeFlyModule::Clear() {
    // If the enemy is hidden in mid-flight, the tween must not call Vanish on a module that has
    // been cleared.
    _flyTween.Kill();
    ModuleBase::Clear();
}

void DieHideShadowModule::ShowShadow(bool shown) const {
    if (engine::Node* shadow = EnemyLogic->ShadowObj()) shadow->SetActive(shown);
}

void DieHideShadowModule::Clear() {
    // The shadow belongs to the template and outlives this module, so it is switched on again for
    // the next show.
    ShowShadow(true);
    ModuleBase::Clear();
}

void BossEventModule::OnEnemyShow() {
    AskForHealthBar(EnemyLogic);
    GameEntry::Event()->Fire(BossSpawnEvent::Create(EntityRef(EnemyLogic)));
}

void BossEventModule::OnEnemyDie() {
    GameEntry::Event()->Fire(BossDieEvent::Create(EnemyLogic->Position()));
}

void WardenEventModule::OnEnemyShow() {
    AskForHealthBar(EnemyLogic);
}

void WardenEventModule::OnEnemyDie() {
    GameEntry::Event()->Fire(WardenDieEvent::Create(EnemyLogic->Position()));
    // Not awaited, so the death goes on at once and the lottery event follows after a second of
    // game time.
    OpenLottery();
}

base::Task<> WardenEventModule::OpenLottery() {
    co_await Wait(1);
    GameEntry::Event()->Fire(EnterBattleLotteryEvent::Create());
}

void NormalEnemyEventModule::OnEnemyHurt(int /*change*/) {
    // Asks for the bar once, at the first hit survived. An enemy killed by a single hit gets none,
    // as the death check comes before the flag is set.
    if (!EnemyData->IsDie && !std::exchange(_isHurtEventSent, true)) AskForHealthBar(EnemyLogic);
}

} // namespace battle
