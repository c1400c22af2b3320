// Text that the player edits: a press gives it the keyboard, and it takes UTF-8, the editing keys and the clipboard.
// Its label should fill a masked parent, within which it is shifted to keep the caret in view.
#pragma once

#include "base/Delegate.h"
#include "engine/input/Input.h"
#include "engine/widgets/Selectable.h"

#include <string>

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

    const std::string& Text() const { return m_text; }
    // Moves the caret to the end.
    void SetText(std::string text, bool notify = true);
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

    std::string m_text;
    // Byte offsets; what lies between them is selected.
    std::size_t m_caret = 0;
    std::size_t m_anchor = 0;
    float m_caretMovedAt = 0;
};

} // namespace engine
