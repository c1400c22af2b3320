/*
 * Chooses the club screen's tabs by whether the player has a club. CheckShow makes that choice on
 * opening, and Rebuild repeats it when a club has been founded or left. The other club pages use
 * Loaded and Rebuild to reach the screen without holding a pointer to it.
 */
#include "screens/social/club/UIAllianceForm.h"

#include "screens/social/club/ClubState.h"
#include "server/reddot/EventTypes.h"
#include "server/reddot/RedDotTypes.h"
#include "shell/constants/AssetNames.h"
#include "ui/Controls.h"
#include "ui/tabs/PaymentTab.h"
#include "ui/widgets/FormButtons.h"

namespace screens {

using namespace social;
namespace UIExtension = ui::UIExtension;

UIAllianceForm* UIAllianceForm::Loaded() {
    return UIExtension::GetUI<UIAllianceForm>(ui::EUIFormId::UIAllianceForm);
}

void UIAllianceForm::Rebuild() {
    if (UIAllianceForm* form = Loaded()) form->CheckShow();
}

void UIAllianceForm::OnOpen(const base::Any& userData) {
    UIFixBaseForm::OnOpen(userData);
    CheckShow();
}

void UIAllianceForm::CheckShow() {
    namespace Page = shell::BusinessConstants::TabPrefabName;
    using Dot = server::ERedDotSingleType;
    // Returns here, so the member tabs are not applied over the search page.
    if (!OwnClub()) return _paymentTab->ApplyItems({{.name = "Search", .prefabName = Page::AllianceSearch}});

    const std::vector club{server::EFirstType::Alliance};
    // Boss and Technology depend on the player's own standing as well as on the club, so they name
    // both events; Donate names the club alone.
    const std::vector both{server::EFirstType::Alliance, server::EFirstType::AllianceParams};
    // The order is fixed by OnJumpToAllianceDonate, which picks a tab by its index.
    _paymentTab->ApplyItems({
        {m_BaseSrpite, m_BaseSrpite, "Lobby", Page::AllianceBase},
        {m_BossSorite, m_BossSorite, "Boss", Page::AllianceBoss, "", both, Dot::AllianceBoss},
        {m_DonateSprite, m_DonateSprite, "Donate", Page::AllianceDonate, "", club, Dot::AllianceDonate},
        {m_StoreSprite, m_StoreSprite, "Shop", Page::AllianceStore},
        {m_TechnologySprite, m_TechnologySprite, "Technology", Page::AllianceTechnology, "", both,
         Dot::AllianceTechnology},
    });
}

void UIAllianceForm::OnJumpToAllianceDonate() {
    // Counted from 0: Lobby is 0, Boss 1, Donate 2. It has to change if a tab is put in before
    // Donate, and it fits only the member tabs.
    constexpr int kDonateTab = 2;
    _paymentTab->OnSelect(kDonateTab);
}

void UIAllianceForm::Btn_ExitEvent() {
    Close();
}

void AllianceBtnControl::OnEnable() {
    allianceBtn->SetEUIFormId(ui::EUIFormId::UIAllianceForm);
}

} // namespace screens
