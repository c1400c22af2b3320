// The popup that redeems a gift code, or a friend's invite code.
#pragma once

#include "ui/form/UIFixBaseForm.h"

namespace screens {

class UIAwardCodeForm : public ui::UIFixBaseForm {
    VORLEK_COMPONENT(UIAwardCodeForm, ui::UIFixBaseForm);

public:
    VORLEK_CONTROLS(m_Btn_Close, m_Input_CodeInput, m_Btn_Ensure);
    VORLEK_CLICKS(Btn_CloseEvent, Btn_EnsureEvent);

protected:
    void OnInit(const base::Any& userData) override;
};

} // namespace screens
