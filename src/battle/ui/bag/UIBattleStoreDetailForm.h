// The numbers of one weapon at one merge level, shown when its piece is tapped.
#pragma once

#include "ui/form/UIFixBaseForm.h"

namespace battle {

// The form's user data, passed by value.
struct UIBattleStoreDetailFormData {
    int BagIndex = -1;
    int MergeConfigId = 0;
};

class UIBattleStoreDetailForm : public ui::UIFixBaseForm {
    VORLEK_COMPONENT(UIBattleStoreDetailForm, ui::UIFixBaseForm);

public:
    VORLEK_CONTROLS(m_Img_DetailIcon, m_Img_DetailTag, m_TxtM_DetailName, m_TxtM_DetailleLevel, m_Btn_DetailClose,
                    m_TxtM_DetailDistance, m_TxtM_DetailCD, m_TxtM_DetailAttack, m_TxtM_DetailTarget);
    VORLEK_CLICKS(Btn_DetailCloseEvent);

protected:
    void OnOpen(const base::Any& userData) override;

private:
    UIBattleStoreDetailFormData _detailFormData;
};

} // namespace battle
