// The boot dialog, which asks before an update and reports one that failed. It is part of UIInitRootForm, and works
// before any of the game's forms, its common dialog among them, can be opened.
#pragma once

#include "ui/form/UIBaseForm.h"
#include "ui/params/DialogParams.h"

namespace startup {

class UIDialogForm : public ui::UIBaseForm {
    VORLEK_COMPONENT(UIDialogForm, ui::UIBaseForm);

public:
    VORLEK_CONTROLS(m_Btn_bg, m_TxtM_Content, m_TxtM_Tilte, m_Btn_Sure, m_TxtM_Sure, m_Btn_Cancel, m_TxtM_Cancel);
    VORLEK_CLICKS(Btn_bgEvent, Btn_SureEvent, Btn_CancelEvent);

    // The user data is a ui::DialogParams. Both buttons show, whatever it says.
    void OpenView(const base::Any& userData);
    // For a notice that leaves no choice; it lasts until the next OpenView.
    void HideCancel();
    void CloseView();

protected:
    void OnCreate() override;

private:
    void Choose(ui::DialogAction ui::DialogParams::* action);

    std::shared_ptr<ui::DialogParams> m_DialogParams;
};

} // namespace startup
