// Text that the player edits: a press gives it the keyboard, and it takes UTF-8, the editing keys and the clipboard.
// Its label should fill a masked parent, within which it is shifted to keep the caret in view.
// What the player types is always plain text, markup included. A picture, such as an emoji picked from a panel, is
// added by code: it is one character to the caret and to deleting, it is drawn as its markup draws, and it is written
// out as that markup when the text is read.
#pragma once

#include "base/Delegate.h"
#include "engine/input/Input.h"
#include "engine/widgets/Selectable.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class InputField : public Selectable, public IDragHandler, public ITextInputHandler {
    VORLEK_COMPONENT(InputField, Selectable);

public:
    base::Ref<Label> textLabel;
    // Active while there is no text. May be null.
    base::Ref<Node> placeholder;
    // These two hold for what is typed or pasted, not for SetText. The limit is in UTF-16 units; 0 is none.
    int characterLimit = 0;
    bool digitsOnly = false;
    bool multiline = false;

    base::Event<const std::string&> onValueChanged;
    // Return was pressed in a field of one line.
    base::Event<const std::string&> onSubmit;
    // The field lost the keyboard, for whatever reason.
    base::Event<const std::string&> onEndEdit;

    // With each picture written as its markup.
    std::string Text() const;
    // Sets plain text, with no pictures, and moves the caret to the end.
    void SetText(std::string text, bool notify = true);
    // Adds at the end a picture drawn from `markup`, a tag that stands for one sprite such as <sprite=3>, and moves the
    // caret after it. The limit counts it as the markup that it is read out as, since that is what leaves the field.
    // False, and nothing added, if it is no such tag or there is no room.
    bool AppendPicture(std::string_view markup);
    bool IsFocused() const;
    void Focus();

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnTextInput(std::string_view utf8) override;
    void OnKey(const KeyEvent& event) override;
    void OnFocusLost() override;

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    class Caret;

    static void Describe(TypeBuilder<InputField> type);
    void ReplaceSelection(std::string_view replacement);
    std::string Selection() const;
    void MoveCaret(std::size_t offset, bool extendSelection);
    void OnShortcut(Key key);
    std::size_t OffsetUnder(const PointerEvent& event) const;
    void ShowText();
    // The markup of a character that stands for a picture, or null.
    const std::string* PictureOf(char32_t code) const;
    std::string WithPictures(std::string_view text) const;
    // What the limit counts: the text as it is written out.
    int WrittenLength(std::string_view text) const;
    // Where a byte offset of the text lies in what the label shows, and back.
    std::size_t ShownOffset(std::size_t offset) const;
    std::size_t TextOffset(std::size_t shown) const;

    // Each picture is one private-use character of this text, which the player can neither type nor paste.
    std::string m_text;
    // The markup of each private-use character in use, from the first on.
    std::vector<std::string> m_pictures;
    // Where each character of the text starts in what the label shows, and where both end; empty when the label shows
    // the text as it is.
    std::vector<std::pair<std::size_t, std::size_t>> m_shownOffsets;
    // Byte offsets; what lies between them is selected.
    std::size_t m_caret = 0;
    std::size_t m_anchor = 0;
    float m_caretMovedAt = 0;
};

} // namespace engine
