// Walks the player to the elf, through one draw of the weapon lottery, and to levelling a weapon.
#pragma once

#include "base/Fields.h"
#include "screens/character/guides/GuideForm.h"

namespace framework {
struct CloseUIFormCompleteEventArgs;
struct OpenUIFormSuccessEventArgs;
} // namespace framework

namespace screens {

class UISpriteGuideForm : public GuideForm {
    VORLEK_COMPONENT(UISpriteGuideForm, GuideForm);

public:
    struct GuideNode {
        base::Ref<engine::Node> rect;
        // The hole goes to the bottom bar's elf button.
        bool updatePosition = false;
        VORLEK_FIELDS(rect, updatePosition)
    };

    VORLEK_CONTROLS(m_Rect_Content);
    VORLEK_CLICKS(OnSelectToSprite);
    std::vector<GuideNode> guideNodes;
    VORLEK_PROPERTIES(guideNodes);

    UISpriteGuideForm() : GuideForm(6) {}

    // Both do nothing unless the guide is running.
    static void CheckToNextStep();
    static void HideGuideContent();

protected:
    engine::Node* ShowStep() override;
    engine::Node* StepTarget() const override;
    bool Reached(int step) const override;
    void OnRegisterEvent() override;
    void OnUnRegisterEvent() override;

private:
    // The guide steps aside for as long as a reward popup is open.
    void OnFormOpened(const framework::OpenUIFormSuccessEventArgs& event);
    void OnFormClosed(const framework::CloseUIFormCompleteEventArgs& event);

    int _cacheAwardFormSerialId = 0;
};

class UISpriteGuideBlock : public GuideBlock {
    VORLEK_COMPONENT(UISpriteGuideBlock, engine::Component);

public:
    base::Ref<engine::Node> filterRect1, filterRect2, filterRect3, filterRect4, filterRect5, filterRect6;
    VORLEK_PROPERTIES(filterRect1, filterRect2, filterRect3, filterRect4, filterRect5, filterRect6);

protected:
    std::vector<engine::Node*> Holes() const override {
        return {filterRect1, filterRect2, filterRect3, filterRect4, filterRect5, filterRect6};
    }
};

} // namespace screens
