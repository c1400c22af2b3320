// The tutorial's pointing hand and highlights, drawn over the merge bag. It has no logic of its own and takes no
// pointer: the tutorial's steps tell it what to show. Positions are in the interface's world.
#pragma once

#include "engine/input/PointerEvent.h"
#include "engine/render/Graphic.h"
#include "engine/tween/Tween.h"
#include "ui/form/UIFixBaseForm.h"

namespace battle {

class UIGuideBattleStoreForm : public ui::UIFixBaseForm {
    VORLEK_COMPONENT(UIGuideBattleStoreForm, ui::UIFixBaseForm);

public:
    // A highlight is this much larger than what it surrounds.
    static constexpr base::Vec2 GuideAreaOffset{20, 20};

    VORLEK_CONTROLS(m_Rect_ClearBehind1, m_Rect_ClearBehind2, m_Rect_DarkFront, m_Rect_Frame, m_Rect_BottomToUp,
                    m_Rect_RightToLeft, m_Rect_Hand, m_TxtM_GuideTips);

    // These three log an error and change nothing if a rectangle is null.
    void GuideButton(const engine::Node* areaRect, const engine::Node* buttonRect);
    void GuideBottomToTopSlide(const engine::Node* rectStart, const engine::Node* rectEnd);
    void GuideRightToLeftSlide(const engine::Node* rectStart, const engine::Node* rectEnd);

    // With an end, the hand slides there over and over.
    void ShowGuideHand(base::Vec3 start, std::optional<base::Vec3> end = {});
    void ShowGuideMask(const engine::Node* maskArea1, const engine::Node* maskArea2 = nullptr);
    void ShowGuideFrame(const engine::Node* rect);
    void ShowGuideText(const std::string& text);
    void HideGuideHand();
    void HideGuideMask();
    void HideGuideFrame();
    void HideGuideText();
    void HideAllGuide();

    // Whether a tap on the middle of the node reaches it, with nothing of another form over it.
    bool CanReach(const engine::Node* target) const;

    // The rectangle's centre, wherever its pivot is.
    static base::Vec3 ResetCenterPosition(const engine::Node* rect);
    static void SetGuideMaskByRect(engine::Node* maskObject, const engine::Node* maskArea);

protected:
    void OnClose(bool isShutdown, const base::Any& userData) override;

private:
    engine::Tween _handTweener;
};

// Catches every pointer but those inside its two holes.
class UIGuideBlock : public engine::Graphic, public engine::IHitFilter {
    VORLEK_COMPONENT(UIGuideBlock, engine::Graphic);

public:
    UIGuideBlock() { raycastTarget = true; }

    base::Ref<engine::Node> filterRect1, filterRect2;
    VORLEK_PROPERTIES(filterRect1, filterRect2);

    bool IsRaycastLocationValid(base::Vec2 screenPoint) const override;
};

} // namespace battle
