/*
 * Shows the club's funds, the day's donations and the offers, and sends a donation when an offer
 * is tapped. The rows read the player's means when they are drawn, so each answered donation ends
 * in a Refresh of the page.
 */
#include "screens/social/club/UIAllianceDonateForm.h"

#include "config/content/AllianceTables.h"
#include "config/content/ItemTables.h"
#include "config/loading/GameTables.h"
#include "playerdata/growth/AttributeServerData.h"
#include "screens/social/SocialUtil.h"
#include "screens/social/club/ClubState.h"
#include "screens/social/club/UIAllianceForm.h"
#include "server/commands/WebApi.h"
#include "shell/util/Util.h"
#include "ui/Controls.h"
#include "ui/item/Creator.h"

namespace screens {

using namespace social;

void DonateItem::ShowByData() {
    ui::SetSpriteOfItem(_sprDonateItem, config::Tb().TbItem->GetItemIdByResId(_data->Resource));
    ui::SetShown(_tips, ClubData().GetTipsOfDonateByResource(_data->Resource, _data->Amount));
    ui::SetText(_labDonateAmount, shell::Util::FormatInt(_data->Amount));
    // The colour shows whether the player can pay; the button is not changed here.
    _labDonateAmount->color =
        playerdata::AllianceServerData::IsHaveEnoughProperty(*_data) ? _canPayColor : _notPayColor;
    ui::Creator::CreateDefaultItemList(config::Tb().TbAllianceDonate->GetItemList(*_data), _awardList);
}

void DonateItem::Donate() {
    server::Api().donate_resource(_data->Id, [](const base::Json& awards) {
        ShowAwards(awards);
        // The page is found again from the club screen, since it may be gone when the reply comes.
        // No screen or no page simply means no refresh.
        const UIAllianceForm* club = UIAllianceForm::Loaded();
        if (auto* page = club ? club->GetComponentInChildren<UIAllianceDonateForm>() : nullptr) page->Refresh();
    });
}

void UIAllianceDonateForm::OnOpen(const base::Any& userData) {
    TabPage::OnOpen(userData);
    if (!ClubData().GetAllianceRoot()) return Close();
    Refresh();
}

void UIAllianceDonateForm::Refresh() {
    const auto club = OwnClub();
    if (!club) return;
    ui::SetText(m_TxtM_Fund, base::Format("Club Funds: {0}/{1}", club->fund, FundCostOf(club->level)));

    const auto standing = OwnStanding();
    // The funds need only the club, so they are already drawn when a missing standing ends the
    // refresh.
    if (!standing) return;
    const int extra =
        base::ToInt(server::Block<playerdata::AttributeServerData>().GetAttribute("alliance_donate_expand"));
    // Used over allowed, where the attribute raises the limit: 3 donations with a base of 5 and an
    // extra of 2 read "3/7".
    ui::SetText(m_TxtM_Count,
                base::Format("{0}/{1}", standing->donate_times, Basic(BasicName::ALLIANCE_DAILY_DONATE_TIMES) + extra));
    m_ItemList_AllianceDonate->Show(config::Tb().TbAllianceDonate->DataList());
}

} // namespace screens
