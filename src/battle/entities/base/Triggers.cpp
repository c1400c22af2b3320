/*
 * Turns contacts and animator events into callbacks, and plays skeletons on enabling; animators
 * are looked up in OnCreate, and without one nothing happens.
 */
#include "battle/entities/base/Triggers.h"

#include "engine/animation/Animator.h"

namespace battle {

void OnceTrigger::OnTriggerEnter(engine::Collider& other) {
    // The flag is set before the event goes out, so a contact raised by a handler is ignored,
    // while a handler may call ResetTriggerState to arm the trigger again.
    if (!std::exchange(isExecuted, true)) TriggerEvent.Invoke(other);
}

void AnimationEventTrigger::OnCreate() {
    auto* animator = GetComponent<engine::Animator>();
    if (!animator) return;
    animator->EventFired.Add({this, [this](const std::string& name) {
                                  if (name == "damage") damage();
                                  if (name == "effect") effect();
                              }});
}

void PlaySkeletonOnEnable::OnCreate() {
    _skeletonAnimation = GetComponent<engine::Animator>();
}

void PlaySkeletonOnEnable::OnEnable() {
    if (_skeletonAnimation) _skeletonAnimation->Restart();
}

void PlaySkeletonOnEnableUI::OnCreate() {
    _skeletonGraphic = GetComponent<engine::Animator>();
}

void PlaySkeletonOnEnableUI::OnEnable() {
    if (_skeletonGraphic) _skeletonGraphic->Play(animName, false);
}

} // namespace battle
