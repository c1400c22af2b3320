// The blade hall: the host of the talent page and the page of blades.
#pragma once

#include "engine/render/Sprite.h"
#include "screens/character/Fwd.h"
#include "ui/form/UIFixBaseForm.h"

namespace screens {

class UIBigSwordForm : public ui::UIFixBaseForm {
    VORLEK_COMPONENT(UIBigSwordForm, ui::UIFixBaseForm);

public:
    VORLEK_CONTROLS(m_Btn_Exit, (ui::PaymentTab, m_PaymentTab));
    VORLEK_CLICKS(Btn_ExitEvent);
    engine::SpritePtr m_TalentIcon, m_WeaponAvatarIcon;
    VORLEK_PROPERTIES(m_TalentIcon, m_WeaponAvatarIcon);

    void InitTabs();

protected:
    void OnOpen(const base::Any& userData) override;
};

} // namespace screens
