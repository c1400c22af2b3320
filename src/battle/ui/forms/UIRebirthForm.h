// Offers a revive, or doubled rewards, for an ad. Any way out but a watched ad settles the run.
#pragma once

#include "ui/form/UIFixBaseForm.h"

namespace battle {

// The form's user data, passed by value.
struct UIRebirthFormData {
    // The share of the stage that was run.
    float Progress = 0;
    float LeftTimes = 0;
    // False offers doubled rewards.
    bool IsRebirth = false;
};

class UIRebirthForm : public ui::UIFixBaseForm {
    VORLEK_COMPONENT(UIRebirthForm, ui::UIFixBaseForm);

public:
    VORLEK_CONTROLS(m_Img_rebirth, m_Img_win, m_Img_fillBg, m_Img_fill, m_Btn_Submit, m_Btn_Cancel, m_Txtm_submit,
                    m_Txtm_cancel, m_Txtm_times, m_Txtm_desc, m_Txtm_progress);
    VORLEK_CLICKS(Btn_SubmitEvent, Btn_CancelEvent);

protected:
    void OnOpen(const base::Any& userData) override;
    void OnClose(bool isShutdown, const base::Any& userData) override;

private:
    void RefreshUI(const UIRebirthFormData& data);
    void OnAdWatched();
    void CloseAfterAdHandled();
    void End();

    bool _isRebirth = false;
    bool _closeWithoutAction = false;
};

} // namespace battle
