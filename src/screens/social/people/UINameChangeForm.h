// The popup that changes the player's name. The first change is free.
#pragma once

#include "ui/form/UIFixBaseForm.h"

namespace screens {

class UINameChangeForm : public ui::UIFixBaseForm {
    VORLEK_COMPONENT(UINameChangeForm, ui::UIFixBaseForm);

public:
    VORLEK_CONTROLS(m_Input_NameInput, m_Btn_RandomName, m_Trans_FirstEnter, m_Btn_Return, m_Btn_Ensure,
                    m_Trans_OtherEnter, m_Btn_PayEnsure, m_TxtM_Cost, m_Btn_Close);
    VORLEK_CLICKS(ChangeName, RandomName, Btn_CloseEvent);

protected:
    void OnInit(const base::Any& userData) override;
    void OnOpen(const base::Any& userData) override;

private:
    void CheckIsFirst();
};

} // namespace screens
