// A text ready to be measured and drawn: what a label keeps. It is shaped and painted again only when something it
// depends on has changed, so every call here is cheap to repeat each frame.
#pragma once

#include "base/Math.h"
#include "engine/text/TextStyle.h"

#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class Painter;
struct TextLayout;

class TextBlock {
public:
    TextBlock();
    ~TextBlock();

    void Set(std::string_view text, const TextStyle& style);

    // The room it takes at its full size when wrapped at `maxWidth`; 0, or a style without wrap, sets no limit.
    base::Vec2 Measure(float maxWidth = 0);
    // Whether it still runs over a box of that size, or is cut short, after wrapping and shrinking.
    bool Overflows(base::Vec2 box);
    // The byte offsets at which a word is broken across lines in a box of that size, after shrinking.
    const std::vector<std::size_t>& WordBreaks(base::Vec2 box);
    // Its lines, and the size it is set at, in a box of that size.
    const TextLayout& Layout(base::Vec2 box);
    // `color` is that of the glyphs outside colour tags; its alpha fades the whole.
    void Draw(Painter& painter, const base::Rect& box, base::Color color);
    // Where glyphs, outline and shadow are painted when it is drawn in that box, y up as the box is. Empty if nothing
    // shows.
    base::Rect InkIn(const base::Rect& box);

    // For editing plain text: the caret (a rectangle of no width) before the character at a byte offset, and the
    // offset whose caret is nearest to a point.
    base::Rect CaretAt(const base::Rect& box, std::size_t offset);
    std::size_t OffsetAt(const base::Rect& box, base::Vec2 point);

private:
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace engine
