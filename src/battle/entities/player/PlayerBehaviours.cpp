/*
 * Moves the hero and the elf in fixed steps and sends out the footsteps and progress reports. Run
 * ties a behaviour to its entity and must come before FixedUpdate. The hero's sideways speed
 * follows from how far he is from an aim set by the finger, while sound and reports each run on a
 * timer of their own. The elf reads the target's position afresh each step and eases towards a
 * point that sways behind it.
 */
#include "battle/entities/player/PlayerBehaviours.h"

#include "base/Random.h"
#include "base/SmoothDamp.h"
#include "battle/entities/player/PlayerEntityLogic.h"
#include "battle/rules/events/BattleEvents.h"
#include "battle/rules/flow/SlideMoveManager.h"
#include "framework/event/EventComponent.h"
#include "shell/constants/BattleConstants.h"
#include "shell/constants/SoundId.h"
#include "shell/managers/SoundManager.h"
#include "shell/registry/CustomGameEntry.h"
#include "startup/launch/GameEntry.h"

namespace battle {

using namespace shell::BusinessConstants;
using shell::CustomGameEntry::Get;

void PlayerMoveBehaviour::Run(CustomEntityLogicBase* entityLogic, float horizontal, float vertical) {
    _playerEntityLogic = dynamic_cast<PlayerEntityLogic*>(entityLogic);
    _slideMoveManager = Get<SlideMoveManager>();
    _rigidbody = entityLogic->GetComponent<engine::Body>();
    _horizontalSpeed = horizontal;
    _verticalSpeed = vertical;
}

void PlayerMoveBehaviour::FixedUpdate(float, float) {
    if (!_playerEntityLogic) return;
    // The velocity is set anew each step, so whatever else changed it since the last one is
    // overwritten here.
    _rigidbody->velocity = _playerEntityLogic->isPauseMove ? base::Vec2(0) : base::Vec2(Steer(), _verticalSpeed);
}

float PlayerMoveBehaviour::Steer() {
    constexpr float kNearEnough = 0.05f;
    const IPlayerSlideMove* slide = _slideMoveManager->CurrentSlideMove;
    if (!slide) return 0;
    const float x = _playerEntityLogic->Position().x;
    // The first step of a slide only notes where the hero stands, and the end of the slide forgets
    // it. An optional is used because 0 is a valid place on the track.
    if (!slide->IsSliding() || !_posXInWorldSinceSliding) {
        _posXInWorldSinceSliding = slide->IsSliding() ? std::optional(x) : std::nullopt;
        return 0;
    }

    const float travel = (slide->CurrentX() - slide->StartX()) * _slideMoveManager->UIToWorldX;
    // A hero who stood at 1 when the slide began and a travel of 0.5 give an aim of 1.5; if he is
    // now at 1.2, the way is 0.3. The aim is clamped, not the way, so a finger beyond the edge
    // holds him at the edge.
    const float way = base::Clamp(*_posXInWorldSinceSliding + travel, SpawnGrid::PlayerMinX, SpawnGrid::PlayerMaxX) - x;
    // Without this dead zone he would tremble around his aim.
    if (std::abs(way) < kNearEnough) return 0;
    // A way of 0.3 is a tenth of the full distance and gives 0.3 times _horizontalSpeed; from 3
    // units on it is three times that speed.
    return std::copysign(3 * _horizontalSpeed * std::min(1.0f, std::abs(way) / _maxPlayerMoveDistance), way);
}

void PlayerMoveBehaviour::AddForce(base::Vec2 force) {
    _rigidbody->AddForce(force);
}

void PlayerMoveSoundBehaviour::Run(CustomEntityLogicBase* entityLogic) {
    _playerEntityLogic = dynamic_cast<PlayerEntityLogic*>(entityLogic);
}

void PlayerMoveSoundBehaviour::FixedUpdate(float fixedDeltaTime, float) {
    _timer += fixedDeltaTime;
    if (_timer < Interval) return;
    // Taking off the interval keeps the remainder, so the rhythm does not drift. It is done before
    // the checks below, so silent stretches save up no steps.
    _timer -= Interval;
    if (!_playerEntityLogic || _playerEntityLogic->isPauseMove || _playerEntityLogic->IsTouchingEnemy()) return;
    const auto& steps = SoundId::Effect::PlayerFootstep;
    Get<shell::SoundManager>()->PlaySound(steps[base::Rng().Range(0, static_cast<int>(steps.size()))],
                                          "SoundPlayerFootstep");
}

void PlayerMarchingEventBehaviour::FixedUpdate(float fixedDeltaTime, float) {
    _timer += fixedDeltaTime;
    if (_timer < FireInterval) return;
    startup::GameEntry::Event()->Fire(PlayerMarchingEvent::Create(_transform->Position().y));
    _timer -= FireInterval;
}

void ElfMoveBehaviour::Run(CustomEntityLogicBase* entityLogic, engine::Node* target) {
    _target = target;
    _self = entityLogic->GetNode();
}

void ElfMoveBehaviour::FixedUpdate(float fixedDeltaTime, float) {
    if (!_target) return;
    _recordProgress += RoundArgs * fixedDeltaTime;
    // Progress grows by 2 a second and wraps at 2, so one sway takes a second.
    if (_recordProgress > RoundArgs) _recordProgress -= RoundArgs;

    const base::Vec3 hero = _target->Position();
    // From the hero's x the goal runs from +0.167 at progress 0 to -0.333 at 1 and back to +0.167
    // at 2, so the wrap causes no jump.
    const base::Vec3 goal{hero.x - MoveRangeHalf + std::abs(_recordProgress - 1) * MoveRange, hero.y - MoveRange, 0};
    const base::Vec3 next = base::SmoothDamp(_self->Position(), goal, _curVelocity, SmoothTime, fixedDeltaTime);
    // The height comes straight from the goal, as easing it would let the elf fall behind a
    // running hero.
    _self->SetPosition({next.x, goal.y, next.z});
}

} // namespace battle
