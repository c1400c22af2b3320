// Small components for entity templates that turn a contact or an animation into a callback, or start a clip.
#pragma once

#include "base/Delegate.h"
#include "engine/layout/Reflect.h"
#include "engine/physics/Collider.h"

namespace battle {

// Reports the first trigger contact, and no other until it is reset.
class OnceTrigger : public engine::Component, public engine::ContactListener {
public:
    base::Event<engine::Collider&> TriggerEvent;
    bool isExecuted = false;

    bool IsExecuted() const { return isExecuted; }
    void ResetTriggerState() { isExecuted = false; }
    void OnTriggerEnter(engine::Collider& other) override;
};

// Goes beside an Animator, and hears the events "damage" and "effect" of its clips.
class AnimationEventTrigger : public engine::Component {
public:
    base::Event<> OnDamage;
    base::Event<> OnEffect;

    void damage() { OnDamage.Invoke(); }
    void effect() { OnEffect.Invoke(); }

protected:
    void OnCreate() override;
};

// Starts the skeleton on its node over each time it is switched on.
class PlaySkeletonOnEnable : public engine::Component {
protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    base::Ref<engine::Animator> _skeletonAnimation;
};

// The same on a canvas: plays `animName` once.
class PlaySkeletonOnEnableUI : public engine::Component {
    VORLEK_COMPONENT(PlaySkeletonOnEnableUI, engine::Component);

public:
    std::string animName;
    VORLEK_PROPERTIES(animName);

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    base::Ref<engine::Animator> _skeletonGraphic;
};

} // namespace battle
