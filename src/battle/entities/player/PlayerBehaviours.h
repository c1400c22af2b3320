// How the hero runs, steers, sounds and reports his progress, and how the elf keeps up with him.
#pragma once

#include "battle/entities/base/CustomEntityLogicBase.h"

namespace engine {
class Body;
}

namespace battle {

class PlayerEntityLogic;
class SlideMoveManager;

// Forward at a steady speed, and sideways after the finger: its travel since it touched down moves his aim one to one.
class PlayerMoveBehaviour : public BehaviourBase, public IBehaviourRun<float, float> {
public:
    void Run(CustomEntityLogicBase* entityLogic, float horizontal, float vertical) override;
    void FixedUpdate(float fixedDeltaTime, float fixedTime) override;

    void AddForce(base::Vec2 force);
    float GetVerticalSpeed() const { return _verticalSpeed; }

private:
    static constexpr float _maxPlayerMoveDistance = 3; // From this far off his aim he steers at full speed.

    float Steer();

    PlayerEntityLogic* _playerEntityLogic = nullptr;
    SlideMoveManager* _slideMoveManager = nullptr;
    base::Ref<engine::Body> _rigidbody;
    float _horizontalSpeed = 0;
    float _verticalSpeed = 0;
    std::optional<float> _posXInWorldSinceSliding;
};

class PlayerMoveSoundBehaviour : public BehaviourBase, public IBehaviourRun<> {
public:
    static constexpr float Interval = 0.3f;

    void Run(CustomEntityLogicBase* entityLogic) override;
    void FixedUpdate(float fixedDeltaTime, float fixedTime) override;

private:
    PlayerEntityLogic* _playerEntityLogic = nullptr;
    float _timer = 0;
};

// Fires the PlayerMarchingEvent, from which follow the meters, the spawning and the victory.
class PlayerMarchingEventBehaviour : public BehaviourBase, public IBehaviourRun<> {
public:
    static constexpr float FireInterval = 1;

    void Run(CustomEntityLogicBase* entityLogic) override { _transform = entityLogic->GetNode(); }
    void FixedUpdate(float fixedDeltaTime, float fixedTime) override;

private:
    engine::Node* _transform = nullptr;
    float _timer = 0;
};

// Stays half a unit behind its target and sways from side to side.
class ElfMoveBehaviour : public BehaviourBase, public IBehaviourRun<engine::Node*> {
public:
    static constexpr float SmoothTime = 0.1f;
    static constexpr float RoundArgs = 2;
    static constexpr float MoveRange = 0.5f;
    static constexpr float MoveRangeHalf = 1.0f / 3;

    void Run(CustomEntityLogicBase* entityLogic, engine::Node* target) override;
    void FixedUpdate(float fixedDeltaTime, float fixedTime) override;

private:
    base::Ref<engine::Node> _target;
    engine::Node* _self = nullptr;
    base::Vec3 _curVelocity{0};
    float _recordProgress = 0;
};

} // namespace battle
