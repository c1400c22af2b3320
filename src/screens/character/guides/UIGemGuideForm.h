// Walks the player to the character screen, on to a gem, and to setting it.
#pragma once

#include "screens/character/guides/GuideForm.h"

namespace screens {

class UIGemGuideForm : public GuideForm {
    VORLEK_COMPONENT(UIGemGuideForm, GuideForm);

public:
    VORLEK_CONTROLS(m_Rect_ClearBehind1, m_Rect_ClearBehind2, m_Rect_ClearBehind3, m_TxtM_GuideTips);
    VORLEK_CLICKS(OnSelectToEquipment);

    UIGemGuideForm() : GuideForm(3) {}

    static UIGemGuideForm* GetShowingGuideForm();
    // The bottom bar's entry; null without the bar.
    static engine::Node* GetEquipmentItemTransform();

protected:
    engine::Node* ShowStep() override;
    engine::Node* StepTarget() const override;
    // Every step leads to a gem that is set.
    bool Reached(int step) const override;
};

class UIGemGuideBlock : public GuideBlock {
    VORLEK_COMPONENT(UIGemGuideBlock, engine::Component);

public:
    base::Ref<engine::Node> filterRect1, filterRect2, filterRect3;
    VORLEK_PROPERTIES(filterRect1, filterRect2, filterRect3);

protected:
    std::vector<engine::Node*> Holes() const override { return {filterRect1, filterRect2, filterRect3}; }
};

} // namespace screens
