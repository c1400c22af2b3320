// An endless little movement that keeps a node from looking frozen. It plays while the component is enabled, on
// unscaled time, and puts the node back as it was when it stops.
#pragma once

#include "base/Enum.h"
#include "engine/layout/Reflect.h"
#include "engine/tween/Tween.h"

namespace engine {

VORLEK_ENUM(MotionKind, Pulse, Bob, Wobble, Spin, Blink);

class Motion : public Component {
    VORLEK_COMPONENT(Motion, Component);

public:
    MotionKind motion = MotionKind::Pulse;
    // Seconds for one round, and how far it goes as a multiple of the usual.
    float period = 1.2f;
    float strength = 1;
    VORLEK_PROPERTIES(motion, period, strength);

    // The node's scale as it would be without the pulse.
    base::Vec3 RestingScale() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // `phase` runs from 0 to 1 over a round.
    void Pose(float phase);

    Tween m_tween;
    float m_applied = 0;
};

} // namespace engine
