// How a floating text looks and moves, and the presets that the battle chooses from. Motion is in world units and
// seconds. A world text's font size is in tenths of a world unit, a screen text's in pixels.
#pragma once

#include "base/Math.h"

namespace battle {

struct TextStyle {
    // About the middle of the line, or of the glyphs themselves.
    enum class Alignment { Center, Geometry };

    float fontStartSize;
    float fontFinalSize;
    float fontSizeScaleTime;
    base::Color fontColor;
    Alignment alignment;
    float lifeTime;
    float animateTime; // it moves for this long
    float startFadeTime;
    base::Vec3 minVelocity;
    base::Vec3 maxVelocity;
    base::Vec3 gravity;

    bool operator==(const TextStyle&) const = default;
};

namespace TextStyleLibrary {
extern const TextStyle UIStyle_1, UIStyle_2, UIStyle_3, worldStyle_1, worldStyle_2;
extern const TextStyle EnemyHurt, PlayerHurt, Heal, Crit, Shield;
} // namespace TextStyleLibrary

} // namespace battle
