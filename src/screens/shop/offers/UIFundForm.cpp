/*
 * Shows the funds as tabs, all drawn by the same kind of page. UIFundForm makes a tab for each
 * fund on show and passes the fund id as text, which TrackContainer parses back. FundContainer
 * then draws that fund from the tables and the player data, and redraws itself after a claim or
 * purchase.
 */
#include "screens/shop/offers/UIFundForm.h"

#include "playerdata/shop/PaidItemServerData.h"
#include "screens/hall/activities/Support.h"
#include "startup/runtime/Logger.h"

namespace screens {

using namespace support;
using playerdata::PaidItemServerData;

void FundContainer::RefreshUI() {
    if (_isPreloadOpen) return;
    const auto& paid = Block<PaidItemServerData>();
    // Moves on past finished funds and stops at the last one. In a chain 1, 2, 3 with 1 and 2
    // finished it shows 3, and stays there once 3 is finished too. The id itself is changed,
    // before anything is read with it, so that steps, products and claims all concern the fund on
    // screen.
    while (paid.GetIsFinished_Fund(_fundId) && paid.GetNextFundId(_fundId) != 0)
        _fundId = paid.GetNextFundId(_fundId);

    const FundItemData::Standing standing{paid.GetIsPurchased_Fund(_fundId, 1), paid.GetIsPurchased_Fund(_fundId, 2),
                                          paid.GetFundStep(_fundId)};
    startup::Logger::Debug(Format("====== user step:{0}", standing._userStep));
    const config::FundInfo info = Tb().TbFund->GetFundInfo(_fundId);
    SetText(m_TxtTitle, info.name);
    SetText(m_TxtSubTitle, info.describe);
    ShowSteps(Tb().TbFund->GetFundConfigForStepAndPaidTypeDic(_fundId), standing);
    ShowProducts(shell::EStoreTypeCfg::Fund, standing);
    if (const ERedDotSingleType dot = paid.GetRedDotSingleType(_fundId); dot != ERedDotSingleType::None)
        SetShown(m_RedDotGo, DataUtil::CheckRedDot(dot));
}

void FundContainer::OnBatchGetAward() {
    Api().get_fund_award_batch(_fundId, ShowAward(Redraw()));
}

void UIFundForm::OnOpen(const base::Any& userData) {
    UIFixBaseForm::OnOpen(userData);
    _paymentTab->OnOpen(GetUIFormData());
    SetShown(_paymentTab, true);

    std::vector<ui::PaymentTab::TabData> tabs;
    for (const int fundId : Block<PaidItemServerData>().GetShowingFundIds()) {
        // The size is the index of the tab about to be added, so icons go by position, not by fund
        // id. Tabs beyond the last sprite get no icon.
        const engine::SpritePtr icon = tabs.size() < fundIconSprites.size() ? fundIconSprites[tabs.size()] : nullptr;
        tabs.push_back({.icon = icon,
                        .selectIcon = icon,
                        .name = Tb().TbFund->GetFundInfo(fundId).name,
                        .prefabName = "FundContainer",
                        .customData = std::to_string(fundId),
                        .m_RedDotRefresh = {EFirstType::Main, EFirstType::paid_item},
                        .m_RedDotSingleType = PaidItemServerData::GetRedDotSingleType(fundId)});
    }
    if (!tabs.empty()) _paymentTab->ApplyItems(std::move(tabs));
}

void UIFundForm::Btn_ExitEvent() {
    Close();
}

} // namespace screens
