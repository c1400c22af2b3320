// The popup that founds a club. The typed name stays until a club of that name exists.
#pragma once

#include "ui/form/UIFixBaseForm.h"

namespace screens {

class UIAllianceCreateForm : public ui::UIFixBaseForm {
    VORLEK_COMPONENT(UIAllianceCreateForm, ui::UIFixBaseForm);

public:
    VORLEK_CONTROLS(m_Input_NameInput, m_Btn_Create, m_TxtM_Amount, m_Btn_Close);
    VORLEK_CLICKS(Btn_CreateEvent, Btn_CloseEvent);

protected:
    void OnInit(const base::Any& userData) override;
    void OnOpen(const base::Any& userData) override;

private:
    void OnCreated();
};

} // namespace screens
