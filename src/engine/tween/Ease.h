// The curves that shape a tween's progress.
#pragma once

namespace engine {

// clang-format off
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InBack, OutBack, InOutBack,
    // Flickers back and forth on its way to the end.
    Flash,
};
// clang-format on

// 0 at 0 and 1 at 1; in between it may overshoot.
float Eased(Ease ease, float progress);

} // namespace engine
