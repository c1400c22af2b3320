// A tutorial hint that lies on the track. Its words and pointers fade as the hero comes up to them, so that they are
// read before he reaches them and neither he nor his health bar ever stands over them.
#pragma once

#include "engine/scene/Component.h"

namespace battle {

class GuideTrackHint : public engine::Component {
public:
    // World units above the hero's feet: where a part of the hint is gone, and how much higher it begins to fade.
    static constexpr float kGoneAbove = 1.4f;
    static constexpr float kFadeLength = 1.0f;

protected:
    void LateUpdate() override;
};

} // namespace battle
