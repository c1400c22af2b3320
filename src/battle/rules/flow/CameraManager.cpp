/*
 * Moves the camera's parent node and not the camera itself, so that following the hero adds up
 * with the shakes, which write the camera's own local position. Entering a fight switches the
 * update on and leaving switches it off; in between, the rig moves only while isFollowPlayer is
 * set.
 */
#include "battle/rules/flow/CameraManager.h"

#include "base/SmoothDamp.h"
#include "battle/entities/managers/EntityManagers.h"
#include "battle/entities/managers/PlayerManager.h"
#include "battle/rules/flow/CameraShakeArt.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "startup/launch/GameEntry.h"
#include "startup/runtime/CameraComponent.h"

namespace battle {

void CameraManager::OnCreate() {
    FrameworkComponent::OnCreate();
    SetEnabled(false);
    const engine::Node& camera = *base::Deref(MainMainCamera()).GetNode();
    _cameraParent = camera.Parent();
    // The two are told apart only by their order on the node, the light one first. With fewer than
    // two, neither is set and both shake calls do nothing.
    if (const auto shakers = camera.GetComponents<CameraShakeArt>(); shakers.size() >= 2) {
        _cameraShake = shakers[0];
        _cameraShakeHeavy = shakers[1];
    }
}

engine::Camera* CameraManager::MainMainCamera() {
    if (!_mainCamera) _mainCamera = startup::GameEntry::Camera()->MainCamera;
    return _mainCamera;
}

PlayerManager& CameraManager::PlayerEntityManager() {
    if (!_playerEntityManager) _playerEntityManager = Entities().Player;
    return *_playerEntityManager;
}

void CameraManager::OnEnterFight() {
    FollowDistance = FollowDistanceNormal;
    // A lost run leaves both as they were, and the next opening dash would start with a lurch.
    isFollowPlayer = false;
    _curVelocity = {};
    SetEnabled(true);
}

void CameraManager::OnLeaveFight() {
    SetEnabled(false);
    // The factor (1, 0, 1) puts y back to 0 and keeps x and z.
    SetPosition(_cameraParent->Position() * base::Vec3(1, 0, 1));
    FollowDistance = FollowDistanceNormal;
    _mainCamera = nullptr;
}

void CameraManager::Update() {
    if (!isFollowPlayer || !MainMainCamera() || !PlayerEntityManager().PlayerEntity) return;
    const base::Vec3 position = _cameraParent->Position();
    // Only y is chased, as x and z are their own targets. With the hero at y 10 and a distance of
    // 3, the rig heads for y 13.
    const base::Vec3 target{position.x, PlayerEntityManager().PlayerPos().y + FollowDistance, position.z};
    SetPosition(base::SmoothDamp(position, target, _curVelocity, SmoothTime, engine::Time::Delta()));
}

void CameraManager::SetPosition(base::Vec3 position) {
    _cameraParent->SetPosition(position);
}

void CameraManager::Shake() {
    if (_cameraShake) _cameraShake->StartShake();
}

void CameraManager::ShakeHeavy() {
    if (_cameraShakeHeavy) _cameraShakeHeavy->StartShake();
}

base::Rect CameraManager::GetViewWorldRect() {
    // orthographicSize is half the view's height. A size of 5 around a centre at y 20 gives a
    // rectangle from y 15 with a height of 10.
    const float height = 2 * base::Deref(MainMainCamera()).orthographicSize;
    const float width = height * engine::Screen::kWidth / engine::Screen::kHeight;
    const base::Vec3 center = _cameraParent->Position();
    return {center.x - width / 2, center.y - height / 2, width, height};
}

} // namespace battle
