// A laid-out text painted into one sprite, so that drawing a label is a single copy.
#pragma once

#include "engine/text/TextLayout.h"

namespace engine {

struct TextPicture {
    // `scale` is pixels to a unit of the layout. The colour's alpha is left for drawing to apply.
    static TextPicture Paint(const TextLayout& layout, const TextStyle& style, base::Color color, float scale);
    // How far glyphs, outline and shadow can reach beyond the layout's size.
    static float Margin(const TextLayout& layout, const TextStyle& style);

    // Null if there is nothing to see.
    SpritePtr sprite;
    // What the sprite covers, from the layout's top left corner, y down.
    base::Rect area;
};

} // namespace engine
