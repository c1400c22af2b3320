/*
 * Edits UTF-8 text in which each picture is one private-use character that stands for an entry of
 * m_pictures. Typing, pasting and deleting all end in ReplaceSelection, which changes the text,
 * moves the caret, refreshes the label and tells the listeners. ShowText builds what the label
 * shows, along with the offset pairs by which ShownOffset and TextOffset go between the two, so it
 * has to follow a change to the text or its pictures. While the field has focus, a Caret on the
 * label's node paints the selection and the blinking line.
 */
#include "engine/widgets/InputField.h"

#include "base/Text.h"
#include "engine/layout/Registry.h"
#include "engine/render/Painter.h"
#include "engine/text/RichText.h"
#include "engine/time/Time.h"
#include "engine/widgets/Label.h"
#include "engine/window/Screen.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace engine {
namespace {

constexpr float kCaretWidth = 3;
constexpr float kBlinkSeconds = 1;
constexpr base::Color kSelectionColor = base::Color::Rgb(0x2A8BF2, 0.35f);
constexpr char32_t kFirstPrivate = 0xE000;
constexpr char32_t kLastPrivate = 0xF8FF;

bool IsPrivate(char32_t code) {
    return code >= kFirstPrivate && code <= kLastPrivate;
}

// The private-use character that starts at `offset`, or 0. All of them take three bytes.
char32_t PrivateAt(std::string_view text, std::size_t offset) {
    if (offset + 3 > text.size()) return 0;
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[offset + i]); };
    // A lead byte of three is 1110xxxx and the two after it are 10xxxxxx. The bytes EE 80 80 pass
    // and give 0xE000, the first private code.
    if ((byte(0) & 0xF0) != 0xE0 || (byte(1) & 0xC0) != 0x80 || (byte(2) & 0xC0) != 0x80) return 0;
    const char32_t code = (byte(0) & 0x0Fu) << 12 | (byte(1) & 0x3Fu) << 6 | (byte(2) & 0x3Fu);
    return IsPrivate(code) ? code : 0;
}

std::string WithoutPrivate(std::string_view text) {
    std::string kept;
    for (std::size_t at = 0; at < text.size();) {
        if (PrivateAt(text, at)) {
            at += 3;
        } else {
            // Copying byte by byte is enough: a continuation byte fails the lead test, so no match
            // starts inside a character.
            kept += text[at++];
        }
    }
    return kept;
}

// The offset of the character before or after the one at `offset`.
std::size_t StepFrom(const std::string& text, std::size_t offset, int direction) {
    while (direction < 0 ? offset > 0 : offset < text.size()) {
        offset = direction < 0 ? offset - 1 : offset + 1;
        // Bytes of the form 10xxxxxx continue a character and are stepped over. At the end of the
        // text this reads the string's closing null, which stops the loop.
        if ((text[offset] & 0xC0) != 0x80) break;
    }
    return offset;
}

} // namespace

// Sits on the label's node while the field has the keyboard.
class InputField::Caret : public Graphic {
public:
    explicit Caret(InputField* field) : m_field(field) {}

    void Draw(Painter& painter) override {
        if (!m_field || !m_field->textLabel) return;
        const InputField& field = *m_field;
        TextBlock& block = field.textLabel->Block();
        const base::Rect box = GetNode()->LocalRect();

        const auto [first, last] = std::minmax(field.m_caret, field.m_anchor);
        for (std::size_t at = first; at < last;) {
            base::Rect glyph = block.CaretAt(box, field.ShownOffset(at));
            at = StepFrom(field.m_text, at, 1);
            glyph.width = block.CaretAt(box, field.ShownOffset(at)).x - glyph.x;
            // Over a line break the next caret is not to the right of this one, so there is no
            // width to paint.
            if (glyph.width > 0) painter.FillRect(glyph, kSelectionColor);
        }
        // The line shows for the first half of each period, counted from the last move, so it is
        // visible at once after typing or moving.
        if (std::fmod(Time::UnscaledNow() - field.m_caretMovedAt, kBlinkSeconds) < kBlinkSeconds / 2) {
            const base::Rect line = block.CaretAt(box, field.ShownOffset(field.m_caret));
            painter.FillRect({line.x, line.y, kCaretWidth, line.height}, field.textLabel->color);
        }
    }

private:
    base::Ref<InputField> m_field;
};

