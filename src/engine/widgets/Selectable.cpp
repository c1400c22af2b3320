/*
 * Pointer events and enabling or disabling update a few flags, and ShowState turns these into a
 * tint and a grey flag on the target graphic. Whoever changes a flag must call ShowState
 * afterwards, as nothing polls them. Derived controls use Accepts to filter their own events.
 */
#include "engine/widgets/Selectable.h"

#include "engine/layout/Registry.h"
#include "engine/render/Canvas.h"
#include "engine/widgets/Image.h"

namespace engine {

void Selectable::Describe(TypeBuilder<Selectable> type) {
    type.Property("interactable", &Selectable::m_interactable)
        .Property("targetGraphic", &Selectable::targetGraphic)
        .Property("colors", &Selectable::colors);
}

void Selectable::SetInteractable(bool interactable) {
    m_interactable = interactable;
    ShowState();
}

bool Selectable::AcceptsInput() const {
    return m_interactable && CanvasGroup::AllowsInteraction(GetNode());
}

bool Selectable::Accepts(const PointerEvent& event) const {
    return event.button == PointerButton::Left && AcceptsInput();
}

void Selectable::OnPointerEnter(const PointerEvent&) {
    m_hovered = true;
    ShowState();
}

void Selectable::OnPointerExit(const PointerEvent&) {
    m_hovered = false;
    ShowState();
}

void Selectable::OnPointerDown(const PointerEvent& event) {
    // A press that is not accepted also clears the flag, so it never shows as pressed.
    m_pressed = Accepts(event);
    ShowState();
}

void Selectable::OnPointerUp(const PointerEvent&) {
    m_pressed = false;
    ShowState();
}

void Selectable::OnEnable() {
    ShowState();
}

void Selectable::OnDisable() {
    // Cleared so that the control does not come back looking hovered or pressed.
    m_hovered = m_pressed = false;
    ShowState();
}

void Selectable::ShowState() {
    if (!targetGraphic) targetGraphic = GetComponent<Image>();
    if (!targetGraphic) return;
    // Depends on the control's own switch alone; a canvas group that blocks input does not grey
    // it. Off outranks pressed, and pressed outranks hovered.
    const bool isOff = !m_interactable && ShowsDisabled();
    targetGraphic->stateGrey = isOff;
    targetGraphic->stateTint = isOff       ? colors.disabled
                               : m_pressed ? colors.pressed
                               : m_hovered ? colors.highlighted
                                           : colors.normal;
}

} // namespace engine
