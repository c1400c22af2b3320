// The forms that only say something: the toast, the bubble beside a control, a help text and the advice.
#pragma once

#include "ui/form/UIFixBaseForm.h"

namespace ui {

// User data: a shared TipsParams. Each toast is an instance of its own, which rises and then closes itself, and
// makes way for the next (UIExtension::OpenTips).
class UITipsForm : public UIFixBaseForm {
    VORLEK_COMPONENT(UITipsForm, UIFixBaseForm);

public:
    VORLEK_CONTROLS(m_Trans_Common, m_TxtM_Content);

protected:
    void OnInit(const base::Any& userData) override;
    void OnOpen(const base::Any& userData) override;
    void OnClose(bool isShutdown, const base::Any& userData) override;

private:
    base::Task<> MoveAnim(base::Owner showing);

    base::Vec2 _commonInitPos;
};

// User data: a BubbleTipData. A tap anywhere closes it.
class UIBubbleTipForm : public UIFixBaseForm {
    VORLEK_COMPONENT(UIBubbleTipForm, UIFixBaseForm);

public:
    VORLEK_CONTROLS(m_Btn_clickAll, m_Trans_anchors, m_TxtM_tipTmp, m_Trans_Bubble);
    VORLEK_CLICKS(Btn_clickAllEvent);

protected:
    void OnOpen(const base::Any& userData) override;
};

// User data: a pointer to a const HelpConfig. Without one the texts stay as they were.
class UIHelpForm : public UIFixBaseForm {
    VORLEK_COMPONENT(UIHelpForm, UIFixBaseForm);

public:
    VORLEK_CONTROLS(m_Btn_Close, m_TxtM_title, m_TxtM_content, m_Btn_Ensure);
    VORLEK_CLICKS(Btn_CloseEvent, Btn_EnsureEvent);

protected:
    void OnOpen(const base::Any& userData) override;
};

// Its texts are in its layout.
class UIAdviceDetailForm : public UIFixBaseForm {
    VORLEK_COMPONENT(UIAdviceDetailForm, UIFixBaseForm);

public:
    VORLEK_CONTROLS(m_Btn_Close, m_TxtM_title, m_TxtM_content);
    VORLEK_CLICKS(Btn_CloseEvent);
};

} // namespace ui
