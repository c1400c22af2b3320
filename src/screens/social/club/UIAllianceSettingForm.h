// The officers' popup: the club's name, its notice and the level needed to join.
#pragma once

#include "ui/form/UIFixBaseForm.h"

namespace screens {

class UIAllianceSettingForm : public ui::UIFixBaseForm {
    VORLEK_COMPONENT(UIAllianceSettingForm, ui::UIFixBaseForm);

public:
    VORLEK_CONTROLS(m_Btn_Close, m_Input_NameInput, m_Btn_ChangeName, m_TxtM_Amount, m_Input_NoticeInput,
                    m_TxtM_NoticeEditing, m_Btn_EnsureNotice, m_Input_ThresholdInput, m_Btn_EnsureThreshold);
    VORLEK_CLICKS(Btn_CloseEvent, Btn_ChangeNameEvent, Btn_EnsureNoticeEvent, Btn_EnsureThresholdEvent);

protected:
    void OnInit(const base::Any& userData) override;
    void OnOpen(const base::Any& userData) override;

private:
    void OnNoticeChanged(const std::string& text);

    int _noticeMaxLength = 0;
    int _nameMaxLength = 0;
    int _renameJadePrice = 0;
};

} // namespace screens
