// The hero's states. He rests (running, or standing in the tower-defence mode) until his pause is over and an enemy is
// in reach, then strikes 1, 2, 3, 1 ... for as long as the chain lasts. What they count lives in his
// PlayerAttackStateData.
#pragma once

#include "battle/entities/base/FsmBehaviour.h"
#include "battle/entities/player/PlayerEntityLogic.h"

namespace battle {

using PlayerFsm = framework::Fsm<PlayerEntityLogic>;

class PlayerFsmStateBase : public EntityStateBase<PlayerEntityLogic> {
public:
    // Also the clip that it plays.
    virtual const char* StateName() const = 0;

protected:
    void OnEnter(PlayerFsm& fsm) override;
    // Changes to PlayerDead if he is.
    static bool CheckDead(PlayerFsm& fsm);
};

class PlayerRestState : public PlayerFsmStateBase {
public:
    const char* StateName() const override { return m_remote ? "idle" : "move"; }

protected:
    explicit PlayerRestState(bool remote) : m_remote(remote) {}
    void OnEnter(PlayerFsm& fsm) override;
    void OnUpdate(PlayerFsm& fsm, float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(PlayerFsm& fsm, bool isShutdown) override;

private:
    bool m_remote;
};

// One strike, which lands halfway through its clip.
class PlayerAttackState : public PlayerFsmStateBase {
public:
    const char* StateName() const override;

protected:
    // `strike` counts from 0.
    PlayerAttackState(int strike, bool remote) : m_strike(strike), m_remote(remote) {}
    void OnEnter(PlayerFsm& fsm) override;
    void OnUpdate(PlayerFsm& fsm, float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(PlayerFsm& fsm, bool isShutdown) override;
    virtual void OnProgress(float /*progress*/) {}

private:
    engine::Node* Slash(const PlayerFsm& fsm) const;

    int m_strike;
    bool m_remote;
};

struct PlayerMove : PlayerRestState {
    PlayerMove() : PlayerRestState(false) {}
};
struct PlayerMeleeAttack1 : PlayerAttackState {
    PlayerMeleeAttack1() : PlayerAttackState(0, false) {}
};
// This one shakes the camera.
class PlayerMeleeAttack2 : public PlayerAttackState {
public:
    PlayerMeleeAttack2() : PlayerAttackState(1, false) {}

protected:
    void OnProgress(float progress) override;
    void OnLeave(PlayerFsm& fsm, bool isShutdown) override;

private:
    bool _hasShake = false;
};
struct PlayerMeleeAttack3 : PlayerAttackState {
    PlayerMeleeAttack3() : PlayerAttackState(2, false) {}
};

struct PlayerIdle : PlayerRestState {
    PlayerIdle() : PlayerRestState(true) {}
};
struct PlayerRemoteAttack1 : PlayerAttackState {
    PlayerRemoteAttack1() : PlayerAttackState(0, true) {}
};
struct PlayerRemoteAttack2 : PlayerAttackState {
    PlayerRemoteAttack2() : PlayerAttackState(1, true) {}
};
struct PlayerRemoteAttack3 : PlayerAttackState {
    PlayerRemoteAttack3() : PlayerAttackState(2, true) {}
};

// Waits for a revive.
class PlayerDead : public PlayerFsmStateBase {
public:
    const char* StateName() const override { return "dead"; }

protected:
    void OnUpdate(PlayerFsm& fsm, float elapseSeconds, float realElapseSeconds) override;
};

} // namespace battle
