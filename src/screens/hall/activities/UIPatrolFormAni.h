// The little scene on the patrol screen: every eight seconds some monsters walk in, and the dog sees them off. It
// plays while its node is shown.
#pragma once

#include "engine/animation/Animator.h"
#include "engine/layout/Reflect.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/ParticleImage.h"

namespace screens {

class UIPatrolFormAni : public engine::Component {
    VORLEK_COMPONENT(UIPatrolFormAni, engine::Component);

public:
    // One of each for every figure.
    std::vector<base::Ref<engine::Node>> monsters, StartPos, TargetPos;
    std::vector<base::Ref<engine::Animator>> anis, effectAnis;
    std::vector<base::Ref<engine::ParticleImage>> LightsEffect;
    std::string aniNameAttack = "attack", aniNameIdle = "idle";
    float GetTargetTime = 5;
    float xOffset = -700;
    VORLEK_PROPERTIES(monsters, StartPos, TargetPos, anis, effectAnis, LightsEffect, aniNameAttack, aniNameIdle,
                      GetTargetTime, xOffset);
    VORLEK_CONTROLS((engine::Animator, DogAni));

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    base::Task<> Repeat(base::Owner showing);
    void UIAnimation();
    void WalkIn();
    void Hit();

    base::Scope m_showing;
    engine::Sequence sequence;
    std::vector<engine::Tween> moves;
};

} // namespace screens
