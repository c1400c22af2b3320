/*
 * Turns text into shaped glyphs and sets them in lines at a size that suits a box. ShapeText reads
 * the markup, chooses a typeface for each character and shapes runs that share one. Its advances
 * are fractions of the font size, so Fit can try size after size on the same glyphs without
 * shaping again. Each try takes a fresh Typesetter: BreakLines first, then CutShort if the text
 * must be trimmed, and Finish last, as it moves the layout out.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float kPictureAdvance = 1.25f;
// The Unicode variation selector that asks for the character before it to be shown as an emoji.
constexpr char32_t kAsEmoji = 0xFE0F;

// The zero width joiner, the enclosing keycap, variation selectors and skin tones. They must keep
// the typeface of the character before them, or the sequence would be split between runs and
// shaped in pieces.
bool JoinsPrevious(char32_t code) {
    return code == 0x200D || code == 0x20E3 || (code >= 0xFE00 && code <= 0xFE0F) ||
           (code >= 0x1F3FB && code <= 0x1F3FF);
}

std::vector<Typeface> ChooseTypefaces(const std::vector<StyledCharacter>& characters) {
    std::vector<Typeface> typefaces;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const char32_t code = characters[i].code;
        // U+2764 followed by U+FE0F looks among the emoji first; on its own it tries the main font
        // first.
        const bool asEmoji = code >= 0x1F000 || (i + 1 < characters.size() && characters[i + 1].code == kAsEmoji);
        // What follows a joiner stays with it too. The test for i > 0 ensures that there is a
        // typeface to repeat.
        if (i > 0 && (JoinsPrevious(code) || characters[i - 1].code == 0x200D))
            typefaces.push_back(typefaces.back());
        else if (code == '\n' || !characters[i].sprite.empty())
            typefaces.push_back(Typeface::Main);
        else
            typefaces.push_back(Fonts::Get().TypeFor(code, asEmoji));
    }
    return typefaces;
}

float WidthOf(const std::vector<ShapedGlyph>& glyphs, float fontSize, bool withTrailingBlanks) {
    float width = 0, inked = 0;
    for (const ShapedGlyph& glyph : glyphs) {
        width += glyph.advance * fontSize;
        // Remembers the width up to the last glyph with ink. For "ab" and two blanks, each
        // advancing 0.5 at size 20, the inked width is 20 and the full one 40.
        if (!glyph.IsBlank()) inked = width;
    }
    return withTrailingBlanks ? width : inked;
}

// One attempt at a size.
class Typesetter {
public:
    Typesetter(const TextStyle& style, base::Vec2 box, float fontSize) : m_style(style), m_box(box) {
        m_layout.fontSize = fontSize;
    }

    void BreakLines(const std::vector<ShapedGlyph>& glyphs, std::size_t textLength) {
        const auto offsetOf = [&](std::size_t i) { return i < glyphs.size() ? glyphs[i].offset : textLength; };
        // The end is tested after a line is added, so empty text gets one empty line and a text
        // ending in a newline gets an empty last one.
        for (std::size_t start = 0;;) {
            const std::size_t end = LineEnd(glyphs, start);
            const bool forced = end < glyphs.size() && glyphs[end].code == '\n';
            AddLine({.glyphs = {glyphs.begin() + start, glyphs.begin() + end},
                     .begin = offsetOf(start),
                     .end = offsetOf(end)},
                    forced || end == glyphs.size());
            if (end == glyphs.size()) return;
            // Steps over the newline, which belongs to no line. After a wrap nothing is skipped.
            start = end + forced;
        }
    }

    bool Fits() const { return !TooWide(m_layout.size.x) && !TooTall(m_layout.size.y); }
    bool SplitsWord() const { return !m_layout.wordBreaks.empty(); }

    void CutShort() {
        std::vector<TextLayout::Line>& lines = m_layout.lines;
        const std::size_t count = lines.size();
        // The first line stays even if it is too tall by itself.
        while (lines.size() > 1 && TooTall(lines.back().top + lines.back().height))
            lines.pop_back();
        // A word break is the offset where the next line begins, so one at the end of the last
        // kept line led to a line that is gone.
        std::erase_if(m_layout.wordBreaks, [&](std::size_t at) { return at >= lines.back().end; });
        // Measured afresh, as a dropped line may have been the widest.
        m_layout.size = {0, lines.back().top + lines.back().height};
        for (TextLayout::Line& line : lines) {
            if (TooWide(line.width) || (&line == &lines.back() && lines.size() < count)) AddEllipsis(line);
            m_layout.size.x = std::max(m_layout.size.x, line.width);
        }
    }

    TextLayout Finish(bool overflows) {
        m_layout.overflows = overflows;
        for (TextLayout::Line& line : m_layout.lines)
            line.left = (m_layout.size.x - line.width) * static_cast<float>(m_style.align) / 2;
        return std::move(m_layout);
    }

private:
    // A limit of 0 is no limit. The slack of a hundredth of the font size, 0.2 at size 20, keeps
    // rounding from wrapping a text in a box of its own measured width.
    bool TooWide(float width) const { return m_box.x > 0 && width > m_box.x + m_layout.fontSize * 0.01f; }
    // The air above the first line and below the last may hang over.
    bool TooTall(float height) const {
        // At size 20 and a line height of 1.2 the text may run over by 20 * 0.21 = 4.2; with a
        // line height of 1 or less, by 0.2.
        return m_box.y > 0 && height > m_box.y + m_layout.fontSize * std::max(0.01f, m_style.lineHeight - 0.99f);
    }

    // Gives the index of the newline that ends the line, of the glyph that starts the next line,
    // or the number of glyphs at the end.
    std::size_t LineEnd(const std::vector<ShapedGlyph>& glyphs, std::size_t start) {
        std::size_t lastBreak = start;
        float width = 0;
        for (std::size_t i = start; i < glyphs.size(); ++i) {
            if (glyphs[i].code == '\n') return i;
            if (i > start && CanBreakBetween(glyphs[i - 1], glyphs[i])) lastBreak = i;
            width += glyphs[i].advance * m_layout.fontSize;
            // Blanks never cause a wrap but hang over the edge. The first glyph is accepted at any
            // width, so each line takes at least one and BreakLines cannot stand still.
            if (!m_style.wrap || i == start || glyphs[i].IsBlank() || !TooWide(width)) continue;
            if (lastBreak > start) return lastBreak;
            // No break was possible since the start, so the word itself is split. Fit sees this
            // record and tries a smaller size if it may.
            m_layout.wordBreaks.push_back(glyphs[i].offset);
            return i;
        }
        return glyphs.size();
    }

    void AddLine(TextLayout::Line line, bool endsParagraph) {
        // The largest glyph sets the line's height, so a line of small text is lower. An empty
        // line counts as full size.
        float scale = line.glyphs.empty() ? 1 : 0;
        for (const ShapedGlyph& glyph : line.glyphs)
            scale = std::max(scale, glyph.look.scale);
        const float size = m_layout.fontSize * scale;
        // Trailing blanks count at a paragraph's end when the style does not wrap; elsewhere they
        // take no width.
        line.width = WidthOf(line.glyphs, m_layout.fontSize, endsParagraph && !m_style.wrap);
        line.top = m_layout.size.y;
        line.height = size * m_style.lineHeight;
        // Centres the capitals in the line: with a height of 24 and capitals of 14, the baseline
        // lies (24 + 14) / 2 = 19 below the top, leaving 5 above and 5 below.
        line.baseline = line.top + (line.height + size * TextLayout::kCapHeight) / 2;
        m_layout.size = {std::max(m_layout.size.x, line.width), line.top + line.height};
        m_layout.lines.push_back(std::move(line));
    }

    void AddEllipsis(TextLayout::Line& line) const {
        const std::vector<ShapedGlyph> dots = ShapeText("...", {});
        const float dotsWidth = WidthOf(dots, m_layout.fontSize, true);
        float width = WidthOf(line.glyphs, m_layout.fontSize, true);
        // Blanks go too, so the dots follow something visible. In a very narrow box every glyph
        // may go, and the dots stay even if they do not fit.
        for (; !line.glyphs.empty() && (line.glyphs.back().IsBlank() || TooWide(width + dotsWidth));
             line.glyphs.pop_back())
            width -= line.glyphs.back().advance * m_layout.fontSize;
        for (ShapedGlyph dot : dots) {
            // At the line's end offset the dots lie behind each of its characters, so CaretAt does
            // not count them for an offset within the line.
            dot.offset = line.end;
            if (!line.glyphs.empty()) dot.look.color = line.glyphs.back().look.color;
            line.glyphs.push_back(dot);
        }
        line.width = width + dotsWidth;
    }

    const TextStyle& m_style;
    base::Vec2 m_box;
    TextLayout m_layout;
};

} // namespace

bool CanBreakBetween(const ShapedGlyph& before, const ShapedGlyph& after) {
    const auto standsAlone = [](const ShapedGlyph& glyph) { return glyph.code >= 0x2E80 || glyph.IsPicture(); };
    // This is tested first and so wins over the rules below: between two Chinese characters a line
    // may break, but not before the full stop that follows them.
    if (after.IsBlank() ||
        std::u32string_view(U"，。、！？：；）》」』,.!?:;)").find(after.code) != std::u32string_view::npos)
        return false;
    return before.IsBlank() || before.code == '-' || standsAlone(before) || standsAlone(after);
}

std::vector<ShapedGlyph> ShapeText(std::string_view text, const TextStyle& style) {
    const std::vector<StyledCharacter> characters = ReadText(text, style.richText, style.size);
    const std::vector<Typeface> typefaces = ChooseTypefaces(characters);
    const auto isPlain = [&](std::size_t i) { return characters[i].code != '\n' && characters[i].sprite.empty(); };

    std::vector<ShapedGlyph> glyphs;
    // `end` starts one past `start` each time round, so a newline or picture is a step of one and
    // a run of text grows from there.
    for (std::size_t start = 0, end = 1; start < characters.size(); start = end++) {
        const StyledCharacter& first = characters[start];
        if (!isPlain(start)) {
            // Chat can name any sprite, so one that is not there is left out without complaint.
            const SpritePtr sprite = first.sprite.empty() ? nullptr : Sprites::Find(first.sprite);
            // A newline becomes a glyph of no width, which LineEnd looks for.
            if (sprite || first.code == '\n')
                glyphs.push_back({Typeface::Main, 0, sprite, first.code, first.offset,
                                  sprite ? kPictureAdvance * first.look.scale : 0, first.look});
            continue;
        }
        std::u32string run(1, first.code);
        // A run goes on across changes of colour or size, as the look is given back to each glyph
        // afterwards.
        for (; end < characters.size() && isPlain(end) && typefaces[end] == typefaces[start]; ++end)
            run += characters[end].code;
        for (const Fonts::Glyph& glyph : Fonts::Get().Shape(typefaces[start], run)) {
            // The shaper counts from the start of the run, hence the sum. A glyph that stands for
            // several characters takes the look and offset of the first.
            const StyledCharacter& character = characters[start + glyph.character];
            glyphs.push_back({typefaces[start], glyph.id, nullptr, character.code, character.offset,
                              glyph.advance * character.look.scale, character.look});
        }
    }
    return glyphs;
}

TextLayout TextLayout::Fit(const std::vector<ShapedGlyph>& glyphs, std::size_t textLength, const TextStyle& style,
                           base::Vec2 box) {
    constexpr float kShrinkStep = 0.96f;
    // A minimum of 0 turns shrinking off, and one above the style's own size is held down to it.
    const float smallest = style.minSize > 0 ? std::min(style.minSize, style.size) : style.size;
    // From 20 with a minimum of 19 the sizes are 20, 19.2 and 19. Landing exactly on the smallest
    // is what ends the loop.
    for (float size = style.size;; size = std::max(smallest, size * kShrinkStep)) {
        Typesetter typesetter(style, box, size);
        typesetter.BreakLines(glyphs, textLength);
        const bool fits = typesetter.Fits();
        // A split word is reason enough to shrink, but at the smallest size it is accepted and
        // does not count as overflow.
        if (size > smallest && (!fits || typesetter.SplitsWord())) continue;
        if (!fits && style.ellipsis) typesetter.CutShort();
        // Text that was cut short still reports that it overflows, as `fits` was taken before the
        // cut.
        return typesetter.Finish(!fits);
    }
}

} // namespace engine
