// What the gem guide and the elf guide share: a dark veil with one hole at a time over a real control, a hand that
// points there, a tip for each step, and a step that the screens behind advance as their controls are used. While the
// control of the step cannot be seen and tapped (its screen is not open, or something covers it) the guide is held:
// it shows nothing and lets every touch through, until the player is back where the control is. A step that leads to
// what the player has already done by themselves is passed over, and a guide with nothing left goes unseen.
#pragma once

#include "engine/input/PointerEvent.h"
#include "engine/render/Graphic.h"
#include "ui/catalogue/EUIFormId.h"
#include "ui/form/UIFixBaseForm.h"

namespace screens {

class GuideForm : public ui::UIFixBaseForm {
    VORLEK_COMPONENT(GuideForm, ui::UIFixBaseForm);

public:
    VORLEK_CONTROLS(m_Rect_DarkFront, m_Rect_Hand);

    // From the end of the opening until the form closes.
    bool IsGuideMode = false;

    // Closes the guide after its last step.
    void Next();

protected:
    explicit GuideForm(int maxStep) : _maxStep(maxStep) {}

    void OnInit(const base::Any& userData) override;
    void OnOpen(const base::Any& userData) override;
    void OnClose(bool isShutdown, const base::Any& userData) override;
    void LateUpdate() override;
    // Shows the current step's hole alone, and answers it; null if it has nothing to point at.
    virtual engine::Node* ShowStep() = 0;
    // The control that the hole of the step lies over; null while there is none.
    virtual engine::Node* StepTarget() const;
    // Whether the player has already reached, by themselves, what the step leads to.
    virtual bool Reached(int /*step*/) const { return false; }

    int _step = 1;

private:
    void Refresh();
    void PlaceHand();
    // Whether the player can see the control and tap it, with nothing of other forms over it.
    bool CanReach(const engine::Node* target) const;

    const int _maxStep;
    // Nothing was left to show at the opening: the guide goes before it is seen.
    bool m_unneeded = false;
    base::Ref<engine::Node> m_hole;
    // On what the guide shows, from the hand up: hides it without touching what the steps show and hide.
    base::Ref<engine::CanvasGroup> m_hold;
};

// Shown during one step of the guide it is in, and hidden during the others.
class GuideStep : public engine::Component {
    VORLEK_COMPONENT(GuideStep, engine::Component);

public:
    int step = 0;
    VORLEK_PROPERTIES(step);
};

// Keeps its node over a control of another form, wherever that form's layout puts it.
class GuideHole : public engine::Component {
    VORLEK_COMPONENT(GuideHole, engine::Component);

public:
    ui::EUIFormId form{};
    // Node names, of which the first that is shown counts.
    std::vector<std::string> controls;
    VORLEK_PROPERTIES(form, controls);

    // The control it is over; null while the form is not open or shows none of them.
    engine::Node* Target() const { return m_target; }

protected:
    void Update() override;

private:
    base::Ref<engine::Node> m_target;
};

// The veil. It is dark, and takes every touch, but inside whichever of its holes is active.
class GuideBlock : public engine::Graphic, public engine::IHitFilter {
    VORLEK_COMPONENT(GuideBlock, engine::Component);

public:
    GuideBlock() { raycastTarget = true; }

    bool IsRaycastLocationValid(base::Vec2 screenPoint) const override;
    void Draw(engine::Painter& painter) override;

protected:
    virtual std::vector<engine::Node*> Holes() const = 0;
};

} // namespace screens
