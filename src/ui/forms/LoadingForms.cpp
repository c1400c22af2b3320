/*
 * Runs the two forms shown while the player waits: a cover with a progress bar, and a spinner with
 * optional words. The cover hides its bar on opening, shows it with the first progress above zero
 * and empties it on closing. The spinner turns by one endless tween and tells UIExtension when it
 * has closed.
 */
#include "ui/forms/LoadingForms.h"

#include "engine/render/Canvas.h"
#include "engine/widgets/Slider.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/UIForm.h"
#include "ui/Controls.h"
#include "ui/UIExtension.h"
#include "ui/form/UIRoot.h"

namespace ui {

void UILoadingForm::OnInit(const base::Any& userData) {
    UIFixBaseForm::OnInit(userData);
    // Above every group, so that the forms being preloaded stay out of sight.
    auto* canvas = GetNode()->Child(0)->GetOrAddComponent<engine::Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = 10000;
}

void UILoadingForm::OnOpen(const base::Any& userData) {
    UIFixBaseForm::OnOpen(userData);
    SetShown(m_Slider_Progress, false);
    SetShown(m_TxtM_Progress, false);
}

void UILoadingForm::OnClose(bool isShutdown, const base::Any& userData) {
    UIFixBaseForm::OnClose(isShutdown, userData);
    // Stopped before the reset, or a running glide would write its own value over the 0.
    m_glide.Kill();
    m_Slider_Progress->SetValue(0);
    m_TxtM_Progress->SetText("");
}

void UILoadingForm::UpdatePreloadUiState(float percent) {
    m_glide.Kill();
    // From a bar at 0.30, a call with 0.35 glides there, while 0.50 jumps at once because the gap
    // is over 0.1. Zero also jumps, since no glide is started for it below.
    if (percent == 0 || percent - m_Slider_Progress->Value() > 0.1f) m_Slider_Progress->SetValue(percent);
    if (percent != 0) {
        SetShown(m_Slider_Progress, true);
        SetShown(m_TxtM_Progress, true);
        // Unscaled, so the bar keeps moving while game time is slowed or stopped.
        m_glide = engine::Tween::Value(m_Slider_Progress, percent, 0.1f).SetUnscaled();
    }
    // The text does not glide with the bar: 0.456 reads 46% at once.
    m_TxtM_Progress->SetText(base::Format("{0}%", base::RoundToInt(percent * 100)));
}

void UILoadingOneForm::OnInit(const base::Any& userData) {
    UIFixBaseForm::OnInit(userData);
    // Started once for the form's life and not on each opening, which would stack one endless turn
    // on another. A full turn takes half a second.
    engine::Tween::Rotate(m_Img_Rot->GetNode(), 360, 0.5f)
        .SetEase(engine::Ease::Linear)
        .SetLoops(engine::Tween::kForever)
        .SetUnscaled();
}

void UILoadingOneForm::OnOpen(const base::Any& userData) {
    UIFixBaseForm::OnOpen(userData);
    ShowWords(UIExtension::WaitSignWords());
}

void UILoadingOneForm::ShowWords(const std::string& words) {
    m_TxtM_Words->SetText(words);
    // Hides the whole block around the words, not just the text.
    SetShown(m_Trans_Words, !words.empty());
}

void UILoadingOneForm::OnReveal() {
    UIFixBaseForm::OnReveal();
    // Come in front of a dialog, as when it opened while the spinner was loading, the spinner gives it back its place.
    if (UIBaseForm* dialog = UIExtension::GetUI(EUIFormId::UIDialogForm); dialog && dialog->Available())
        UIExtension::UIManager().RefocusUIForm(dialog->GetUIForm(), {});
}

void UILoadingOneForm::OnClose(bool isShutdown, const base::Any& userData) {
    UIFixBaseForm::OnClose(isShutdown, userData);
    // The serial id tells UIExtension which instance has closed.
    if (!isShutdown) UIExtension::WaitSignClosed(GetUIForm()->SerialId());
}

} // namespace ui