void InputField::Describe(TypeBuilder<InputField> type) {
    type.Property("textLabel", &InputField::textLabel)
        .Property("placeholder", &InputField::placeholder)
        .Property("text", &InputField::m_text)
        .Property("limit", &InputField::characterLimit)
        .Property("digitsOnly", &InputField::digitsOnly)
        .Property("multiline", &InputField::multiline);
}

std::string InputField::Text() const {
    return WithPictures(m_text);
}

void InputField::SetText(std::string text, bool notify) {
    text = WithoutPrivate(text);
    const bool changed = !m_pictures.empty() || text != m_text;
    m_text = std::move(text);
    // Cleared before ShowText, which takes an empty list to mean plain text.
    m_pictures.clear();
    MoveCaret(m_text.size(), false);
    ShowText();
    if (changed && notify) onValueChanged.Invoke(Text());
}

bool InputField::AppendPicture(std::string_view markup) {
    const std::vector<StyledCharacter> read = ReadText(markup, true, 1);
    // The single '<' keeps out several tags in a row, even if together they read as one sprite.
    if (!markup.starts_with('<') || !markup.ends_with('>') || std::ranges::count(markup, '<') != 1 ||
        read.size() != 1 || read.front().sprite.empty())
        return false;
    // With a limit of 20 and 12 units written, the 10 units of <sprite=3> would make 22, so it is
    // refused.
    if (characterLimit > 0 && WrittenLength(m_text) + base::Utf16Length(markup) > characterLimit) return false;
    // The same markup shares one private character. Entries stay in the list when their pictures
    // are deleted, so the characters left in the text keep their meaning.
    auto picture = std::ranges::find(m_pictures, markup);
    if (picture == m_pictures.end()) {
        // The range holds 0xF8FF - 0xE000 + 1 = 6400 codes, so a list of 6400 is full.
        if (m_pictures.size() > kLastPrivate - kFirstPrivate) return false;
        picture = m_pictures.emplace(m_pictures.end(), markup);
    }
    m_text += base::ToUtf8(std::u32string(1, kFirstPrivate + static_cast<char32_t>(picture - m_pictures.begin())));
    MoveCaret(m_text.size(), false);
    ShowText();
    onValueChanged.Invoke(Text());
    return true;
}

bool InputField::IsFocused() const {
    return Input::Focus() == this;
}

void InputField::Focus() {
    // Returning when already focused also keeps a second Caret from being added to the label.
    if (IsFocused() || !textLabel) return;
    Input::SetFocus(this);
    textLabel->GetNode()->AddComponent<Caret>(this);
    MoveCaret(m_text.size(), false);
}

void InputField::OnFocusLost() {
    if (textLabel) {
        Destroy(textLabel->GetComponent<Caret>());
        // LateUpdate no longer shifts the label once focus is gone, so it is put back here.
        textLabel->GetNode()->SetAnchoredPosition({0, 0});
    }
    onEndEdit.Invoke(Text());
}

void InputField::OnPointerDown(const PointerEvent& event) {
    if (!Accepts(event) || !textLabel) return;
    // The first press goes to the end, where one expects to carry on typing.
    if (IsFocused())
        MoveCaret(OffsetUnder(event), false);
    else
        Focus();
}

void InputField::OnDrag(const PointerEvent& event) {
    if (IsFocused() && textLabel) MoveCaret(OffsetUnder(event), true);
}

