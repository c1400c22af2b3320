// The player's profile, the audio switches, and the way to everything else about the account.
#pragma once

#include "ui/form/UIFixBaseForm.h"

namespace ui {

class UISettingPlayerInfoForm : public UIFixBaseForm {
    VORLEK_COMPONENT(UISettingPlayerInfoForm, UIFixBaseForm);

public:
    VORLEK_CONTROLS(m_Btn_Close, m_Img_Head, m_Img_headbg, m_Btn_IconChanger, m_TxtM_Name, m_Btn_NameChanger,
                    m_TxtM_Level, m_TxtM_Club, m_TxtM_Server, m_TxtM_Power, m_TxtM_ID, m_Btn_IDCopy, m_Tog_Music,
                    m_Tog_Effect, m_Btn_KeFu, m_Btn_GongGao, m_Btn_XuanFu, m_Btn_DuiHuanMa, m_Btn_CurrencySwitch,
                    m_Btn_WanJiaQun);
    VORLEK_CLICKS(Btn_CloseEvent, Btn_IconChangerEvent, Btn_NameChangerEvent, Btn_IDCopyEvent, Btn_KeFuEvent,
                  Btn_GongGaoEvent, Btn_XuanFuEvent, Btn_DuiHuanMaEvent, Btn_CurrencySwitchEvent, Btn_WanJiaQunEvent);

    // The notice service lies above this folder, and hands in its way of fetching and showing the notices.
    static void SetOpenNoticesAction(base::Action<> openNotices);

    void Refresh();

protected:
    void OnInit(const base::Any& userData) override;
    void OnOpen(const base::Any& userData) override;
    void OnRegisterEvent() override;

private:
    void OnInfoChange() { Refresh(); }
};

} // namespace ui
