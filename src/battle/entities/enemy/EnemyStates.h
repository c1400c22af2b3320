// The rhythm of an enemy: wait for the hero, aim, warn, strike, rest, and sleep once he is past. The states only keep
// time and announce each step; the modules do the work. An enemy's machine lasts from its show to its death.
#pragma once

#include "framework/fsm/Fsm.h"

namespace battle {

class DestinationModule;
class EnemyEntityLogic;

class EnemyStateBase : public framework::FsmState<EnemyEntityLogic> {
protected:
    using Machine = framework::Fsm<EnemyEntityLogic>;
};

class EnemyIdleDetect : public EnemyStateBase {
public:
    // Bosses and wardens wait until the hero stands before them.
    static constexpr float DetectRangeLong = 8;
    static constexpr float DetectRangeShort = 2;
    static constexpr float DetectInterval = 0.5f;

private:
    void OnInit(Machine& fsm) override;
    void OnUpdate(Machine& fsm, float elapseSeconds, float realElapseSeconds) override;

    float _detectPosY = 0;
    float _detectTimer = 0;
};

class EnemyPreWarm : public EnemyStateBase {
    void OnEnter(Machine& fsm) override;
    void OnUpdate(Machine& fsm, float elapseSeconds, float realElapseSeconds) override;
};

// A state that lasts `_maxTime`.
class EnemyTimedState : public EnemyStateBase {
protected:
    virtual void OnTimeUp(Machine& fsm) = 0;

    float _maxTime = 0;

private:
    void OnUpdate(Machine& fsm, float elapseSeconds, float realElapseSeconds) final;

    float _timer = 0;
};

class EnemyPrecast : public EnemyTimedState {
    void OnEnter(Machine& fsm) override;
    void OnTimeUp(Machine& fsm) override;
    void OnLeave(Machine& fsm, bool isShutdown) override;
};

class EnemyColdDown : public EnemyTimedState {
    void OnInit(Machine& fsm) override;
    void OnEnter(Machine& fsm) override;
    void OnTimeUp(Machine& fsm) override;
};

class EnemyContinuousAttackByMod : public EnemyTimedState {
    void OnEnter(Machine& fsm) override;
    void OnTimeUp(Machine& fsm) override;
    void OnLeave(Machine& fsm, bool isShutdown) override;
};

class EnemyInstantAttack : public EnemyTimedState {
    void OnEnter(Machine& fsm) override;
    void OnTimeUp(Machine& fsm) override;
};

class EnemyCureOtherUnit : public EnemyTimedState {
    void OnEnter(Machine& fsm) override;
    void OnTimeUp(Machine& fsm) override;
};

// Lasts as long as the clip "attack", whose events deal the blow.
class EnemyContinuousAttackByAnim : public EnemyStateBase {
    void OnEnter(Machine& fsm) override;
    void OnUpdate(Machine& fsm, float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(Machine& fsm, bool isShutdown) override;
};

// A walker keeps its target while that lives, and only walks when it takes a new one: the fence, or else the hero.
class EnemySeekTarget : public EnemyStateBase {
    void OnEnter(Machine& fsm) override;
    void OnUpdate(Machine& fsm, float elapseSeconds, float realElapseSeconds) override;

    bool _isTargetChanged = false;
};

class EnemyMove : public EnemyStateBase {
    void OnInit(Machine& fsm) override;
    void OnEnter(Machine& fsm) override;
    void OnUpdate(Machine& fsm, float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(Machine& fsm, bool isShutdown) override;

    const DestinationModule* _destinationModule = nullptr;
    float _speed = 0;
};

class EnemySleep : public EnemyStateBase {};

} // namespace battle
