/*
 * Opens the big-sword screen and fills its tab strip with two pages, the talents and the blade
 * skins; the exit button closes it.
 */
#include "screens/character/talents/UIBigSwordForm.h"

#include "shell/constants/AssetNames.h"
#include "ui/tabs/PaymentTab.h"

namespace screens {

void UIBigSwordForm::OnOpen(const base::Any& userData) {
    UIFixBaseForm::OnOpen(userData);
    InitTabs();
}

void UIBigSwordForm::InitTabs() {
    using server::EFirstType;
    using Dot = server::ERedDotSingleType;
    namespace Page = shell::BusinessConstants::TabPrefabName;
    // Each entry passes the same icon twice, and names its page by prefab and its red dot by type.
    m_PaymentTab->ApplyItems({
        {m_TalentIcon, m_TalentIcon, "Empower", Page::TalentContainer, "", {EFirstType::talent}, Dot::Talent},
        {m_WeaponAvatarIcon,
         m_WeaponAvatarIcon,
         "Avatar Appearance",
         Page::UIBladeSkinForm,
         "",
         {EFirstType::Avatar},
         Dot::BladeSkin},
    });
}

void UIBigSwordForm::Btn_ExitEvent() {
    Close();
}

} // namespace screens
