/*
 * Works out once, at creation, how many world units a screen pixel spans: the full width of the
 * orthographic view divided by the screen's width in pixels.
 */
#include "battle/rules/flow/SlideMoveManager.h"

#include "engine/render/Camera.h"
#include "startup/launch/GameEntry.h"
#include "startup/runtime/CameraComponent.h"

namespace battle {

void SlideMoveManager::OnCreate() {
    FrameworkComponent::OnCreate();
    const engine::Camera& camera = *startup::GameEntry::Camera()->MainCamera;
    UIToWorldX = 2 * camera.orthographicSize * camera.Aspect() / engine::Screen::kWidth;
}

} // namespace battle
