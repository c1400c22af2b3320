// The rankings screen: four tabs that share one UITypeRankForm.
#pragma once

#include "engine/render/Sprite.h"
#include "ui/form/UIFixBaseForm.h"

namespace ui {
class PaymentTab;
}

namespace screens {

class UIRankBaseForm : public ui::UIFixBaseForm {
    VORLEK_COMPONENT(UIRankBaseForm, ui::UIFixBaseForm);

public:
    VORLEK_CONTROLS(m_Btn_Exit, (ui::PaymentTab, _paymentTab));
    VORLEK_CLICKS(Btn_ExitEvent);
    // Refresh gives these to the tabs: the chapter sprite to "Clearance", the grade sprite to
    // "Combat Power", the weapon sprite to "Weapon" and the alliance sprite to "Club".
    engine::SpritePtr m_ChapterSprite, m_GradeSprite, m_WeaponSprite, m_AllianceSprite;
    VORLEK_PROPERTIES(m_ChapterSprite, m_GradeSprite, m_WeaponSprite, m_AllianceSprite);

protected:
    void OnOpen(const base::Any& userData) override;

private:
    void Refresh();
};

} // namespace screens
