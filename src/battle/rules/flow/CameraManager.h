// Keeps the camera's rig ahead of the hero during a fight, and shakes the camera. It lives for the whole process,
// reached by CustomGameEntry::Get.
#pragma once

#include "base/Math.h"
#include "battle/rules/flow/IFightManager.h"
#include "framework/FrameworkComponent.h"

namespace engine {
class Camera;
}

namespace battle {

class CameraShakeArt;
class PlayerManager;

class CameraManager : public framework::FrameworkComponent, public IFightManager {
public:
    static constexpr float SmoothTime = 0.3f;
    static constexpr float FollowDistanceNormal = 3.0f;
    static constexpr float FollowDistanceTransform = 3.5f;

    bool isFollowPlayer = false;
    float FollowDistance = FollowDistanceNormal;

    void OnEnterFight() override;
    // Also brings the rig back for the hall.
    void OnLeaveFight() override;

    void Shake();
    void ShakeHeavy();
    base::Rect GetViewWorldRect();
    void SetPosition(base::Vec3 position);
    engine::Camera* MainMainCamera();

protected:
    void OnCreate() override;
    void Update() override;

private:
    PlayerManager& PlayerEntityManager();

    base::Vec3 _curVelocity;
    base::Ref<engine::Camera> _mainCamera;
    PlayerManager* _playerEntityManager = nullptr;
    base::Ref<engine::Node> _cameraParent;
    base::Ref<CameraShakeArt> _cameraShake;
    base::Ref<CameraShakeArt> _cameraShakeHeavy;
};

} // namespace battle
