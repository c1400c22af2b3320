// The boss page: today's damage, and the ways into a fight, a sweep and the damage rewards.
#pragma once

#include "screens/social/TabPage.h"

namespace screens {

class UIAllianceBossForm : public social::TabPage {
    VORLEK_COMPONENT(UIAllianceBossForm, ui::UIFixBaseForm);

public:
    VORLEK_CONTROLS(m_Btn_QSMark, m_Btn_BossAward, m_Trans_RedDotAward, m_TxtM_damage, m_TxtM_totaldamage,
                    m_ItemList_BossAward, m_TxtM_FightCount, m_Btn_Mopping, m_Trans_RedDotGoMopping, m_Btn_FightBoss,
                    m_Trans_RedDotGoFight, m_Slider_Hp, m_TxtM_BossHp);
    VORLEK_CLICKS(Btn_BossAwardEvent, Btn_MoppingEvent, Btn_FightBossEvent);

protected:
    void OnOpen(const base::Any& userData) override;

private:
    void Refresh();
};

} // namespace screens
