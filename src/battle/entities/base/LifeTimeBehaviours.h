// The behaviours that hide their entity when its time or its way is over, and the one that calls back after a delay.
#pragma once

#include "base/Delegate.h"
#include "battle/entities/base/CustomEntityLogicBase.h"

namespace engine {
class Camera;
}

namespace battle {

class LifeTimeBehaviour : public BehaviourBase {
public:
    void Run(CustomEntityLogicBase* entityLogic, float lifeTime);
    void FixedUpdate(float fixedDeltaTime, float fixedTime) override;

private:
    CustomEntityLogicBase* _entityLogic = nullptr;
    float _lifeTime = 0;
    float _timer = 0;
};

// By the length of the path travelled.
class MoveDistanceLifetimeBehaviour : public BehaviourBase, public IBehaviourRun<float> {
public:
    void Run(CustomEntityLogicBase* entityLogic, float distance) override;
    void FixedUpdate(float fixedDeltaTime, float fixedTime) override;

private:
    CustomEntityLogicBase* _entityLogic = nullptr;
    base::Vec3 _lastPosition{0};
    float _distance = 0;
    float _maxDistance = 0;
};

// By the straight distance from where it began.
class RangeLifeTimeBehaviour : public BehaviourBase, public IBehaviourRun<float> {
public:
    void Run(CustomEntityLogicBase* entityLogic, float range) override;
    void FixedUpdate(float fixedDeltaTime, float fixedTime) override;

private:
    CustomEntityLogicBase* _entityLogic = nullptr;
    base::Vec3 _startPos{0};
    float _rangeSqr = 0;
};

// Whether a point of the world lies outside what the camera shows.
bool IsOffScreen(const engine::Camera& camera, base::Vec3 position);

// On leaving the screen.
class ScreenLifeTimeBehaviour : public BehaviourBase {
public:
    void Run(CustomEntityLogicBase* entityLogic);
    void FixedUpdate(float fixedDeltaTime, float fixedTime) override;

private:
    CustomEntityLogicBase* _entityLogic = nullptr;
    base::Ref<engine::Camera> _camera;
};

// Calls back once and then removes itself. An entity has one at a time: a second, added meanwhile, never runs.
class ScheduleBehaviour : public BehaviourBase {
public:
    void Run(CustomEntityLogicBase* entityLogic, float lifeTime, base::Action<> action);
    void FixedUpdate(float fixedDeltaTime, float fixedTime) override;

private:
    CustomEntityLogicBase* _entityLogic = nullptr;
    float _scheduleTime = 0;
    base::Action<> _action;
    float _timer = 0;
};

namespace LifeTimeBehaviourExt {
std::shared_ptr<LifeTimeBehaviour> AddLifeTimeBehaviour(CustomEntityLogicBase* entityLogic, float lifeTime);
}
namespace ScreenLifeTimeBehaviourExt {
std::shared_ptr<ScreenLifeTimeBehaviour> AddScreenLifeTimeBehaviour(CustomEntityLogicBase* entityLogic);
}
namespace ScheduleBehaviourExt {
std::shared_ptr<ScheduleBehaviour> AddScheduleBehaviour(CustomEntityLogicBase* entityLogic, float lifeTime,
                                                        base::Action<> action);
}

} // namespace battle
