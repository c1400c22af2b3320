// The forms that ask the player to wait.
#pragma once

#include "engine/tween/Tween.h"
#include "ui/form/UIFixBaseForm.h"

namespace ui {

// Covers everything while the hall or a battle loads. The bar appears with the first progress.
class UILoadingForm : public UIFixBaseForm {
    VORLEK_COMPONENT(UILoadingForm, UIFixBaseForm);

public:
    VORLEK_CONTROLS(m_Slider_Progress, m_TxtM_Progress);

    // From 0 to 1.
    void UpdatePreloadUiState(float percent);

protected:
    void OnInit(const base::Any& userData) override;
    void OnOpen(const base::Any& userData) override;
    void OnClose(bool isShutdown, const base::Any& userData) override;

private:
    engine::Tween m_glide;
};

// A spinner that blocks the screen while anything holds it (UIExtension::HoldWaitSign), with the words of the latest
// to take hold below it, if any. A dialog asks the player to act, so the spinner stays behind one.
class UILoadingOneForm : public UIFixBaseForm {
    VORLEK_COMPONENT(UILoadingOneForm, UIFixBaseForm);

public:
    VORLEK_CONTROLS(m_Img_Rot, m_Trans_Words, m_TxtM_Words);

    void ShowWords(const std::string& words);

protected:
    void OnInit(const base::Any& userData) override;
    void OnOpen(const base::Any& userData) override;
    void OnReveal() override;
    void OnClose(bool isShutdown, const base::Any& userData) override;
};

} // namespace ui
