// Two plain screens that the hall does not lead to: a menu of jumps to other forms, and the runes page behind it.
#pragma once

#include "ui/form/UIFixBaseForm.h"

namespace screens {

class UIMainMenuForm : public ui::UIFixBaseForm {
    VORLEK_COMPONENT(UIMainMenuForm, ui::UIFixBaseForm);

public:
    VORLEK_CONTROLS(m_Btn_setting, m_Btn_GetAward, m_Btn_stagechangePre, m_Btn_stagechangeNext, m_Btn_start, m_Btn_shop,
                    m_Btn_patrol);
    VORLEK_CLICKS(Btn_settingEvent, Btn_GetAwardEvent, Btn_stagechangePreEvent, Btn_stagechangeNextEvent,
                  Btn_startEvent, Btn_shopEvent, Btn_patrolEvent, ToMail, ToMonthlyCard, ToGiftPack, ToFirstRecharge,
                  ToSettingPlayerInfo, ToAwardCode, ToNameChange, Btn_TipsEvent, Btn_NoticeEvent);
};

class UIRunesForm : public ui::UIFixBaseForm {
    VORLEK_COMPONENT(UIRunesForm, ui::UIFixBaseForm);

public:
    VORLEK_CONTROLS(m_Btn_attributebar1, m_Btn_attributebar2, m_Btn_attributebar3, m_Btn_attributebar4,
                    m_Btn_attributebar5, m_Btn_exit);
    VORLEK_CLICKS(Btn_attributebar1Event, Btn_attributebar2Event, Btn_attributebar3Event, Btn_attributebar4Event,
                  Btn_attributebar5Event, Btn_exitEvent);
};

} // namespace screens