void InputField::OnTextInput(std::string_view utf8) {
    std::u32string typed = base::ToUtf32(utf8);
    // Digits-only needs no further test. Otherwise private codes are dropped so that typing cannot
    // forge a picture, and control characters go too, except a line break in a multiline field.
    std::erase_if(typed, [this](char32_t character) {
        if (digitsOnly) return character < U'0' || character > U'9';
        if (IsPrivate(character)) return true;
        return character == U'\n' ? !multiline : character < U' ' || character == 0x7F;
    });
    std::string text = base::ToUtf8(typed);
    if (characterLimit > 0) {
        // The selection is about to be replaced, so its length is given back: with a limit of 10,
        // 9 units written and 3 selected, 4 may come in.
        const int kept = WrittenLength(m_text) - WrittenLength(Selection());
        text = base::TruncateUtf16(text, std::max(characterLimit - kept, 0));
    }
    // Input that is filtered away or has no room leaves the selection as it was.
    if (!text.empty()) ReplaceSelection(text);
}

void InputField::OnKey(const KeyEvent& event) {
    // Copied into values, because std::minmax returns references to the two members and MoveCaret
    // changes them.
    const auto [first, last] = std::pair<std::size_t, std::size_t>(std::minmax(m_caret, m_anchor));
    // Without Shift, an arrow key drops a selection by going to its near edge, not one character
    // past the caret.
    const bool collapses = first != last && !event.shift;
    switch (event.key) {
    case Key::Left: return MoveCaret(collapses ? first : StepFrom(m_text, m_caret, -1), event.shift);
    case Key::Right: return MoveCaret(collapses ? last : StepFrom(m_text, m_caret, 1), event.shift);
    case Key::Home: return MoveCaret(0, event.shift);
    case Key::End: return MoveCaret(m_text.size(), event.shift);
    case Key::Backspace:
    case Key::Delete:
        // With nothing selected, the neighbouring character is selected first, so both cases
        // delete the same way. At the end of the text the step goes nowhere and ReplaceSelection
        // does nothing.
        if (first == last) MoveCaret(StepFrom(m_text, m_caret, event.key == Key::Delete ? 1 : -1), true);
        return ReplaceSelection({});
    case Key::Return:
        if (multiline) return OnTextInput("\n");
        Input::SetFocus(nullptr);
        return onSubmit.Invoke(Text());
    case Key::Escape: return Input::SetFocus(nullptr);
    default:
        if (event.control) OnShortcut(event.key);
    }
}

void InputField::OnShortcut(Key key) {
    if (key == Key::A) {
        m_anchor = 0;
        MoveCaret(m_text.size(), true);
    } else if (key == Key::V) {
        // Pasting takes the path of typing, so the same filters and limit hold.
        OnTextInput(Device::Clipboard());
    } else if ((key == Key::C || key == Key::X) && m_caret != m_anchor) {
        // Pictures are copied as markup; pasted back into a field, that markup is plain text.
        Device::SetClipboard(WithPictures(Selection()));
        if (key == Key::X) ReplaceSelection({});
    }
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    // The text can be set as a property, which does not go through SetText, so the label is
    // brought up to date here.
    ShowText();
}

// Shifts the label just far enough to keep the caret inside its parent.
void InputField::LateUpdate() {
    if (!IsFocused() || !textLabel) return;
    Node& node = *textLabel->GetNode();
    const base::Rect box = node.LocalRect();
    const base::Rect caret = textLabel->Block().CaretAt(box, ShownOffset(m_caret));
    base::Vec2 shift = node.AnchoredPosition();
    // The clamp gives the shifts that keep the whole caret in the box. For a box from 0 to 200 and
    // a caret at 260, they run from -260 to -63, so a shift of 0 becomes -63. The cap at 0 keeps
    // the start of the text from moving in from the left edge.
    shift.x = std::min(base::Clamp(shift.x, box.x - caret.x, box.Max().x - caret.x - kCaretWidth), 0.0f);
    if (multiline) shift.y = std::max(base::Clamp(shift.y, box.y - caret.y, box.Max().y - caret.Max().y), 0.0f);
    node.SetAnchoredPosition(shift);
}

std::string InputField::Selection() const {
    const auto [first, last] = std::minmax(m_caret, m_anchor);
    return m_text.substr(first, last - first);
}

