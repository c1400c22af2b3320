// One piece of an enemy: a way to attack, a reaction to being hit, or a value that other pieces share. The enemy makes
// its modules when it is shown, tells them all of everything that happens to it, and releases them when it is hidden.
#pragma once

#include "base/Delegate.h"
#include "base/Pool.h"
#include "base/Task.h"

namespace config {
struct EnemyLogicConfig;
}

namespace battle {

class EnemyEntityData;
class EnemyEntityLogic;

class ModuleBase : public base::Poolable {
public:
    EnemyEntityLogic* EnemyLogic = nullptr;
    EnemyEntityData* EnemyData = nullptr;

    void Clear() override;
    virtual void OnCreate(EnemyEntityLogic* logic, EnemyEntityData* data);
    virtual void OnAttributeChanged() {}
    // Every module is there: the time to look for the others. One that is missing leaves its user idle.
    virtual void OnLoadModuleDependency() {}
    virtual void OnEnemyShow() {}
    virtual void OnEnemyPreWarm() {}
    virtual void OnEnemyInstantAttack() {}
    virtual void OnEnterContinuousAttack() {}
    virtual void OnLeaveContinuousAttack() {}
    virtual void OnEnterPrecast() {}
    virtual void OnLeavePrecast() {}
    virtual void OnEnemyEnterColdDown() {}
    // The change is negative. On the killing hit this comes after OnEnemyDie.
    virtual void OnEnemyHurt(int /*change*/) {}
    virtual void OnEnemyDie() {}
    virtual void OnAnimationEventDamage() {}
    virtual void OnAnimationEventEffect() {}
    virtual void OnSetTarget() {}
    virtual void OnSetTargetPlayer() {}
    virtual void OnMoveStart() {}
    virtual void OnMoveEnd() {}

protected:
    const config::EnemyLogicConfig& Row() const;
    // Game time, in whole milliseconds. The module's own tasks end with it.
    static base::Task<> Wait(float seconds);
};

} // namespace battle
