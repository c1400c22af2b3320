/*
 * Ends an entity by time, by path, by distance or by leaving the screen, or calls back after a
 * delay. Run stores the limit and whatever the measure starts from; each fixed step then measures
 * anew and acts as soon as the limit is reached, not only when it is passed. Closing may release
 * the behaviour itself, so it comes last in a step.
 */
#include "battle/entities/base/LifeTimeBehaviours.h"

#include "engine/render/Camera.h"
#include "startup/launch/GameEntry.h"
#include "startup/runtime/CameraComponent.h"

namespace battle {

void LifeTimeBehaviour::Run(CustomEntityLogicBase* entityLogic, float lifeTime) {
    _entityLogic = entityLogic;
    _lifeTime = lifeTime;
}

void LifeTimeBehaviour::FixedUpdate(float fixedDeltaTime, float) {
    _timer += fixedDeltaTime;
    if (_timer >= _lifeTime) _entityLogic->Close();
}

void MoveDistanceLifetimeBehaviour::Run(CustomEntityLogicBase* entityLogic, float distance) {
    _entityLogic = entityLogic;
    _lastPosition = entityLogic->Position();
    _maxDistance = distance;
}

void MoveDistanceLifetimeBehaviour::FixedUpdate(float, float) {
    const base::Vec3 position = _entityLogic->Position();
    // The exchange hands over the old position while storing the new one, so each step adds just
    // its own stretch. Going 3 out and 3 back counts as 6 here, but as 0 for
    // RangeLifeTimeBehaviour.
    _distance += glm::distance(std::exchange(_lastPosition, position), position);
    if (_distance >= _maxDistance) _entityLogic->Close();
}

void RangeLifeTimeBehaviour::Run(CustomEntityLogicBase* entityLogic, float range) {
    _entityLogic = entityLogic;
    _startPos = entityLogic->Position();
    _rangeSqr = range * range;
}

void RangeLifeTimeBehaviour::FixedUpdate(float, float) {
    const base::Vec3 way = _entityLogic->Position() - _startPos;
    // Squares are compared, which spares a root: with a range of 5, a way of (3, 4) gives 25 and
    // closes the entity.
    if (glm::dot(way, way) >= _rangeSqr) _entityLogic->Close();
}

void ScreenLifeTimeBehaviour::Run(CustomEntityLogicBase* entityLogic) {
    _entityLogic = entityLogic;
    _camera = startup::GameEntry::Camera()->MainCamera;
}

bool IsOffScreen(const engine::Camera& camera, base::Vec3 position) {
    const base::Vec3 point = camera.WorldToScreenPoint(position);
    // A point exactly on the edge still counts as on screen. Only the point is tested, so the size
    // of what is drawn there plays no part.
    return point.x < 0 || point.y < 0 || point.x > engine::Screen::kWidth || point.y > engine::Screen::kHeight;
}

void ScreenLifeTimeBehaviour::FixedUpdate(float, float) {
    if (IsOffScreen(*_camera, _entityLogic->Position())) _entityLogic->Close();
}

void ScheduleBehaviour::Run(CustomEntityLogicBase* entityLogic, float lifeTime, base::Action<> action) {
    _entityLogic = entityLogic;
    _scheduleTime = lifeTime;
    _action = std::move(action);
}

void ScheduleBehaviour::FixedUpdate(float fixedDeltaTime, float) {
    _timer += fixedDeltaTime;
    // With a delay of 0.05 and steps of 0.02 the call comes in the third step, at 0.06.
    if (_timer < _scheduleTime) return;
    base::Guard("schedule", _action); // One that throws must not come again every step.
    // The action may have hidden the entity or removed this behaviour, so the fields are touched
    // only if it is still alive.
    if (IsAlive()) _entityLogic->RemoveBehaviour<ScheduleBehaviour>();
}

std::shared_ptr<LifeTimeBehaviour> LifeTimeBehaviourExt::AddLifeTimeBehaviour(CustomEntityLogicBase* entityLogic,
                                                                              float lifeTime) {
    return entityLogic->AddBehaviour<LifeTimeBehaviour>(lifeTime);
}

std::shared_ptr<ScreenLifeTimeBehaviour>
ScreenLifeTimeBehaviourExt::AddScreenLifeTimeBehaviour(CustomEntityLogicBase* entityLogic) {
    return entityLogic->AddBehaviour<ScreenLifeTimeBehaviour>();
}

std::shared_ptr<ScheduleBehaviour> ScheduleBehaviourExt::AddScheduleBehaviour(CustomEntityLogicBase* entityLogic,
                                                                              float lifeTime, base::Action<> action) {
    return entityLogic->AddBehaviour<ScheduleBehaviour>(lifeTime, std::move(action));
}

} // namespace battle