void InputField::ReplaceSelection(std::string_view replacement) {
    const std::size_t first = std::min(m_caret, m_anchor);
    const std::size_t length = std::max(m_caret, m_anchor) - first;
    // Listeners are not told of an edit that changes nothing.
    if (length == 0 && replacement.empty()) return;
    m_text.replace(first, length, replacement);
    MoveCaret(first + replacement.size(), false);
    ShowText();
    // A copy, since a listener may set the text again.
    onValueChanged.Invoke(Text());
}

void InputField::MoveCaret(std::size_t offset, bool extendSelection) {
    m_caret = std::min(offset, m_text.size());
    if (!extendSelection) m_anchor = m_caret;
    m_caretMovedAt = Time::UnscaledNow();
}

std::size_t InputField::OffsetUnder(const PointerEvent& event) const {
    const Node* node = textLabel->GetNode();
    return TextOffset(textLabel->Block().OffsetAt(node->LocalRect(), Screen::ToLocal(node, event.position)));
}

const std::string* InputField::PictureOf(char32_t code) const {
    // PrivateAt gives 0 for an ordinary character, which is not private and so ends here as null.
    // A private code with no entry does too, and is then kept as text.
    if (!IsPrivate(code) || code - kFirstPrivate >= m_pictures.size()) return nullptr;
    return &m_pictures[code - kFirstPrivate];
}

std::string InputField::WithPictures(std::string_view text) const {
    std::string written;
    for (std::size_t at = 0; at < text.size();) {
        if (const std::string* markup = PictureOf(PrivateAt(text, at))) {
            written += *markup;
            at += 3;
        } else {
            written += text[at++];
        }
    }
    return written;
}

int InputField::WrittenLength(std::string_view text) const {
    return base::Utf16Length(WithPictures(text));
}

std::size_t InputField::ShownOffset(std::size_t offset) const {
    if (m_shownOffsets.empty()) return offset;
    // Both halves of the pairs rise along the list, which this search and the one in TextOffset
    // rely on.
    const auto at = std::ranges::lower_bound(m_shownOffsets, offset, {}, &std::pair<std::size_t, std::size_t>::first);
    return at == m_shownOffsets.end() ? m_shownOffsets.back().second : at->second;
}

std::size_t InputField::TextOffset(std::size_t shown) const {
    if (m_shownOffsets.empty()) return shown;
    // Takes the last character that starts at or before the shown offset, so a place inside a
    // picture's markup goes to the picture's start. With the pairs (0, 0), (1, 2) and (4, 12),
    // shown offset 5 gives 1.
    const auto after =
        std::ranges::upper_bound(m_shownOffsets, shown, {}, &std::pair<std::size_t, std::size_t>::second);
    return after == m_shownOffsets.begin() ? 0 : std::prev(after)->first;
}

// Plain text is shown as it is. With pictures it is shown as markup, in which a control character, never drawn, keeps
// what was typed from being read as a tag.
void InputField::ShowText() {
    if (placeholder) placeholder->SetActive(m_text.empty());
    if (!textLabel) return;
    m_shownOffsets.clear();
    std::string shown;
    // Without pictures the loop is skipped and the pairs stay empty, which tells the offset
    // functions to change nothing. A '<' followed by the picture <sprite=3> gives the pairs (0, 0)
    // and (1, 2).
    for (std::size_t at = 0; at < m_text.size() && !m_pictures.empty();) {
        m_shownOffsets.emplace_back(at, shown.size());
        const std::size_t next = StepFrom(m_text, at, 1);
        if (const std::string* markup = PictureOf(PrivateAt(m_text, at)))
            shown += *markup;
        else
            shown.append(m_text, at, next - at).append(m_text[at] == '<' ? "\x01" : "");
        at = next;
    }
    const bool pictures = !m_pictures.empty();
    // The end needs a pair as well, since the caret can stand after the last character; in that
    // example it is (4, 12).
    if (pictures) m_shownOffsets.emplace_back(m_text.size(), shown.size());
    textLabel->SetText(pictures ? shown : m_text);
    textLabel->style.richText = pictures;
    textLabel->style.wrap = multiline;
    textLabel->style.verticalAlign = multiline ? TextVerticalAlign::Top : TextVerticalAlign::Middle;
}

} // namespace engine
