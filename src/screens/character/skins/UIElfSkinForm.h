// The skins of the player's figure or of the elf. The user data is the EAvatarType, or its name; without it the type
// of the last opening stays.
#pragma once

#include "screens/character/skins/SkinPicker.h"

namespace screens {

class ElfSkinItem : public SkinCell {
    VORLEK_COMPONENT(ElfSkinItem, SkinCell);

public:
    VORLEK_CONTROLS((engine::Node, m_RedPointObj));

protected:
    void ShowMarks(int quality, bool canActivate, bool canStarUp) override;
};

class UIElfSkinForm : public SkinPicker {
    VORLEK_COMPONENT(UIElfSkinForm, SkinPicker);

public:
    VORLEK_CONTROLS(m_CListS_view, m_TxtM_title, m_Trans_skillItem, m_TxtM_skillStatus, m_TxtM_skillName, m_Img_Skill,
                    m_Trans_ElfSpine, m_Btn_Exit);
    VORLEK_CLICKS(Btn_ActiveResItemEvent, Btn_ExitEvent, OnShowSkillTip);

    UIElfSkinForm() : SkinPicker(config::EAvatarType::character_skin) {}

protected:
    void OnOpen(const base::Any& userData) override;
    void OnResume() override;
    void ShowSkin(const config::AvatarConfig& skin, bool isOwned) override;
    void SpawnItem(int selectedIndex) override;
};

} // namespace screens
