#include "ui/forms/UIDialogForm.h"

#include "ui/Controls.h"
#include "ui/UIExtension.h"

namespace ui {

void UIDialogForm::OnOpen(const base::Any& userData) {
    UIFixBaseForm::OnOpen(userData);
    m_DialogParams = nullptr;
    m_isClosing = false;
    if (m_UIFormData && !IsPreloadOpen()) Show(m_UIFormData->UserData.Shared<DialogParams>());
}

void UIDialogForm::OnRefocus(const base::Any& userData) {
    UIFixBaseForm::OnRefocus(userData);
    // A question that is still open stays. But one that was on its way out, as when a retry fails at once, has just
    // been brought back by the refocus and must make room.
    const auto envelope = userData.Shared<UIFormData>();
    if (std::exchange(m_isClosing, false)) Show(envelope ? envelope->UserData.Shared<DialogParams>() : nullptr);
}

void UIDialogForm::OnClose(bool isShutdown, const base::Any& userData) {
    UIFixBaseForm::OnClose(isShutdown, userData);
    if (!isShutdown) UIExtension::ShowNextToast();
}

void UIDialogForm::Show(std::shared_ptr<DialogParams> question) {
    m_DialogParams = std::move(question);
    if (!m_DialogParams) return Close();

    const DialogParams& params = *m_DialogParams;
    SetText(m_TxtM_Tilte, params.Title);
    SetText(m_TxtM_Content, params.Message);
    SetText(m_TxtM_Sure, params.ConfirmText);
    SetText(m_TxtM_Cancel, params.CancelText);
    SetText(m_TxtM_Mask, params.MaskText);
    SetShown(m_TxtM_Tilte, !params.Title.empty());
    SetShown(m_Btn_Sure, params.IsShowConfirmBtn);
    SetShown(m_Btn_Cancel, params.IsShowCancelBtn);
    SetShown(m_TxtM_Mask, params.IsShowMaskText);
    SetShown(m_Trans_Cost, params.isShowCotItem);
    if (params.isShowCotItem) {
        SetText(m_TxtM_NumCost, params.CostItemCount);
        SetSpriteByPrefix(m_Img_CostIcon, params.CostItemIcon);
    }
}

void UIDialogForm::Btn_SureEvent() {
    Answer(&DialogParams::OnClickConfirm);
}

void UIDialogForm::Btn_CancelEvent() {
    Answer(&DialogParams::OnClickCancel);
}

void UIDialogForm::Btn_BgEvent() {
    if (!m_DialogParams || m_DialogParams->BgCanCloseView) Answer(&DialogParams::OnClickBackground);
}

void UIDialogForm::Btn_CloseEvent() {
    Close();
}

void UIDialogForm::Answer(DialogAction DialogParams::* callback) {
    // One answer only, even if another button is hit while the dialog shrinks.
    if (const auto params = std::exchange(m_DialogParams, nullptr))
        base::Guard("dialog callback", [&] { ((*params).*callback)(params->UserData); });
    Close();
}

} // namespace ui
