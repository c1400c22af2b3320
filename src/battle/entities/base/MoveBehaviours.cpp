/*
 * Moves or turns an entity's node, either by a small change in each fixed step or by a tween that
 * is started once and left to run. Run takes the node and the parameters, and for the stepped
 * kinds FixedUpdate scales speed by the step's length, so that the pace does not depend on the
 * step rate. Those that own a tween kill it in Clear, since it would otherwise go on moving the
 * node. Where a callback or a Close may release the behaviour, it checks that it still exists
 * before going on.
 */
#include "battle/entities/base/MoveBehaviours.h"

#include "base/Prefetch.h"
#include "battle/entities/base/LifeTimeBehaviours.h"
#include "engine/render/Camera.h"
#include "shell/util/SceneUtil.h"
#include "startup/launch/GameEntry.h"
#include "startup/runtime/CameraComponent.h"

namespace battle {

using base::Vec3;
using engine::Tween;

void MoveBehaviour::Run(CustomEntityLogicBase* entityLogic, Vec3 direction, float speed) {
    _transform = entityLogic->GetNode();
    _speed = speed;
    // Goes through the setter so that the direction has length 1 and the speed alone sets the
    // pace: 10 a second over a step of 0.02 moves 0.2.
    SetDirection(direction);
}

void MoveBehaviour::FixedUpdate(float fixedDeltaTime, float) {
    _transform->SetPosition(_transform->Position() + _direction * _speed * fixedDeltaTime);
}

void StraightFlightBehaviour::Run(CustomEntityLogicBase* entityLogic, Vec3 direction, float speed, float range) {
    _entityLogic = entityLogic;
    _transform = entityLogic->GetNode();
    _camera = startup::GameEntry::Camera()->MainCamera;
    _startPos = _transform->Position();
    _rangeSqr = range * range;
    _direction = base::Normalized(direction);
    _speed = speed;
}

void StraightFlightBehaviour::FixedUpdate(float fixedDeltaTime, float) {
    // The test uses the place reached in the last step, so a bullet that crosses the edge is
    // hidden one step later.
    const Vec3 position = _transform->Position();
    // Hiding the entity releases this; one that stays shown goes on, as the three behaviours would.
    if (IsOffScreen(*_camera, position)) {
        _entityLogic->Close();
        if (!IsAlive()) return;
    }
    const Vec3 way = position - _startPos;
    if (glm::dot(way, way) >= _rangeSqr) {
        _entityLogic->Close();
        if (!IsAlive()) return;
    }
    _transform->SetPosition(_transform->Position() + _direction * _speed * fixedDeltaTime);
}

void StraightFlightBehaviour::FetchAhead() const {
    // Each step reads and writes the node, so it is fetched into the cache beforehand. This is a
    // hint and changes no state.
    base::Prefetch(_transform, sizeof(engine::Node));
}

std::shared_ptr<MoveBehaviour> MoveBehaviourExt::AddMoveBehaviour(CustomEntityLogicBase* entityLogic, Vec3 direction,
                                                                  float speed) {
    return entityLogic->AddBehaviour<MoveBehaviour>(direction, speed);
}

void MoveOnceBehaviour::Run(CustomEntityLogicBase* entityLogic, Vec3 targetPosition, float flyTime) {
    // A listener of OnMoveEnd may hide the entity or remove this behaviour. The Ref then turns
    // null, and the raw entity pointer is not used.
    const auto arrive = [self = base::Ref(this), entityLogic] {
        self->OnMoveEnd.Invoke();
        if (self) entityLogic->RemoveBehaviour<MoveOnceBehaviour>();
    };
    _moveTween = Tween::Move(entityLogic->GetNode(), targetPosition, flyTime)
                     .SetEase(engine::Ease::Linear)
                     .SetTarget(this)
                     .OnComplete({this, arrive});
}

void MoveOnceBehaviour::Clear() {
    _moveTween.Kill();
    OnMoveEnd.Clear();
}

void MoveLoopBehaviour::Run(CustomEntityLogicBase* entityLogic, Vec3 start, Vec3 end, float duration) {
    // The tween is given only its end, so the node has to stand at the start before it is created.
    entityLogic->GetNode()->SetPosition(start);
    _moveTween = Tween::Move(entityLogic->GetNode(), end, duration)
                     .SetEase(engine::Ease::Linear)
                     .SetLoops(Tween::kForever, engine::LoopType::Yoyo)
                     .SetTarget(this);
}

Vec3 BezierMoveBehaviour::GetControlPoint(Vec3 startPoint, Vec3 endPoint, float distance, float degree) {
    // The distance is measured from the start, not as a share of the way. From (0, 0) to (10, 0),
    // a distance of 2 at 90 degrees gives (0, 2).
    return startPoint + Vec3(base::Rotated(base::Normalized(endPoint - startPoint), degree) * distance, 0);
}

std::vector<Vec3> BezierMoveBehaviour::GetSectorControlPoints(Vec3 startPoint, Vec3 endPoint, float distance,
                                                              float degree, int sectorCount) {
    // Also keeps the division by sectorCount - 1 below from dividing by 0.
    if (sectorCount <= 1) return {GetControlPoint(startPoint, endPoint, distance, degree)};
    const float half = std::abs(degree);
    // Both ends of the fan get a point: 30 degrees and 4 points give a step of 20, hence -30, -10,
    // 10 and 30.
    const float step = 2 * half / static_cast<float>(sectorCount - 1);
    std::vector<Vec3> points;
    for (int i = 0; i < sectorCount; ++i)
        points.push_back(GetControlPoint(startPoint, endPoint, distance, step * static_cast<float>(i) - half));
    return points;
}

void BezierMoveBehaviour::Run(CustomEntityLogicBase* entityLogic, Vec3 endPoint, Vec3 controlPoint, float speed) {
    _transform = entityLogic->GetNode();
    _startPoint = _transform->Position();
    _controlPoint = controlPoint;
    _endPoint = endPoint;
    _speedArg = speed;
    // A quadratic curve ends heading from its control point to its end point, so flying on this
    // way makes no kink.
    _endDirection = base::Normalized(endPoint - controlPoint);
}

void BezierMoveBehaviour::FixedUpdate(float fixedDeltaTime, float) {
    _t += _speedArg * fixedDeltaTime;
    const Vec3 position = _transform->Position();
    // Past the end it moves on from where it stands, without being set on the end point first, at
    // the speed measured in the last step on the curve.
    if (_t >= 1) return _transform->SetPosition(position + _endDirection * _linearSpeed * fixedDeltaTime);

    const float rest = 1 - _t;
    // The weights add up to 1; halfway, at 0.5, they are 0.25, 0.5 and 0.25.
    const Vec3 next = rest * rest * _startPoint + 2 * _t * rest * _controlPoint + _t * _t * _endPoint;
    // The pace varies along the curve even though _t grows evenly, so it is measured anew in each
    // step.
    _linearSpeed = glm::distance(position, next) / fixedDeltaTime;
    _transform->SetPosition(next);
    shell::ExtensionTransform::SetEulerByDirection(_transform, next - position, -90);
}

void RotateBehaviour::Run(CustomEntityLogicBase* entityLogic, const IReadonly<float>* speed) {
    _transform = entityLogic->GetNode();
    _speed = speed;
}

void RotateBehaviour::FixedUpdate(float fixedDeltaTime, float) {
    if (!_speed) return;
    const float delta = _speed->Value() * fixedDeltaTime;
    _transform->SetLocalRotation(std::fmod(_transform->LocalRotation() + delta, 360.0f));
    // Counts with its sign, so turning back undoes progress towards a full circle.
    _angle += delta;
    if (std::abs(_angle) <= 360) return;
    // What goes beyond the circle is dropped: at 100 degrees a step the event comes at 400, and
    // the count restarts from 0, not 40. The reset comes before the event, whose listeners may
    // remove this behaviour.
    _angle = 0;
    OnCircle.Invoke();
}

} // namespace battle
