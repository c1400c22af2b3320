/*
 * Moves an enemy through its fight, one state at a time. EnemyIdleDetect waits for the player,
 * then goes to StateAfterIdle, or to EnemyColdDown first if the logic row asks for it. A warned
 * attack runs from EnemyPreWarm through EnemyPrecast into an attack state and on to EnemyColdDown,
 * which leads back to StateAfterIdle or into EnemySleep. Walkers pass through EnemySeekTarget and
 * EnemyMove. The states reach the modules through the enemy that owns the machine, and a state
 * that is named as the next one must have been added to it.
 */
#include "battle/entities/enemy/EnemyStates.h"

#include "battle/entities/enemy/AttackModules.h"
#include "battle/entities/managers/EntityManagers.h"
#include "battle/entities/managers/PlayerManager.h"
#include "battle/entities/player/PlayerEntityLogic.h"
#include "battle/rules/data/Attributes.h"
#include "config/content/EnemyTables.h"
#include "shell/constants/AttrName.h"

namespace battle {
namespace {

// For use while the enemy is shown, since its data is null when hidden.
const EnemyEntityData& DataOf(const framework::Fsm<EnemyEntityLogic>& fsm) {
    return base::Deref(fsm.Owner()->EnemyData());
}

float PlayerY() {
    return Entities().Player->PlayerPos().y;
}

// A pointer to a character can outlast its time on the field, so being hidden, without data or
// dead rules it out as a target.
bool IsValid(const CharacterEntityLogicBase* character) {
    return character && character->Visible() && character->CharacterData() && !character->CharacterData()->IsDie;
}

} // namespace

void EnemyIdleDetect::OnInit(Machine& fsm) {
    const bool ordinary = DataOf(fsm).Status() == config::EnemyStatus::Normal;
    // The line is fixed once, from where the enemy stands when the machine is set up. At y 20 an
    // ordinary enemy wakes when the player reaches 12, the others at 18.
    _detectPosY = fsm.Owner()->Position().y - (ordinary ? DetectRangeLong : DetectRangeShort);
}

void EnemyIdleDetect::OnUpdate(Machine& fsm, float elapseSeconds, float /*realElapseSeconds*/) {
    _detectTimer += elapseSeconds;
    if (_detectTimer < DetectInterval) return;
    // Subtracting keeps the remainder: a timer at 0.6 goes on from 0.1, so slow frames do not
    // stretch the interval.
    _detectTimer -= DetectInterval;
    if (PlayerY() < _detectPosY) return;
    if (DataOf(fsm).EnemyLogic->StartCooldown) return ChangeState<EnemyColdDown>(fsm);
    // StateAfterIdle must be set before this point, as value() throws on an empty optional.
    ChangeState(fsm, fsm.Owner()->StateAfterIdle.value());
}

void EnemyPreWarm::OnEnter(Machine& fsm) {
    fsm.Owner()->PreWarm();
}

void EnemyPreWarm::OnUpdate(Machine& fsm, float /*elapseSeconds*/, float /*realElapseSeconds*/) {
    ChangeState<EnemyPrecast>(fsm);
}

void EnemyTimedState::OnUpdate(Machine& fsm, float elapseSeconds, float /*realElapseSeconds*/) {
    _timer += elapseSeconds;
    if (_timer < _maxTime) return;
    // The state object is entered again in later rounds, so the timer must start from zero. The
    // excess is dropped: with a limit of 1 and steps of 0.4 the state ends at 1.2. A limit of 0
    // ends it at the first update.
    _timer = 0;
    OnTimeUp(fsm);
}

void EnemyPrecast::OnEnter(Machine& fsm) {
    _maxTime = DataOf(fsm).EnemyLogic->PrecastTime;
    fsm.Owner()->EnterPrecast();
}

void EnemyPrecast::OnTimeUp(Machine& fsm) {
    // The order is the priority: the first of these that the machine has is taken. With none of
    // them the enemy stays in precast and looks again after another PrecastTime.
    const std::type_index AttackTypes[] = {typeid(EnemyInstantAttack), typeid(EnemyContinuousAttackByAnim),
                                           typeid(EnemyContinuousAttackByMod)};
    for (const std::type_index attack : AttackTypes)
        if (fsm.HasState(attack)) return ChangeState(fsm, attack);
}

void EnemyPrecast::OnLeave(Machine& fsm, bool /*isShutdown*/) {
    fsm.Owner()->LeavePrecast();
}

void EnemyColdDown::OnInit(Machine& fsm) {
    // Read once when the machine is set up, so later changes to the attribute do not alter the
    // rest until the next show.
    _maxTime = AttributeOf(DataOf(fsm).AttrDict, shell::BusinessConstants::AttrName::ColdDown);
}

void EnemyColdDown::OnEnter(Machine& fsm) {
    fsm.Owner()->EnterColdDown();
}

void EnemyColdDown::OnTimeUp(Machine& fsm) {
    // Only a player strictly above the enemy counts as past. EnemySleep has no update of its own,
    // so it does not lead back to an attack.
    if (PlayerY() > fsm.Owner()->Position().y) return ChangeState<EnemySleep>(fsm);
    ChangeState(fsm, fsm.Owner()->StateAfterIdle.value());
}

void EnemyContinuousAttackByMod::OnEnter(Machine& fsm) {
    // Without the module _maxTime keeps its starting value of 0, and the attack ends at its first
    // update.
    if (const auto* duration = fsm.Owner()->GetModule<ContinuousAttackDurationMod>()) _maxTime = duration->Duration;
    fsm.Owner()->EnterContinuousAttack();
}

void EnemyContinuousAttackByMod::OnTimeUp(Machine& fsm) {
    ChangeState<EnemyColdDown>(fsm);
}

void EnemyContinuousAttackByMod::OnLeave(Machine& fsm, bool /*isShutdown*/) {
    fsm.Owner()->LeaveContinuousAttack();
}

void EnemyInstantAttack::OnEnter(Machine& fsm) {
    // _maxTime is not set in this state, so the blow falls on entry and the next update leads to
    // the cooldown.
    fsm.Owner()->InstantAttack();
}

void EnemyInstantAttack::OnTimeUp(Machine& fsm) {
    ChangeState<EnemyColdDown>(fsm);
}

void EnemyCureOtherUnit::OnEnter(Machine& fsm) {
    if (auto* healer = fsm.Owner()->GetModule<CureOtherUnitModule>()) healer->Cure();
}

void EnemyCureOtherUnit::OnTimeUp(Machine& fsm) {
    ChangeState<EnemyColdDown>(fsm);
}

void EnemyContinuousAttackByAnim::OnEnter(Machine& fsm) {
    fsm.Owner()->EnterContinuousAttack();
}

void EnemyContinuousAttackByAnim::OnUpdate(Machine& fsm, float /*elapseSeconds*/, float /*realElapseSeconds*/) {
    // The attack clip must be current by the first update after entry, or the state ends at once.
    // An enemy without an animator stays here.
    if (fsm.Owner()->EnemyAnimator() && !fsm.Owner()->IsPlayingAttack()) ChangeState<EnemyColdDown>(fsm);
}

void EnemyContinuousAttackByAnim::OnLeave(Machine& fsm, bool /*isShutdown*/) {
    fsm.Owner()->LeaveContinuousAttack();
}

void EnemySeekTarget::OnEnter(Machine& fsm) {
    _isTargetChanged = false;
    auto* aim = fsm.Owner()->GetModule<AttackTargetModule>();
    // The flag stays false here, so OnUpdate skips the walk and goes straight to
    // StateOfFixedAttackTarget.
    if (!aim || IsValid(aim->Target)) return;

    const PlayerManager& players = *Entities().Player;
    if (IsValid(players.Fence)) {
        aim->Target = players.Fence;
        aim->TargetType = ETargetType::Fence;
    } else if (IsValid(players.PlayerEntity)) {
        aim->Target = players.PlayerEntity;
        aim->TargetType = ETargetType::Player;
    } else {
        aim->Target = nullptr;
        return;
    }
    _isTargetChanged = true;
    // Target and TargetType are both set by now, so modules that hear this can read them.
    fsm.Owner()->OnSetTarget();
}

void EnemySeekTarget::OnUpdate(Machine& fsm, float /*elapseSeconds*/, float /*realElapseSeconds*/) {
    if (_isTargetChanged) return ChangeState<EnemyMove>(fsm);
    ChangeState(fsm, fsm.Owner()->StateOfFixedAttackTarget.value());
}

void EnemyMove::OnInit(Machine& fsm) {
    _destinationModule = fsm.Owner()->GetModule<DestinationModule>();
    // The sign in the table does not matter: -2 and 2 both walk at 2.
    _speed = std::abs(DataOf(fsm).EnemyLogic->MoveSpeed);
}

void EnemyMove::OnEnter(Machine& fsm) {
    fsm.Owner()->MoveStart();
}

void EnemyMove::OnUpdate(Machine& fsm, float elapseSeconds, float /*realElapseSeconds*/) {
    // Compared with the squared distance, so the walker has arrived when it is less than 0.1 away.
    constexpr float kArrivedSquared = 0.01f;
    if (!_destinationModule) return;
    engine::Node& node = *fsm.Owner()->GetNode();
    // The goal is read at every update, so a destination that shifts during the walk is followed.
    const base::Vec2 from = node.Position(), goal = _destinationModule->Position;
    if (glm::dot(from - goal, from - goal) < kArrivedSquared)
        return ChangeState(fsm, fsm.Owner()->StateAfterIdle.value());
    node.SetPosition({base::MoveTowards(from, goal, _speed * elapseSeconds), node.Position().z});
}

void EnemyMove::OnLeave(Machine& fsm, bool /*isShutdown*/) {
    fsm.Owner()->MoveEnd();
}

} // namespace battle
