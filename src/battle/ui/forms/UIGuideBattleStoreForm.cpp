/*
 * Shows and hides a tutorial's hand, highlights, frame and text on request, and tells whether a
 * tap would get through to a node. The guiding calls check their nodes first, then place the
 * highlights and start the hand. One tween drives the hand, so a new gesture replaces the one
 * before. The block at the end is a separate graphic that decides which pointers it catches.
 */
#include "battle/ui/forms/UIGuideBattleStoreForm.h"

#include "engine/input/Input.h"
#include "engine/window/Screen.h"
#include "startup/runtime/Logger.h"
#include "ui/Controls.h"

namespace battle {
namespace {

constexpr float kSlideSeconds = 1.2f;

// Logs the complaint once, even if both nodes are null.
bool AreValid(const engine::Node* first, const engine::Node* second, std::string_view complaint) {
    if (!first || !second) startup::Logger::Error(complaint);
    return first && second;
}

} // namespace

void UIGuideBattleStoreForm::OnClose(bool isShutdown, const base::Any& userData) {
    UIFixBaseForm::OnClose(isShutdown, userData);
    HideAllGuide();
    // Hiding the hand merely pauses its tween, which loops for ever, so it is ended here.
    _handTweener.Kill();
}

void UIGuideBattleStoreForm::GuideButton(const engine::Node* areaRect, const engine::Node* buttonRect) {
    if (AreValid(areaRect, buttonRect, "Invalid Guide Target Button")) ShowGuideHand(ResetCenterPosition(buttonRect));
}

void UIGuideBattleStoreForm::GuideBottomToTopSlide(const engine::Node* rectStart, const engine::Node* rectEnd) {
    if (AreValid(rectStart, rectEnd, "Invalid Guide Target Slide"))
        ShowGuideHand(ResetCenterPosition(rectStart), ResetCenterPosition(rectEnd));
}

void UIGuideBattleStoreForm::GuideRightToLeftSlide(const engine::Node* rectStart, const engine::Node* rectEnd) {
    if (!AreValid(rectStart, rectEnd, "Invalid Guide Target Slide")) return;
    ShowGuideMask(rectStart, rectEnd);
    // The marker and the hand go by the nodes' own positions, while the highlights go by their
    // centres.
    m_Rect_RightToLeft->SetPosition((rectStart->Position() + rectEnd->Position()) / 2.0f);
    m_Rect_RightToLeft->SetActive(true);
    ShowGuideHand(rectStart->Position(), rectEnd->Position());
}

void UIGuideBattleStoreForm::ShowGuideHand(base::Vec3 start, std::optional<base::Vec3> end) {
    // An earlier slide would otherwise go on moving the hand away from its new start. This also
    // lets a hand without an end stand still.
    _handTweener.Kill();
    m_Rect_Hand->SetPosition(start);
    m_Rect_Hand->SetActive(true);
    if (!end) return;
    // Runs on real time, so that the hand keeps sliding while game time is stopped.
    _handTweener = engine::Tween::Move(m_Rect_Hand, *end, kSlideSeconds)
                       .SetEase(engine::Ease::Linear)
                       .SetLoops(engine::Tween::kForever)
                       .SetUnscaled();
}

void UIGuideBattleStoreForm::ShowGuideMask(const engine::Node* maskArea1, const engine::Node* maskArea2) {
    SetGuideMaskByRect(m_Rect_ClearBehind1, maskArea1);
    if (maskArea2) SetGuideMaskByRect(m_Rect_ClearBehind2, maskArea2);
}

void UIGuideBattleStoreForm::ShowGuideFrame(const engine::Node* rect) {
    SetGuideMaskByRect(m_Rect_Frame, rect);
}

void UIGuideBattleStoreForm::ShowGuideText(const std::string& text) {
    m_TxtM_GuideTips->SetText(text);
    ui::SetShown(m_TxtM_GuideTips, true);
}

void UIGuideBattleStoreForm::HideGuideHand() {
    _handTweener.Pause();
    ui::SetShown(m_Rect_Hand, false);
}

void UIGuideBattleStoreForm::HideGuideMask() {
    ui::SetShown(m_Rect_ClearBehind1, false);
    ui::SetShown(m_Rect_ClearBehind2, false);
}

void UIGuideBattleStoreForm::HideGuideFrame() {
    ui::SetShown(m_Rect_Frame, false);
}

void UIGuideBattleStoreForm::HideGuideText() {
    m_TxtM_GuideTips->SetText({});
    ui::SetShown(m_TxtM_GuideTips, false);
}

void UIGuideBattleStoreForm::HideAllGuide() {
    HideGuideHand();
    HideGuideFrame();
    HideGuideMask();
    HideGuideText();
    ui::SetShown(m_Rect_BottomToUp, false);
    ui::SetShown(m_Rect_RightToLeft, false);
}

bool UIGuideBattleStoreForm::CanReach(const engine::Node* target) const {
    if (!target || !target->ActiveInHierarchy()) return false;
    // Hits on this form's own graphics are passed over, and the first other hit decides. With the
    // hand over the target's label the label counts, so the answer is true; a popup between them
    // makes it false. No hit at all is false too.
    for (const engine::Graphic* hit : engine::Input::Raycast(engine::Screen::RectOf(target).Center()))
        if (!hit->GetNode()->IsChildOf(GetNode())) return hit->GetNode()->IsChildOf(target);
    return false;
}

base::Vec3 UIGuideBattleStoreForm::ResetCenterPosition(const engine::Node* rect) {
    return rect->TransformPoint({rect->LocalRect().Center(), 0});
}

// Sets the position first by the area's centre, so the highlight needs a centred pivot to surround
// it evenly. An area of 100 by 60 then gets 120 by 80, which is 10 more on each side.
void UIGuideBattleStoreForm::SetGuideMaskByRect(engine::Node* maskObject, const engine::Node* maskArea) {
    maskObject->SetPosition(ResetCenterPosition(maskArea));
    maskObject->SetSize(maskArea->Size() + GuideAreaOffset);
    maskObject->SetActive(true);
}

// True means that the block takes the pointer, false that it falls through to what lies below. A
// hole that is null or hidden lets nothing through, so without holes the block catches everything.
bool UIGuideBlock::IsRaycastLocationValid(base::Vec2 screenPoint) const {
    const auto letsThrough = [screenPoint](const engine::Node* hole) {
        return hole && hole->ActiveInHierarchy() && engine::Screen::Contains(hole, screenPoint);
    };
    return !letsThrough(filterRect1) && !letsThrough(filterRect2);
}

} // namespace battle
