/*
 * Keeps the result of each stage between text and screen, the shaped glyphs, the layout for a box
 * and the painted picture, and redoes a stage when its input changes. Set starts over with an
 * empty State; a box of another size drops the layout and the picture but keeps the glyphs.
 * Measure has its own cached sizes, so it does not disturb the layout that Draw uses. Boxes have y
 * up while a layout counts down from its top, so vertical positions are subtracted from the
 * block's top left corner.
 */
#include "engine/text/TextBlock.h"

#include "engine/render/Painter.h"
#include "engine/text/TextPicture.h"
#include "engine/time/Time.h"

#include <cmath>

namespace engine {

using base::Rect;
using base::Vec2;

struct TextBlock::State {
    std::string text;
    TextStyle style;
    std::optional<std::vector<ShapedGlyph>> glyphs;

    // Layout asks for the free size and for the size at one width, frame after frame.
    std::optional<Vec2> freeSize;
    std::optional<Vec2> wrappedSize;
    float wrappedAt = 0;

    std::optional<TextLayout> layout;
    Vec2 box{0, 0};

    std::optional<TextPicture> picture;
    base::Color pictureColor;
    float pictureScale = 0;
    float lastScale = 0;
    float lastChoice = 0;
    // Starts at -2 so that a first draw, even in frame 0, is not taken for the frame after the
    // last one and thus for movement.
    int lastFrame = -2;

    const std::vector<ShapedGlyph>& Glyphs() {
        if (!glyphs) glyphs = ShapeText(text, style);
        return *glyphs;
    }

    // Shrinking and the ellipsis are switched off to get the full size. A width or height of 0
    // sets no limit. It goes round LayOut, leaving the current layout and picture alone.
    Vec2 SizeAt(float maxWidth) {
        TextStyle full = style;
        full.minSize = 0;
        full.ellipsis = false;
        return TextLayout::Fit(Glyphs(), text.size(), full, {maxWidth, 0}).size;
    }

    // The reference holds until a box of another size is asked for or Set changes the text. The
    // picture is dropped because it was painted from the old layout.
    const TextLayout& LayOut(Vec2 newBox) {
        if (layout && newBox == box) return *layout;
        box = newBox;
        picture.reset();
        return layout.emplace(TextLayout::Fit(Glyphs(), text.size(), style, box));
    }

    // The block's top left corner in the box.
    Vec2 Corner(const Rect& rect) {
        // Laying out here is what lets callers read `layout` straight after Corner. An align of 1
        // puts half the spare room before the block, so 40 spare gives 20. When the text
        // overflows, the spare room is negative and the block sticks out on both sides.
        const Vec2 spare = rect.Size() - LayOut(rect.Size()).size;
        return {rect.x + spare.x * static_cast<float>(style.align) / 2,
                rect.Max().y - spare.y * static_cast<float>(style.verticalAlign) / 2};
    }

