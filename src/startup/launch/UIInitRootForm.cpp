/*
 * Switches the start-up views on and off and animates the loading spinner. OnInit publishes the
 * form through instance() and finds the two sub-forms, so the other methods may be used only after
 * it has run. The spinner works apart from the views, with one tween to fade it in and one to turn
 * it.
 */
#include "startup/launch/UIInitRootForm.h"

#include "base/Context.h"
#include "engine/Engine.h"
#include "engine/render/Canvas.h"
#include "startup/launch/HotUpdateLoadingForm.h"
#include "startup/launch/UIDialogForm.h"

namespace startup {
namespace {

constexpr float kTurnSeconds = 2;
// Most forms are there within a frame or two, and a spinner that blinked for each would only be noise.
constexpr float kFadeInDelay = 0.2f;
constexpr float kFadeInSeconds = 0.15f;

base::Ref<UIInitRootForm>& instance() {
    return base::Static<base::Ref<UIInitRootForm>>();
}

} // namespace

UIInitRootForm* UIInitRootForm::Instance() {
    return instance();
}

void UIInitRootForm::OnCreate() {
    OnInit(this);
}

void UIInitRootForm::OnInit(const base::Any& userData) {
    UIBaseForm::OnInit(userData);
    instance() = this;
    hotUpdateLoadingForm = m_Trans_LoadingForm->GetComponent<HotUpdateLoadingForm>();
    UIDialogForm = m_Trans_UIDialogForm->GetComponent<startup::UIDialogForm>();
    CloseAllView();
    // Must follow CloseAllView, which would hide the loading view again.
    OnOpenLoadingForm(true);
}

void UIInitRootForm::OnOpenLoadingForm(bool isOpen) {
    if (!isOpen) m_Trans_LaunchView->SetActive(false);
    m_Trans_LoadingForm->SetActive(isOpen);
}

void UIInitRootForm::OnOpenUIDialogForm(const base::Any& userData) {
    // Closing the dialog switches this node off, so it has to be switched on for each opening.
    m_Trans_UIDialogForm->SetActive(true);
    UIDialogForm->OpenView(userData);
}

void UIInitRootForm::OpenQuittingNotice(const std::string& message) {
    const auto notice = base::Acquire<ui::DialogParams>();
    notice->Message = message;
    notice->ConfirmText = "OK";
    notice->OnClickConfirm = [] { engine::Engine::Get().Quit(); };
    OnOpenUIDialogForm(notice);
    UIDialogForm->HideCancel();
}

void UIInitRootForm::OnRefreshLoadingProgress(float curProgress, float totalProgress, const std::string& tips) {
    hotUpdateLoadingForm->RefreshProgress(curProgress, totalProgress, tips);
}

void UIInitRootForm::CloseAllView() {
    m_Trans_LaunchView->SetActive(true);
    m_Trans_LoadingForm->SetActive(false);
    m_Trans_UIDialogForm->SetActive(false);
}

void UIInitRootForm::OpenLoadingUI(base::Action<> clickCloseAction) {
    _CloseLoadingAction = std::move(clickCloseAction);
    // A spinner that is already showing keeps its fade, and only its turning starts afresh. A new
    // one is fully visible after 0.35 seconds, and one closed within 0.2 is never seen.
    if (!uiLoading->ActiveSelf()) {
        auto* group = uiLoading->GetOrAddComponent<engine::CanvasGroup>();
        group->alpha = 0;
        m_fadeIn = engine::Tween::Fade(group, 1, kFadeInSeconds).SetDelay(kFadeInDelay).SetUnscaled();
        uiLoading->SetActive(true);
    }
    // The old turn repeats for ever, so without this two tweens would move the same image.
    m_spin.Kill();
    uiLoadingImage->SetLocalRotation(0);
    // A full turn ends at the angle where it began, so the loop shows no jump.
    m_spin = engine::Tween::Rotate(uiLoadingImage, -360, kTurnSeconds)
                 .SetEase(engine::Ease::Linear)
                 .SetLoops(engine::Tween::kForever)
                 .SetUnscaled();
}

void UIInitRootForm::CloseLoadingUI() {
    m_spin.Kill();
    m_fadeIn.Kill();
    uiLoading->SetActive(false);
}

} // namespace startup
