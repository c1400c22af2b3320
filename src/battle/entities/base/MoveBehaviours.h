// The ways in which bullets, doors and pickups move. The hero's and the elf's are in the player folder.
#pragma once

#include "base/Delegate.h"
#include "battle/entities/base/CustomEntityLogicBase.h"
#include "battle/rules/data/Writeable.h"
#include "engine/tween/Tween.h"

namespace engine {
class Camera;
}

namespace battle {

// In a straight line through the world.
class MoveBehaviour : public BehaviourBase {
public:
    void Run(CustomEntityLogicBase* entityLogic, base::Vec3 direction, float speed);
    base::Vec3 Direction() const { return _direction; }
    void SetDirection(base::Vec3 direction) { _direction = base::Normalized(direction); }
    void FixedUpdate(float fixedDeltaTime, float fixedTime) override;

private:
    engine::Node* _transform = nullptr;
    base::Vec3 _direction{0};
    float _speed = 0;
};

// In a straight line until it leaves the screen or its range, as most bullets fly. Each step looks first at where it
// is, as ScreenLifeTimeBehaviour and then RangeLifeTimeBehaviour would, and then moves on as MoveBehaviour would: the
// three in one, so that a crowd of bullets reads one behaviour each rather than three.
class StraightFlightBehaviour : public BehaviourBase {
public:
    void Run(CustomEntityLogicBase* entityLogic, base::Vec3 direction, float speed, float range);
    void FixedUpdate(float fixedDeltaTime, float fixedTime) override;
    void FetchAhead() const override;

private:
    CustomEntityLogicBase* _entityLogic = nullptr;
    engine::Node* _transform = nullptr;
    base::Ref<engine::Camera> _camera;
    base::Vec3 _startPos{0};
    float _rangeSqr = 0;
    base::Vec3 _direction{0};
    float _speed = 0;
};

namespace MoveBehaviourExt {
std::shared_ptr<MoveBehaviour> AddMoveBehaviour(CustomEntityLogicBase* entityLogic, base::Vec3 direction, float speed);
}

// To a place in a given time; then it removes itself.
class MoveOnceBehaviour : public BehaviourBase, public IBehaviourRun<base::Vec3, float> {
public:
    base::Event<> OnMoveEnd;

    void Run(CustomEntityLogicBase* entityLogic, base::Vec3 targetPosition, float flyTime) override;
    void Clear() override;

private:
    engine::Tween _moveTween;
};

// There and back for ever; `duration` is one leg.
class MoveLoopBehaviour : public BehaviourBase, public IBehaviourRun<base::Vec3, base::Vec3, float> {
public:
    void Run(CustomEntityLogicBase* entityLogic, base::Vec3 start, base::Vec3 end, float duration) override;
    void Clear() override { _moveTween.Kill(); }

private:
    engine::Tween _moveTween;
};

// Along a curve, its up axis first, and straight on past the end. `speed` is curves a second.
class BezierMoveBehaviour : public BehaviourBase, public IBehaviourRun<base::Vec3, base::Vec3, float> {
public:
    // `distance` from the start, `degree` anticlockwise of the way to the end.
    static base::Vec3 GetControlPoint(base::Vec3 startPoint, base::Vec3 endPoint, float distance, float degree);
    // A fan from -|degree| to +|degree|; a single point keeps the sign.
    static std::vector<base::Vec3> GetSectorControlPoints(base::Vec3 startPoint, base::Vec3 endPoint, float distance,
                                                          float degree, int sectorCount);

    void Run(CustomEntityLogicBase* entityLogic, base::Vec3 endPoint, base::Vec3 controlPoint, float speed) override;
    void FixedUpdate(float fixedDeltaTime, float fixedTime) override;

private:
    engine::Node* _transform = nullptr;
    base::Vec3 _startPoint{0}, _controlPoint{0}, _endPoint{0}, _endDirection{0};
    float _t = 0;
    float _speedArg = 0;
    float _linearSpeed = 0;
};

// Degrees a second, read anew each step.
class RotateBehaviour : public BehaviourBase, public IBehaviourRun<const IReadonly<float>*> {
public:
    base::Event<> OnCircle;

    void Run(CustomEntityLogicBase* entityLogic, const IReadonly<float>* speed) override;
    void FixedUpdate(float fixedDeltaTime, float fixedTime) override;

private:
    engine::Node* _transform = nullptr;
    base::Ref<const IReadonly<float>> _speed;
    float _angle = 0;
};

} // namespace battle
