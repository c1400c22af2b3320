/*
 * Runs an endless linear tween whose phase drives Pose, which scales, shifts, turns or fades the
 * node according to the chosen kind. m_applied holds what the last pose contributed, so each new
 * pose adds only the difference. Disabling kills the tween and then poses at phase 0, where every
 * kind contributes nothing.
 */
#include "engine/widgets/Motion.h"

#include "engine/render/Canvas.h"
#include "engine/render/Graphic.h"

#include <cmath>

namespace engine {

void Motion::OnEnable() {
    m_tween = Tween::Float(this, 0, 1, period, {this, &Motion::Pose});
    m_tween.SetEase(Ease::Linear).SetLoops(Tween::kForever).SetUnscaled();
}

void Motion::OnDisable() {
    m_tween.Kill();
    Pose(0);
}

base::Vec3 Motion::RestingScale() const {
    const base::Vec3 scale = GetNode()->LocalScale();
    // Under Pulse, m_applied is the logarithm of the factor now on the node, so dividing by its
    // exponential removes it.
    return motion == MotionKind::Pulse ? scale / std::exp(m_applied) : scale;
}

// Each pose undoes the last rather than returning to a remembered one, so others may move and scale the node too.
void Motion::Pose(float phase) {
    Node& node = *GetNode();
    const float angle = 2 * base::kPi * phase;
    const float swell = strength * (1 - std::cos(angle)) / 2;
    const auto replace = [this](float amount) { return amount - std::exchange(m_applied, amount); };
    switch (motion) {
    case MotionKind::Pulse: return node.SetLocalScale(node.LocalScale() * std::exp(replace(0.07f * swell)));
    case MotionKind::Bob: return node.SetAnchoredPosition(node.AnchoredPosition() + base::Vec2(0, replace(12 * swell)));
    case MotionKind::Wobble:
        return node.SetLocalRotation(node.LocalRotation() + replace(8 * strength * std::sin(angle)));
    // When phase jumps from 1 back to 0 the difference is a full turn, which leaves no visible
    // seam.
    case MotionKind::Spin: return node.SetLocalRotation(node.LocalRotation() + replace(-360 * phase));
    case MotionKind::Blink:
        if (auto* group = node.GetComponent<CanvasGroup>())
            group->alpha += replace(-0.6f * swell);
        else if (auto* graphic = node.GetComponent<Graphic>())
            graphic->color.a += replace(-0.6f * swell);
    }
}

} // namespace engine
