// The common confirm dialog, opened by UIExtension::OpenCommonDialog. A callback runs before the dialog closes.
#pragma once

#include "ui/form/UIFixBaseForm.h"
#include "ui/params/DialogParams.h"

namespace ui {

class UIDialogForm : public UIFixBaseForm {
    VORLEK_COMPONENT(UIDialogForm, UIFixBaseForm);

public:
    VORLEK_CONTROLS(m_Btn_Bg, m_TxtM_Tilte, m_TxtM_Content, m_Trans_Cost, m_Img_CostIcon, m_TxtM_NumCost, m_Btn_Cancel,
                    m_TxtM_Cancel, m_Btn_Sure, m_TxtM_Sure, m_TxtM_Mask);
    VORLEK_CLICKS(Btn_SureEvent, Btn_CancelEvent, Btn_BgEvent, Btn_CloseEvent);

protected:
    void OnOpen(const base::Any& userData) override;
    void OnRefocus(const base::Any& userData) override;
    void OnStartClose() override { m_isClosing = true; }
    // The toasts that waited for the answer.
    void OnClose(bool isShutdown, const base::Any& userData) override;

private:
    void Show(std::shared_ptr<DialogParams> question);
    void Answer(DialogAction DialogParams::* callback);

    std::shared_ptr<DialogParams> m_DialogParams;
    bool m_isClosing = false;
};

} // namespace ui
