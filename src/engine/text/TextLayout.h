// Shaping turns a text into glyphs, once; laying out breaks them into lines at some size and width, as often as a box
// changes. Both are plain values that a TextBlock keeps.
#pragma once

#include "engine/render/Sprite.h"
#include "engine/text/Fonts.h"
#include "engine/text/RichText.h"
#include "engine/text/TextStyle.h"

#include <vector>

namespace engine {

struct ShapedGlyph {
    Typeface typeface = Typeface::Main;
    unsigned id = 0;
    SpritePtr sprite;
    // The first character it stands for, and where that is in the text.
    char32_t code = 0;
    std::size_t offset = 0;
    // A fraction of the font size, with the look's scale applied.
    float advance = 0;
    TextLook look;

    bool IsPicture() const { return sprite || typeface == Typeface::Emoji; }
    bool IsBlank() const { return code == ' ' || code == '\n'; }
};

std::vector<ShapedGlyph> ShapeText(std::string_view text, const TextStyle& style);
// Whether a line may end between the two: after a blank or a hyphen, or beside a Chinese character or a picture, but
// never before a blank or a closing mark.
bool CanBreakBetween(const ShapedGlyph& before, const ShapedGlyph& after);

// Measured from the block's top left corner, y down.
struct TextLayout {
    // A capital's height, as a fraction of the size. Lines are centred on it.
    static constexpr float kCapHeight = 0.73f;

    struct Line {
        std::vector<ShapedGlyph> glyphs;
        // Where it starts and ends in the text.
        std::size_t begin = 0, end = 0;
        float left = 0, top = 0, width = 0, height = 0, baseline = 0;
    };

    // Shrinks, wraps and cuts as the style allows. A side of the box that is 0 sets no limit.
    static TextLayout Fit(const std::vector<ShapedGlyph>& glyphs, std::size_t textLength, const TextStyle& style,
                          base::Vec2 box);

    std::vector<Line> lines;
    float fontSize = 0;
    base::Vec2 size{0, 0};
    bool overflows = false;
    // Where in the text a line ends inside a word, as it does only for a word wider than the box at the smallest size.
    std::vector<std::size_t> wordBreaks;
};

} // namespace engine
