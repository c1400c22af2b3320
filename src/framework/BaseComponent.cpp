/*
 * Keeps pause and speed in the engine's one time scale, where a pause is just a scale of zero, and
 * shuts the registry down when the engine quits.
 */
#include "framework/BaseComponent.h"

#include "engine/Engine.h"
#include "engine/time/Time.h"

namespace framework {

void BaseComponent::OnCreate() {
    FrameworkComponent::OnCreate();
    engine::Engine::Get().Quitting.Add({this, [] { Registry::Shutdown(); }});
}

float BaseComponent::GameSpeed() const {
    return engine::Time::Scale();
}

void BaseComponent::SetGameSpeed(float speed) {
    engine::Time::SetScale(speed);
}

void BaseComponent::PauseGame() {
    if (IsGamePaused()) return;
    // Saved only on the first pause; a second would store 0 and leave nothing to resume to.
    m_speedBeforePause = GameSpeed();
    SetGameSpeed(0);
}

void BaseComponent::ResumeGame() {
    if (IsGamePaused()) SetGameSpeed(m_speedBeforePause);
}

void BaseComponent::ResetNormalGameSpeed() {
    SetGameSpeed(1);
}

} // namespace framework
