// How a text is set and coloured. Lengths are in the units of the node that draws it.
#pragma once

#include "base/Math.h"

#include <optional>

namespace engine {

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

// Multiplies the colour of each glyph, corner by corner.
struct TextGradient {
    base::Color topLeft{1, 1, 1, 1}, topRight{1, 1, 1, 1}, bottomLeft{1, 1, 1, 1}, bottomRight{1, 1, 1, 1};

    bool operator==(const TextGradient&) const = default;
};

struct TextStyle {
    float size = 28;
    // If above 0 and below `size`, the text shrinks as far as this to fit its box.
    float minSize = 0;
    TextAlign align = TextAlign::Center;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
    bool wrap = false;
    // Ends with "…" what still does not fit, instead of running over.
    bool ellipsis = false;
    // Reads <color=...>, <#RRGGBB>, <size=...>, <sprite=...>, <br>, <b>, <i> and <u>; anything else shows as it is.
    // <sprite=N> is the sprite "emoji_N"; <sprite=name> is any sprite.
    bool richText = true;
    // The distance between baselines, as a multiple of the size.
    float lineHeight = 1.25f;

    float outline = 0;
    base::Color outlineColor = base::Color::Rgb(0x231942);
    // Repeats the outline this far down, which gives large titles their weight.
    float shadow = 0;
    std::optional<TextGradient> gradient;
    // Degrees of lean to the right.
    float slant = 0;

    bool operator==(const TextStyle&) const = default;
};

} // namespace engine
