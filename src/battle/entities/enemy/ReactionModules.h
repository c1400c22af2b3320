// How an enemy takes a hit and how it dies: what is seen and heard, what it drops, and whom it tells.
#pragma once

#include "battle/entities/enemy/ModuleBase.h"
#include "engine/tween/Tween.h"

namespace battle {

class AnimatorModule : public ModuleBase {
public:
    void OnEnemyShow() override;
    void OnEnemyInstantAttack() override { OnEnterContinuousAttack(); }
    void OnEnterContinuousAttack() override;
    void OnEnemyHurt(int change) override;
    void OnEnemyDie() override;
    void OnMoveStart() override;
    void OnMoveEnd() override;
};

class HurtShaderModule : public ModuleBase {
public:
    void OnEnemyHurt(int change) override;
};

class DieShaderModule : public ModuleBase {
public:
    void OnEnemyDie() override;
};

class HurtSoundModule : public ModuleBase {
public:
    void OnEnemyHurt(int change) override;
};

class DeadDropItemModule : public ModuleBase {
public:
    void OnEnemyDie() override;
};

// Pays out its coins in step with the health it loses, and the rest when it dies.
class ChestSilverCoinModule : public ModuleBase {
public:
    void OnCreate(EnemyEntityLogic* logic, EnemyEntityData* data) override;
    void OnEnemyHurt(int change) override;

private:
    int CoinsFor(int change);

    float _accumulateSilverCoinPiece = 0;
    int _silverCoinLeft = 0;
    int _silverCoinMax = 0;
};

// Knocks the body up and off to one side, where it goes in a puff of dust.
class DieStrikeFlyModule : public ModuleBase {
public:
    void OnEnemyDie() override;
    void Clear() override;

private:
    void Vanish();

    engine::Tween _flyTween;
};

class DieHideShadowModule : public ModuleBase {
public:
    void OnEnemyDie() override { ShowShadow(false); }
    void Clear() override;

private:
    void ShowShadow(bool shown) const;
};

class BossEventModule : public ModuleBase {
public:
    void OnEnemyShow() override;
    void OnEnemyDie() override;
};

class WardenEventModule : public ModuleBase {
public:
    void OnEnemyShow() override;
    void OnEnemyDie() override;

private:
    base::Task<> OpenLottery();
};

// An ordinary enemy has no health bar until it survives a hit.
class NormalEnemyEventModule : public ModuleBase {
public:
    void OnEnemyHurt(int change) override;

private:
    bool _isHurtEventSent = false;
};

} // namespace battle