    // At rest a text is painted at exactly the scale it is seen at. While it grows or shrinks, one a little larger
    // serves for many frames. Drawn again in the same frame, as on a second surface, it is painted as it was the first
    // time, so that both show the same and the second does not paint it again.
    float ScaleToPaintAt(float scale) {
        const auto same = [&](float other) { return std::abs(other - scale) <= scale * 1e-4f; };
        if (Time::FrameCount() == lastFrame && same(lastScale)) return lastChoice;
        // Movement means it was drawn in the frame before at another scale. Once the scale
        // repeats, this is false and the text is painted at its exact scale.
        const bool moving = Time::FrameCount() == lastFrame + 1 && !same(lastScale);
        lastFrame = Time::FrameCount();
        lastScale = scale;
        if (same(pictureScale) || (moving && pictureScale > scale * 0.8f && pictureScale < scale * 4))
            return lastChoice = pictureScale;
        // Rounds up to a power of two: at 1.3 it paints at 2, which then serves a growing text
        // until the scale reaches 2.5, where 2 is no longer above 0.8 times it.
        return lastChoice = moving ? std::exp2(std::ceil(std::log2(scale))) : scale;
    }
};

// Both are defined here because unique_ptr needs the complete State to delete it.
TextBlock::TextBlock() : m_state(std::make_unique<State>()) {}
TextBlock::~TextBlock() = default;

void TextBlock::Set(std::string_view text, const TextStyle& style) {
    // Assigning a whole new State also resets the caches and the record of past scales. Setting
    // the same text and style again costs just the comparison.
    if (text != m_state->text || style != m_state->style) *m_state = {.text = std::string(text), .style = style};
}

Vec2 TextBlock::Measure(float maxWidth) {
    State& state = *m_state;
    if (!state.freeSize) state.freeSize = state.SizeAt(0);
    // At or above the free width nothing would wrap, so the free size is the answer. The negated
    // comparison also sends a NaN width this way.
    if (!state.style.wrap || !(maxWidth > 0) || maxWidth >= state.freeSize->x) return *state.freeSize;
    if (!state.wrappedSize || state.wrappedAt != maxWidth) state.wrappedSize = state.SizeAt(maxWidth);
    state.wrappedAt = maxWidth;
    return *state.wrappedSize;
}

bool TextBlock::Overflows(Vec2 box) {
    return m_state->LayOut(box).overflows;
}

const std::vector<std::size_t>& TextBlock::WordBreaks(Vec2 box) {
    return m_state->LayOut(box).wordBreaks;
}

const TextLayout& TextBlock::Layout(Vec2 box) {
    return m_state->LayOut(box);
}

void TextBlock::Draw(Painter& painter, const Rect& box, base::Color color) {
    State& state = *m_state;
    // Text under one pixel high is skipped. The negated comparisons make NaN return as well.
    if (state.text.empty() || !(color.a > 0) || !(state.style.size * painter.PixelScale() >= 1)) return;
    const Vec2 corner = state.Corner(box);
    const TextLayout& layout = *state.layout;
    const float margin = TextPicture::Margin(layout, state.style);
    // Tested before painting, so text out of view costs a layout but no picture.
    if (!painter.IsVisible(
            Rect::FromCorners(corner - Vec2(0, layout.size.y) - margin, corner + Vec2(layout.size.x, 0) + margin)))
        return;

    const float scale = state.ScaleToPaintAt(painter.PixelScale());
    // Alpha is left out of the comparison because it is applied when the sprite is drawn, so
    // fading does not repaint.
    if (!state.picture || scale != state.pictureScale || color.WithAlpha(1) != state.pictureColor) {
        state.picture = TextPicture::Paint(layout, state.style, color, scale);
        state.pictureScale = scale;
        state.pictureColor = color.WithAlpha(1);
    }
    const auto& [sprite, area] = *state.picture;
    if (sprite)
        painter.DrawSprite(*sprite, {corner.x + area.x, corner.y - area.Max().y, area.width, area.height},
                           {.color = base::kWhite.WithAlpha(color.a)});
}

Rect TextBlock::InkIn(const Rect& box) {
    State& state = *m_state;
    if (state.text.empty()) return {};
    // Must come before the picture is looked at: for a box of another size it drops the old
    // picture, whose area would not fit the new layout.
    const Vec2 corner = state.Corner(box);
    // The picture that was drawn last says it to the pixel; else one is painted at the box's own scale.
    const Rect area =
        state.picture ? state.picture->area : TextPicture::Paint(*state.layout, state.style, base::kWhite, 1).area;
    if (area.IsEmpty()) return {};
    return {corner.x + area.x, corner.y - area.Max().y, area.width, area.height};
}

Rect TextBlock::CaretAt(const Rect& box, std::size_t offset) {
    const Vec2 corner = m_state->Corner(box);
    const TextLayout& layout = *m_state->layout;
    // A layout has at least one line, even for empty text. The last line that begins at or before
    // the offset wins, so an offset where the text wraps belongs to the new line.
    const TextLayout::Line* line = &layout.lines.front();
    for (const TextLayout::Line& each : layout.lines)
        if (each.begin <= offset) line = &each;
    float x = line->left;
    for (const ShapedGlyph& glyph : line->glyphs)
        if (glyph.offset < offset) x += glyph.advance * layout.fontSize;
    return {corner.x + x, corner.y - line->top - line->height, 0, line->height};
}

std::size_t TextBlock::OffsetAt(const Rect& box, Vec2 point) {
    const Vec2 corner = m_state->Corner(box);
    const TextLayout& layout = *m_state->layout;
    const TextLayout::Line* line = &layout.lines.front();
    // A point above the block falls to the first line, one below it to the last.
    for (const TextLayout::Line& each : layout.lines)
        if (each.top <= corner.y - point.y) line = &each;
    float x = corner.x + line->left;
    for (const ShapedGlyph& glyph : line->glyphs) {
        const float advance = glyph.advance * layout.fontSize;
        // The left half of a glyph means the caret before it, the right half the one after: with a
        // glyph from 100 to 110, 104 gives its own offset and 106 passes on to the next.
        if (point.x < x + advance / 2) return glyph.offset;
        x += advance;
    }
    return line->end;
}

} // namespace engine
