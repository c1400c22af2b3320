// The club's lobby: its name, level, notice and members.
#pragma once

#include "base/Task.h"
#include "screens/social/TabPage.h"
#include "server/records/AllianceRecords.h"

namespace screens {

class UIAllianceBaseForm : public social::TabPage {
    VORLEK_COMPONENT(UIAllianceBaseForm, ui::UIFixBaseForm);

public:
    VORLEK_CONTROLS(m_Btn_QsMark, m_Btn_Setting, m_TxtM_AllianceName, m_TxtM_Level, m_TxtM_Count,
                    m_Slider_UpgradeProgressSlider, m_TxtM_notice, m_ItemList_Members, m_Btn_ApplyLoad,
                    m_Btn_ExitAlliance);
    VORLEK_CLICKS(Btn_SettingEvent, Btn_ApplyLoadEvent, Btn_ExitAllianceEvent);

protected:
    void OnOpen(const base::Any& userData) override;
    void OnRegisterEvent() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // The captain's.
    static constexpr int _position = 10;

    void InitConstant();
    void OnRefresh() { Refresh(); }
    void Refresh();
    bool MayApplyForCaptain(const server::Records<server::Member>& members, int position) const;
    // Others join and leave while the lobby is up, and the server tells of it only in a reply: so the lobby asks.
    base::Task<> AskNowAndThen(base::Owner asking);

    base::Scope m_asking;

    std::shared_ptr<server::Alliance> _alliance;
    int _maxLevel = 0;
    int _captainDisappearThreshold = 0;
    int _minApplyForCaptainPosition = 0;
    int _minSetNoticePosition = 0;
    int _minSetJoinThresholdPosition = 0;
};

} // namespace screens
