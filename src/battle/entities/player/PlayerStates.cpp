/*
 * Drives the hero between rest, three strikes and death; melee and the tower-defence shot share
 * this code and differ by a flag. A rest state adds up the pause and then begins the first strike.
 * An attack state follows the progress of its clip, lands the blow through PlayerEntityLogic, and
 * goes on to the next strike or back to rest. Rest and attack states look for death first in each
 * update.
 */
#include "battle/entities/player/PlayerStates.h"

#include "battle/entities/player/PlayerSkinHelper.h"
#include "battle/rules/data/BattleRoleData.h"
#include "battle/rules/flow/CameraManager.h"
#include "shell/registry/CustomGameEntry.h"

namespace battle {
namespace {

struct Strike {
    const char* clip;
    int flag;
    // Pointers to members let one constant table serve any hero, with the values read from his own
    // data.
    PlayerAttackRangeOffset PlayerAttackStateData::* circle;
    base::Ref<engine::Node> PlayerSkinHelper::* slash;
    const std::type_info& melee;
    const std::type_info& remote;
};

using Blade = PlayerAttackStateData;
constexpr int kStrikeCount = 3;
constexpr Strike kStrikes[kStrikeCount] = {
    {"attack1", Blade::AttackFlag1, &Blade::MeleeCircleSmall, &PlayerSkinHelper::BladeEffectObject1,
     typeid(PlayerMeleeAttack1), typeid(PlayerRemoteAttack1)},
    {"attack2", Blade::AttackFlag2, &Blade::MeleeCircleSmall, &PlayerSkinHelper::BladeEffectObject2,
     typeid(PlayerMeleeAttack2), typeid(PlayerRemoteAttack2)},
    {"attack3", Blade::AttackFlag3, &Blade::MeleeCircleBig, &PlayerSkinHelper::BladeEffectObject3,
     typeid(PlayerMeleeAttack3), typeid(PlayerRemoteAttack3)},
};

void BeginStrike(PlayerFsm& fsm, int strike, bool remote) {
    fsm.ChangeState(remote ? kStrikes[strike].remote : kStrikes[strike].melee);
}

void Rest(PlayerFsm& fsm, bool remote) {
    fsm.ChangeState(remote ? typeid(PlayerIdle) : typeid(PlayerMove));
}

} // namespace

void PlayerFsmStateBase::OnEnter(PlayerFsm& fsm) {
    if (PlayerSkinHelper* skin = fsm.Owner()->Skin()) skin->PlayAnim(StateName());
}

// True means that the state has already been changed, so the caller must return at once.
bool PlayerFsmStateBase::CheckDead(PlayerFsm& fsm) {
    if (!fsm.Owner()->PlayerData()->IsDie) return false;
    fsm.ChangeState<PlayerDead>();
    return true;
}

void PlayerRestState::OnEnter(PlayerFsm& fsm) {
    PlayerFsmStateBase::OnEnter(fsm);
    fsm.Owner()->AttackStateData().AttackCountForCombo = 0;
}

void PlayerRestState::OnUpdate(PlayerFsm& fsm, float elapseSeconds, float) {
    if (CheckDead(fsm)) return;
    PlayerEntityLogic& player = *fsm.Owner();
    Blade& blade = player.AttackStateData();
    // The timer runs on while no enemy is near, so one that comes after the pause is struck at
    // once. With a pause of 0.5, frames of 0.2 open the way on the third, at 0.6.
    blade.AttackColdDownTimer += elapseSeconds;
    if (blade.AttackColdDownTimer < blade.AttackColdDown || !player.Skin() || player.Skin()->IsSkinSkinDisabled())
        return;
    if (m_remote ? player.IsAbleToRemoteAttack() : player.IsTouchingEnemy()) BeginStrike(fsm, 0, m_remote);
}

void PlayerRestState::OnLeave(PlayerFsm& fsm, bool) {
    // The next rest has to wait out the whole pause again.
    fsm.Owner()->AttackStateData().AttackColdDownTimer = 0;
}

const char* PlayerAttackState::StateName() const {
    return kStrikes[m_strike].clip;
}

engine::Node* PlayerAttackState::Slash(const PlayerFsm& fsm) const {
    const PlayerSkinHelper* skin = fsm.Owner()->Skin();
    return skin ? (skin->*kStrikes[m_strike].slash).Get() : nullptr;
}

void PlayerAttackState::OnEnter(PlayerFsm& fsm) {
    PlayerFsmStateBase::OnEnter(fsm);
    PlayerSkinHelper::PlayEffect(Slash(fsm));
}

void PlayerAttackState::OnUpdate(PlayerFsm& fsm, float, float) {
    if (CheckDead(fsm)) return;
    PlayerEntityLogic& player = *fsm.Owner();
    const Strike& strike = kStrikes[m_strike];
    const float progress = base::Deref(player.Skin()).AnimProgress();
    OnProgress(progress);

    // Landing is tested before the end of the clip, so a slow frame that jumps from 0.4 to 1.1
    // still lands the blow. MeleeAttack and RemoteAttack set IsAttackExecuted, which keeps it to
    // one.
    if (const Blade& blade = player.AttackStateData(); progress >= 0.5f && !blade.IsAttackExecuted)
        m_remote ? player.RemoteAttack(strike.flag) : player.MeleeAttack(strike.flag, blade.*strike.circle);
    if (progress < 1) return;
    // The remainder closes the chain: index 2 is followed by (2 + 1) % 3 = 0.
    if (m_remote ? player.IsAbleToRemoteAttack() : player.IsAbleToMeleeCombo())
        BeginStrike(fsm, (m_strike + 1) % kStrikeCount, m_remote);
    else
        Rest(fsm, m_remote);
}

void PlayerAttackState::OnLeave(PlayerFsm& fsm, bool) {
    // Otherwise the next strike would count as already landed.
    fsm.Owner()->ResetAttackState();
    PlayerSkinHelper::HideEffect(Slash(fsm));
}

void PlayerMeleeAttack2::OnProgress(float progress) {
    if (progress >= 0.1f && !std::exchange(_hasShake, true)) shell::CustomGameEntry::Get<CameraManager>()->Shake();
}

void PlayerMeleeAttack2::OnLeave(PlayerFsm& fsm, bool isShutdown) {
    PlayerAttackState::OnLeave(fsm, isShutdown);
    // The same state object serves the next round of the chain, which must shake again.
    _hasShake = false;
}

void PlayerDead::OnUpdate(PlayerFsm& fsm, float, float) {
    const PlayerEntityData& data = *fsm.Owner()->PlayerData();
    if (!data.IsDie) Rest(fsm, data.PlayMode != EPlayMode::Run);
}

} // namespace battle
