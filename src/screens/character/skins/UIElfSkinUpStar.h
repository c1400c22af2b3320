// Asks before a skin of any type gets its next star, and shows what that changes.
#pragma once

#include "config/Enums.h"
#include "screens/character/Fwd.h"
#include "ui/form/Subscriptions.h"
#include "ui/form/UIFixBaseForm.h"

namespace screens {

// The user data, by value.
struct SkinUpStarData {
    int AvatarId = 0;
    config::EAvatarType AvatarType{};
};

class UIElfSkinUpStar : public ui::UIFixBaseForm {
    VORLEK_COMPONENT(UIElfSkinUpStar, ui::UIFixBaseForm);

public:
    VORLEK_CONTROLS(m_Btn_StarUp, m_Img_skinBg, m_Img_Skin, m_Trans_SkillAttrLvItem, m_Img_leftSkill,
                    m_TxtM_LeftSkillLv, m_Img_rightSkill, m_TxtM_RightSkillLv, m_TxtM_LeftSkillAttr,
                    m_TxtM_RightSkillAttr, m_Btn_Close, m_ItemList_cost, (ui::UIStarComp, m_LUIStarComp),
                    (ui::UIStarComp, m_RUIStarComp));
    VORLEK_CLICKS(Btn_StarUpEvent, Btn_CloseEvent);

protected:
    void OnOpen(const base::Any& userData) override;

private:
    void ShowView();
    // The star-up button's red dot, which follows what the player holds of the material.
    void ShowStarUpDot();
    void OnStarred();

    std::shared_ptr<playerdata::AvatarTypeServerData> _spiritSkinServer;
    int _avatarId = 0;
    config::EAvatarType _avatarType{};
    ui::Subscriptions m_amounts;
};

} // namespace screens
