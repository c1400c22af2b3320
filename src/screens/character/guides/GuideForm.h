// What the gem guide and the elf guide share: a dark veil with one hole at a time over a real control, a hand that
// points there, and a step that the screens behind advance as their controls are used.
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

    void OnOpen(const base::Any& userData) override;
    void OnClose(bool isShutdown, const base::Any& userData) override;
    void LateUpdate() override;
    // Shows the current step's hole alone, and answers it; null if it has nothing to point at.
    virtual engine::Node* ShowStep() = 0;

    int _step = 1;

private:
    void Refresh();
    void PlaceHand();

    const int _maxStep;
    base::Ref<engine::Node> m_hole;
};

// Keeps its node over a control of another form, wherever that form's layout puts it.
class GuideHole : public engine::Component {
    VORLEK_COMPONENT(GuideHole, engine::Component);

public:
    ui::EUIFormId form{};
    // Node names, of which the first that is shown counts.
    std::vector<std::string> controls;
    VORLEK_PROPERTIES(form, controls);

protected:
    void Update() override;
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
