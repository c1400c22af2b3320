// The club screen: five tabs for a member, and the search page alone for anybody else.
#pragma once

#include "engine/render/Sprite.h"
#include "ui/form/UIFixBaseForm.h"

namespace ui {
class HallBtnItem;
class PaymentTab;
} // namespace ui

namespace screens {

class UIAllianceForm : public ui::UIFixBaseForm {
    VORLEK_COMPONENT(UIAllianceForm, ui::UIFixBaseForm);

public:
    VORLEK_CONTROLS(m_Btn_Exit, (ui::PaymentTab, _paymentTab));
    VORLEK_CLICKS(Btn_ExitEvent);
    engine::SpritePtr m_BaseSrpite, m_BossSorite, m_DonateSprite, m_StoreSprite, m_TechnologySprite;
    VORLEK_PROPERTIES(m_BaseSrpite, m_BossSorite, m_DonateSprite, m_StoreSprite, m_TechnologySprite);

    // Null while the screen is not open.
    static UIAllianceForm* Loaded();
    // CheckShow of the open screen, after the player has joined or left a club.
    static void Rebuild();

    void CheckShow();
    void OnJumpToAllianceDonate();

protected:
    void OnOpen(const base::Any& userData) override;
};

// On the hall's club button.
class AllianceBtnControl : public engine::Component {
    VORLEK_COMPONENT(AllianceBtnControl, engine::Component);

public:
    VORLEK_CONTROLS((ui::HallBtnItem, allianceBtn));

protected:
    void OnEnable() override;
};

} // namespace screens
