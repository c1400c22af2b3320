#include "engine/tween/Ease.h"

#include "base/Math.h"

#include <cmath>

namespace engine {
namespace {

float Sine(float t) {
    return 1 - std::cos(t * base::kPi / 2);
}

float Quad(float t) {
    return t * t;
}

float Cubic(float t) {
    return t * t * t;
}

// The constant gives an overshoot of a tenth.
float Back(float t) {
    constexpr float kOvershoot = 1.70158f;
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

} // namespace

float Eased(Ease ease, float progress) {
    if (progress <= 0 || progress >= 1) return base::Clamp01(progress);
    if (ease == Ease::Linear) return progress;
    if (ease == Ease::Flash) return progress + 0.25f * progress * (1 - progress) * std::sin(progress * 8 * base::kPi);

    // The rest come in threes: in, out, and in then out.
    constexpr float (*kCurves[])(float) = {Sine, Quad, Cubic, Back};
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto curve = kCurves[index / 3];
    switch (index % 3) {
    case 0: return curve(progress);
    case 1: return 1 - curve(1 - progress);
    default: return progress < 0.5f ? curve(2 * progress) / 2 : 1 - curve(2 - 2 * progress) / 2;
    }
}

} // namespace engine
