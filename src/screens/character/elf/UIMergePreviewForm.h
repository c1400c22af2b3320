// Leafs through what a weapon becomes as it is merged in a run. The user data is the weapon's id, an int.
#pragma once

#include "screens/character/Fwd.h"
#include "ui/form/UIFixBaseForm.h"
#include "ui/widgets/DoubleSideSelect.h"

namespace screens {

class UIMergePreviewForm : public ui::UIFixBaseForm {
    VORLEK_COMPONENT(UIMergePreviewForm, ui::UIFixBaseForm);

public:
    VORLEK_CONTROLS(m_Btn_closeBg, m_TxtM_Tilte, m_Btn_Close, m_TxtM_Content, m_Btn_Left, m_Btn_Right, m_Img_Weapon);
    VORLEK_CLICKS(Btn_closeBgEvent, Btn_CloseEvent, Btn_LeftEvent, Btn_RightEvent);

protected:
    void OnOpen(const base::Any& userData) override;

private:
    void ShowView();

    ui::DoubleSideSelect _doubleSideSelect;
    std::vector<const config::WeaponMergeConfig*> _weaponMergeConfigs;
};

} // namespace screens
