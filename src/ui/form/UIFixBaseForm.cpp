/*
 * Runs the opening and closing of a form: it keeps the envelope, sets the times from which taps
 * count, and plays the motion. Popups scale, other forms fade. The animations are coroutines owned
 * by m_routines, and starting one first stops the one before. An opening ends in Settled, which
 * lets the mask take taps; a closing ends in UIExtension::CloseUIForm. OnClose then takes the sub
 * forms along and runs the envelope's close action.
 */
#include "ui/form/UIFixBaseForm.h"

#include "engine/layout/Prefab.h"
#include "engine/render/Canvas.h"
#include "engine/time/Time.h"
#include "engine/widgets/Image.h"
#include "framework/resource/ResourceComponent.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/UIForm.h"
#include "startup/runtime/AssetUtility.h"
#include "startup/runtime/Logger.h"
#include "ui/UIExtension.h"
#include "ui/form/UIRoot.h"
#include "ui/widgets/UIButtonSuper.h"

namespace ui {
namespace {

// One leg of a popup's opening: the scale it ends at and its share of the whole duration. The
// shares in kPopIn add up to 1, so a duration of 0.1 s is split into 0.07, 0.01, 0.01 and 0.01 s.
struct PopInStep {
    float scale;
    float shareOfTime;
};

// Overshoots, and wobbles once before it rests.
constexpr PopInStep kPopIn[] = {{1.1f, 0.7f}, {1, 0.1f}, {1.02f, 0.1f}, {1, 0.1f}};

// Stands on a popup's mask, which takes a tap only once its popup lets it. The mask of one that waits, as behind a
// run's result, takes no swipe: the thumb that steered on sweeps across it.
class MaskGate : public engine::Component, public engine::IPressGate {
public:
    explicit MaskGate(UIFixBaseForm* form) : m_form(form) {}
    bool TakesPressFrom(float pressTime) const override { return m_form && m_form->MaskTakesPressFrom(pressTime); }
    bool TakesSwipes() const override { return m_form && m_form->TapDelay <= 0; }

private:
    base::Ref<UIFixBaseForm> m_form;
};

} // namespace

void UIFixBaseForm::OnInit(const base::Any& userData) {
    UIBaseForm::OnInit(userData);
    FormInit();
}

void UIFixBaseForm::OnOpen(const base::Any& userData) {
    // OnRegisterEvent runs inside this call, while m_UIFormData still holds the envelope of the
    // open before, or null on the first.
    UIBaseForm::OnOpen(userData);
    m_UIFormData = userData.Shared<UIFormData>();
    Open();
}

void UIFixBaseForm::OnClose(bool isShutdown, const base::Any& userData) {
    UIBaseForm::OnClose(isShutdown, userData);
    // The map is emptied before the first sub form closes, so the next open starts with none.
    for (const auto& [id, serialId] : std::exchange(OpenSubFormSerialIds, {}))
        UIExtension::UIManager().CloseUIForm(serialId);
    // At shutdown, whatever the action would open or refresh is going too.
    if (m_UIFormData && !isShutdown) m_UIFormData->OnFormCloseAction();
}

void UIFixBaseForm::OnResume() {
    UIBaseForm::OnResume();
    UIExtension::OpenTopBar(GetEUIFormId());
}

void UIFixBaseForm::OnRefocus(const base::Any& userData) {
    UIBaseForm::OnRefocus(userData);
    // As a refocus, this leaves both tap times alone. A popup pops in again, but a form already at
    // full alpha does not fade again.
    Open(true);
}

bool UIFixBaseForm::TakesPressFrom(float pressTime) const {
    return UIBaseForm::TakesPressFrom(pressTime) && pressTime >= m_tapsFrom;
}

void UIFixBaseForm::Open(bool isRefocusAnim, float fadeTime, base::Action<> fadeComplete) {
    if (m_IsShutdown) return;
    if (!isRefocusAnim) {
        // Opened at 20 s with a TapDelay of 1.5, the form takes presses that began at 21.5 s or
        // later. The mask has a second condition: it stays shut until Settled runs.
        m_tapsFrom = engine::Time::UnscaledNow() + TapDelay;
        m_maskOpensAt = std::numeric_limits<float>::infinity();
    }
    if (!IsShowAnim) return Settled();
    StopRoutines();
    // An inactive form plays no motion, but Settled must still run, or its mask would never take a
    // tap. OnOpenComplete and fadeComplete belong to the animation and are not run on this path.
    if (GetNode()->ActiveInHierarchy())
        OpenAnimation(m_routines, isRefocusAnim, fadeTime, std::move(fadeComplete));
    else
        Settled();
}

void UIFixBaseForm::Settled() {
    // The earlier time wins, so a refocus does not shut the mask again: settled at 20.1 s and once
    // more at 30.1 s, it stays at 20.1.
    m_maskOpensAt = std::min(m_maskOpensAt, engine::Time::UnscaledNow());
}

void UIFixBaseForm::Close(float fadeTime, base::Action<> fadeComplete) {
    OnStartClose();
    // Ends an opening still in motion, which would otherwise pull the scale or alpha against the
    // closing.
    StopRoutines();
    if (!IsShowAnim)
        UIExtension::CloseUIForm(this);
    else if (GetNode()->ActiveSelf())
        CloseAnimation(m_routines, fadeTime, std::move(fadeComplete));
}

void UIFixBaseForm::OnMaskClose() {
    Close();
}

void UIFixBaseForm::OpenSubForm(EUIFormId uiFormId, UIFormDataPtr userData) {
    OpenSubFormSerialIds.emplace(uiFormId, UIExtension::OpenUI(uiFormId, std::move(userData)));
}

// Gives 0 for a form that was not opened through OpenSubForm since the last close.
int UIFixBaseForm::GetSubFormSerialId(EUIFormId uiFormId) const {
    const auto found = OpenSubFormSerialIds.find(uiFormId);
    return found == OpenSubFormSerialIds.end() ? 0 : found->second;
}

// A tab page has no framework form behind it and so counts as no popup: it fades and gets no mask.
bool UIFixBaseForm::IsPopup() const {
    const framework::UIForm* form = GetUIForm();
    return form && form->GetUIGroup() && form->GetUIGroup()->Name() == base::EnumName(EUIGroupName::PopUI);
}

void UIFixBaseForm::FormInit() {
    if (!IsPopup()) return;
    // The Popup switches are read in PlaceMask, when the asset has loaded, and not at this point.
    framework::Registry::Get<framework::ResourceComponent>().LoadAsset(
        startup::AssetUtility::UI::GetUIPrefabAsset("MaskPrefab/Mask"),
        {.success = {this, [this](const std::string&, const engine::Asset& asset, float,
                                  const base::Any&) { PlaceMask(asset.As<engine::Prefab>()); }},
         .failure = [](const std::string& assetName, framework::LoadResourceStatus, const std::string& message,
                       const base::Any&) {
             startup::Logger::Error<UIFixBaseForm>("LoadAssetFailureCallback:" + assetName + " " + message);
         }});
    if (engine::Node* main = GetNode()->Find("Main")) AniNode = main;
}

void UIFixBaseForm::PlaceMask(const engine::PrefabPtr& mask) {
    if (!PopupNeedAutoMask) return;
    engine::Node* node = mask->Instantiate(GetNode());
    // Puts the mask behind the form's other children, so that it does not cover them.
    node->SetAsFirstSibling();
    if (auto* veil = node->GetComponent<engine::Image>(); veil && PopupMaskHides)
        veil->color = veil->color.WithAlpha(1);
    // Such a mask still veils the screen, but gets neither the click handler nor the gate.
    if (!PopupNeedMaskClose) return;
    node->GetComponent<UIButtonSuper>()->onClick.Add({this, &UIFixBaseForm::OnMaskClose});
    node->AddComponent<MaskGate>(this);
}

// Falls back to the form's own node and stores it in AniNode. The animations call this first, and
// can then pass AniNode to their tweens.
engine::Node* UIFixBaseForm::AnimatedNode() {
    if (!AniNode) AniNode = GetNode();
    return AniNode;
}

base::Task<> UIFixBaseForm::OpenAnimation(base::Owner routine, bool isRefocusAnim, float duration,
                                          base::Action<> fadeComplete) {
    if (IsPopup()) {
        // Popups show by scale alone, so their alpha has to be full.
        m_CanvasGroup->alpha = 1;
        AnimatedNode()->SetLocalScale(0);
        for (const auto [scale, shareOfTime] : kPopIn)
            co_await UIExtension::ToScale(AniNode, scale, shareOfTime * duration, routine);
    } else if (!isRefocusAnim || m_CanvasGroup->alpha != 1) {
        // Reached on an open, or on a refocus that finds the form not fully opaque. The fade then
        // starts over from 0.
        m_CanvasGroup->alpha = 0;
        co_await UIExtension::FadeToAlpha(m_CanvasGroup, 1, duration, routine);
    }
    Settled();
    OnOpenComplete();
    fadeComplete();
}

base::Task<> UIFixBaseForm::CloseAnimation(base::Owner routine, float duration, base::Action<> fadeComplete) {
    if (IsPopup()) {
        AnimatedNode()->SetLocalScale(1);
        co_await UIExtension::ToScale(AniNode, 0, duration, routine);
    } else {
        co_await UIExtension::FadeToAlpha(m_CanvasGroup, 0, duration, routine);
    }
    // Runs once the motion is over but before the form is closed.
    base::Guard("form close", fadeComplete);
    UIExtension::CloseUIForm(this);
}

} // namespace ui
