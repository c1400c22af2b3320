// Text in its node's rectangle, with the markup, outline, wrapping and shrinking that TextStyle describes. It also
// works outside a canvas, where sizes are world units unless the node is scaled down.
#pragma once

#include "engine/render/Graphic.h"
#include "engine/text/TextBlock.h"
#include "engine/widgets/Flow.h"

namespace engine {

class Label : public Graphic, public IContentSize {
    VORLEK_COMPONENT(Label, Graphic);

public:
    // In UTF-16 units, some ten times the content's longest text. What runs past it is left out, and said so once in
    // the log: a text of millions of characters would otherwise be shaped and laid out whole.
    static constexpr int kLongestText = 2048;

    TextStyle style;

    const std::string& Text() const { return m_text; }
    void SetText(std::string text);
    void SetAlignment(Alignment alignment);

    // On one line, and at the node's width or a given one.
    float PreferredWidth();
    float PreferredHeight();
    float PreferredHeight(float width);

    // The shaped text, up to date.
    TextBlock& Block();
    // Whether the text runs over the node's rectangle, or is cut short to fit it.
    bool Overflows() { return !m_text.empty() && Block().Overflows(GetNode()->Size()); }
    // The byte offsets of the text at which a word is broken across lines, as only one too long for the box is.
    const std::vector<std::size_t>& WordBreaks() { return Block().WordBreaks(GetNode()->Size()); }
    // How the text is set in the node's rectangle: its lines and its size.
    const TextLayout& Layout() { return Block().Layout(GetNode()->Size()); }
    // Where the glyphs are painted, in the node's space. Empty if nothing shows.
    base::Rect InkedRect() { return m_text.empty() ? base::Rect{} : Block().InkIn(GetNode()->LocalRect()); }

    float ContentSize(int axis) override;
    bool CanNarrow() const override { return true; }
    void Draw(Painter& painter) override;
    std::string ShownText() const override { return m_text; }

private:
    static void Describe(TypeBuilder<Label> type);
    // Cuts the text to the longest that is laid out.
    void Bound();

    std::string m_text;
    bool m_saidCut = false;
    TextBlock m_block;
};

} // namespace engine
