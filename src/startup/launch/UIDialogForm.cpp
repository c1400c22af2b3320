/*
 * Shows one set of dialog parameters at a time and runs the action that belongs to the button
 * pressed. OpenView keeps the parameters and fills in the texts; the click events go through
 * Choose, which runs the action and closes the view.
 */
#include "startup/launch/UIDialogForm.h"

#include "engine/widgets/Label.h"
#include "ui/widgets/UIButtonSuper.h"

namespace startup {

void UIDialogForm::OnCreate() {
    OnInit(this);
}

void UIDialogForm::OpenView(const base::Any& userData) {
    const auto params = userData.Shared<ui::DialogParams>();
    // Other user data changes nothing: the earlier texts and actions stay.
    if (!params) return;
    m_DialogParams = params;
    m_TxtM_Tilte->SetText(params->Title);
    m_TxtM_Content->SetText(params->Message);
    m_TxtM_Sure->SetText(params->ConfirmText);
    m_TxtM_Cancel->SetText(params->CancelText);
    m_Btn_Cancel->GetNode()->SetActive(true);
}

void UIDialogForm::HideCancel() {
    m_Btn_Cancel->GetNode()->SetActive(false);
}

void UIDialogForm::CloseView() {
    GetNode()->SetActive(false);
}

void UIDialogForm::Btn_bgEvent() {
    if (m_DialogParams && m_DialogParams->BgCanCloseView) Choose(&ui::DialogParams::OnClickBackground);
}

void UIDialogForm::Btn_SureEvent() {
    Choose(&ui::DialogParams::OnClickConfirm);
}

void UIDialogForm::Btn_CancelEvent() {
    Choose(&ui::DialogParams::OnClickCancel);
}

void UIDialogForm::Choose(ui::DialogAction ui::DialogParams::* action) {
    // The local copy keeps the parameters alive while their action runs, even if m_DialogParams is
    // replaced meanwhile.
    if (const auto params = m_DialogParams) ((*params).*action)(params->UserData);
    CloseView();
}

} // namespace startup
