// What buttons, toggles, sliders and input fields share: they can be switched off, and their image shows their state.
#pragma once

#include "engine/input/PointerEvent.h"
#include "engine/layout/Reflect.h"

namespace engine {

// Tints of the target image.
struct StateColors {
    base::Color normal;
    base::Color highlighted;
    base::Color pressed = base::Color::Rgb(0xD8D8D8);
    base::Color disabled = base::Color::Rgb(0xE0E0E0);
};

class Selectable : public Component,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler {
    VORLEK_COMPONENT(Selectable, Component);

public:
    // The image on the same node, unless set. It also turns grey while the control is switched off.
    base::Ref<Image> targetGraphic;
    StateColors colors;

    bool Interactable() const { return m_interactable; }
    void SetInteractable(bool interactable);
    // Interactable, and so is every canvas group above.
    bool AcceptsInput() const;

    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

    // The left button or a finger, on a control that accepts input.
    bool Accepts(const PointerEvent& event) const;
    // Whether being switched off shows; a slider that serves as a progress bar says no.
    virtual bool ShowsDisabled() const { return true; }

private:
    static void Describe(TypeBuilder<Selectable> type);
    void ShowState();

    bool m_interactable = true;
    bool m_hovered = false;
    bool m_pressed = false;
};

} // namespace engine
