/*
 * Holds text and its style, and hands both to a TextBlock that measures and draws them. Measuring
 * and drawing go through Block, which bounds the text and passes on the current text and style, so
 * callers need not announce a change. The rest lets properties set single fields of the style.
 */
#include "engine/widgets/Label.h"

#include "base/Log.h"
#include "base/Text.h"
#include "engine/layout/LayoutElement.h"
#include "engine/layout/Registry.h"

#include <cmath>

namespace engine {
namespace {

template <class Value>
void StyleField(TypeBuilder<Label> type, std::string_view name, Value TextStyle::* member) {
    type.Setter<Value>(name, [member](Label& label, Value value) { label.style.*member = value; });
}

// A top and a bottom colour, or the four corners.
void SetGradient(Label& label, const std::string& text) {
    std::vector<base::Color> colors;
    // The new entry is added first and read into by reference, so the list ends with one colour
    // for each word.
    for (const std::string& word : SplitWords(text))
        ReadValue(word, colors.emplace_back());
    if (colors.size() == 2)
        label.style.gradient = {colors[0], colors[0], colors[1], colors[1]};
    else if (colors.size() == 4)
        label.style.gradient = {colors[0], colors[1], colors[2], colors[3]};
    else
        throw std::invalid_argument("it takes two or four colours");
}

} // namespace

void Label::Describe(TypeBuilder<Label> type) {
    type.Property("text", &Label::m_text)
        .Property("textStyle", &Label::style)
        .Setter<Alignment>("align", &Label::SetAlignment)
        .Setter<std::string>("gradient", &SetGradient);
    StyleField(type, "font", &TextStyle::size);
    StyleField(type, "shrink", &TextStyle::minSize);
    StyleField(type, "wrap", &TextStyle::wrap);
    StyleField(type, "ellipsis", &TextStyle::ellipsis);
    StyleField(type, "rich", &TextStyle::richText);
    StyleField(type, "lineHeight", &TextStyle::lineHeight);
    StyleField(type, "outline", &TextStyle::outline);
    StyleField(type, "outlineColor", &TextStyle::outlineColor);
    StyleField(type, "shadow", &TextStyle::shadow);
    StyleField(type, "slant", &TextStyle::slant);
}

void Label::SetAlignment(Alignment alignment) {
    // The value counts in rows of three: 5 gives 5 % 3 = 2 across and 5 / 3 = 1 down.
    style.align = static_cast<TextAlign>(static_cast<int>(alignment) % 3);
    style.verticalAlign = static_cast<TextVerticalAlign>(static_cast<int>(alignment) / 3);
}

void Label::SetText(std::string text) {
    m_text = std::move(text);
    Bound();
}

void Label::Bound() {
    // No UTF-16 unit takes less than a byte.
    if (m_text.size() <= static_cast<std::size_t>(kLongestText)) return;
    // More bytes than the limit need not mean too many units: 1000 characters of three bytes each
    // are 3000 bytes but 1000 units.
    const int units = base::Utf16Length(m_text);
    if (units <= kLongestText) return;
    // The flag is set as it is tested, so a label warns once, however often it is given a long
    // text.
    if (!std::exchange(m_saidCut, true))
        base::Log(base::LogLevel::Warning,
                  "The text of {} has {} units, more than the {} that a label lays out: the rest is left out",
                  GetNode()->Path(), units, kLongestText);
    m_text = base::TruncateUtf16(m_text, kLongestText);
}

TextBlock& Label::Block() {
    Bound(); // for a text set as a property
    // The style is a public field that can change without notice, so it is passed in each time.
    m_block.Set(m_text, style);
    return m_block;
}

float Label::PreferredWidth() {
    return Block().Measure().x;
}

float Label::PreferredHeight() {
    return PreferredHeight(GetNode()->Size().x);
}

float Label::PreferredHeight(float width) {
    return Block().Measure(width).y;
}

// Rounded up, so that a box made to measure never wraps or shrinks its text over a rounding error.
float Label::ContentSize(int axis) {
    // The height is taken at the node's present width, so the width has to be settled first.
    return m_text.empty() ? 0 : std::ceil(axis == 0 ? PreferredWidth() : PreferredHeight());
}

void Label::Draw(Painter& painter) {
    if (!m_text.empty()) Block().Draw(painter, GetNode()->LocalRect(), color);
}

} // namespace engine
