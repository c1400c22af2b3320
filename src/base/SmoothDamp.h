// Following something without jerks: a critically damped spring.
#pragma once

#include "base/Math.h"

namespace base {

/// One step towards `target`, never past it. It takes about `smoothTime` to get there; `velocity` carries over.
inline Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float seconds) {
    const float omega = 2 / smoothTime;
    const float decay = std::exp(-omega * seconds);
    const Vec3 offset = current - target;
    const Vec3 pull = (velocity + omega * offset) * seconds;
    const Vec3 rest = (offset + pull) * decay;
    const bool overshot = glm::dot(offset, rest) < 0;
    velocity = overshot ? Vec3(0) : (velocity - omega * pull) * decay;
    return overshot ? target : target + rest;
}

} // namespace base
