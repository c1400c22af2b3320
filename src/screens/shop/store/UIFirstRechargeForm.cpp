/*
 * Runs the first recharge window: tiers to pick from, the awards of each day in the chosen tier,
 * and a button to buy or collect. RefreshUI rebuilds the tiers from the tables and the player's
 * data, onSelect keeps the chosen one, and RefreshContentList shows its days and buttons. Resuming
 * the form, buying and collecting an award all lead back to RefreshUI, so the state is read again
 * instead of being patched.
 */
#include "screens/shop/store/UIFirstRechargeForm.h"

#include "config/content/OfferTables.h"
#include "config/content/StoreTables.h"
#include "config/loading/GameTables.h"
#include "playerdata/shop/PaidItemServerData.h"
#include "server/commands/WebApi.h"
#include "shell/data/DataUtil.h"
#include "shell/data/StorePriceUtil.h"
#include "startup/runtime/Logger.h"
#include "ui/Controls.h"
#include "ui/item/Creator.h"

namespace screens {
namespace {

using config::Tb;

const playerdata::PaidItemServerData& Paid() {
    return server::Block<playerdata::PaidItemServerData>();
}

} // namespace

UIFirstRechargePriceItemData UIFirstRechargePriceItemData::Create(int firstRechargeId) {
    UIFirstRechargePriceItemData tier{firstRechargeId,
                                      base::Deref(Tb().TBFirstRecharge->GetByFirstRechargeId(firstRechargeId)),
                                      Tb().TbStore->GetStoreConfigByFirstRechargeId(firstRechargeId)};
    tier.Price = tier.StoreConfig ? tier.StoreConfig->Rmb : 0;
    tier.IsPurchased = Paid().GetIsPurchased_FirstRecharge(firstRechargeId);
    tier.IsHasNextDayAward = tier.IsPurchased && !Paid().GetRemainingAwardList_FirstRecharge(firstRechargeId).empty();
    tier.IsShowRedDot = tier.GetReadyToGetAwardConfig() != nullptr;
    tier.CurrentDay = Paid().GetCurrentDay_FirstRecharge(firstRechargeId);
    return tier;
}

std::string UIFirstRechargePriceItemData::PriceStr() const {
    return shell::StorePriceUtil::FormatPriceByRmb(Price) + " Pack";
}

const config::FirstRechargeConfig* UIFirstRechargePriceItemData::GetReadyToGetAwardConfig() const {
    // Several awards can be due at once. Only the first is offered, and a later refresh brings up
    // the next.
    const auto due = Paid().GetCanGetAwardList_FirstRecharge(FirstRechargeId);
    return due.empty() ? nullptr : due.front();
}

bool UIFirstRechargeItemData::GetIsGetAward() const {
    return FirstRechargeConfig && Paid().GetIsGetAward_FirstRecharge(FirstRechargeConfig->Id);
}

// On day 2 with the first award collected, day 1 is inactive, day 2 is active and day 3 is not
// active yet.
bool UIFirstRechargeItemData::GetIsActive() const {
    return FirstRechargeConfig && !GetIsGetAward() && CurrentDay >= FirstRechargeConfig->Day;
}

void UIFirstRechargePriceItem::ShowByData() {
    ui::SetText(TxtPrice, _data.PriceStr());
    ui::SetShown(RedDotGo, _data.IsShowRedDot);
}

void UIFirstRechargePriceItem::Select(bool selected) {
    CommonItem::Select(selected);
    BgImage->sprite = selected ? SelectSprite : CommonSprite;
    shell::DataUtil::SetNewFontMaterial(TxtPrice, selected ? m_SelectTextMat : m_CommmonTextMat);
}

void UIFirstRechargeItem::ShowByData() {
    // The row is used unchecked, so a day must come with one.
    const config::FirstRechargeConfig& day = *_data.FirstRechargeConfig;
    ui::SetShown(m_ActiveGo, _data.GetIsActive());
    ui::SetText(TxtTitle, base::Format("Day {0}", day.Day));
    std::vector<ui::ItemMonoData::Parameter> awards;
    // A day has two award slots; one with an id or an amount of 0 is left out.
    for (const auto& [itemId, amount] : {std::pair(day.ItemId1, day.Amount1), std::pair(day.ItemId2, day.Amount2)})
        if (itemId > 0 && amount > 0)
            awards.emplace_back(itemId, amount, ui::ItemOptions{.Data = _data, .IsAwardDone = _data.GetIsGetAward()});
    ui::Creator::CreateItemList(awards, AwardItemList);
}

void UIFirstRechargeForm::OnResume() {
    UIFixBaseForm::OnResume();
    RefreshUI();
}

void UIFirstRechargeForm::RefreshUI() {
    _priceDataList.clear();
    for (const int id : Tb().TBFirstRecharge->FirstRechargeIdList) {
        _priceDataList.push_back(UIFirstRechargePriceItemData::Create(id));
        // The test is on the first tier, so later tiers stay off the list until that one is
        // bought, and then all of them appear.
        if (!_priceDataList.front().IsPurchased) break;
    }
    // Keeps the player's choice across a refresh as long as the list still reaches that far. With
    // one tier an index of 2 falls back to 0; an empty list gives -1.
    _selectPriceIndex = std::min(std::max(_selectPriceIndex, 0), static_cast<int>(_priceDataList.size()) - 1);
    PriceItemList->Show(_priceDataList, {this, &UIFirstRechargeForm::onSelect}, _selectPriceIndex);
    ui::SetShown(PriceItemList, _priceDataList.size() > 1);
}

void UIFirstRechargeForm::onSelect(int index) {
    _selectPriceIndex = index;
    // A copy, because RefreshUI clears the list while the buy button still needs the chosen tier.
    _selectedPriceItemData = _priceDataList.at(index);
    RefreshContentList(_selectedPriceItemData);
}

void UIFirstRechargeForm::RefreshContentList(const UIFirstRechargePriceItemData& tier) {
    std::vector<UIFirstRechargeItemData> days;
    for (const config::FirstRechargeConfig* day : tier.FirstRechargeConfigs)
        days.push_back({day, tier.CurrentDay});
    ContentItemList->Show(days);
    shell::StorePriceUtil::SetPriceText(m_TxtM_Price, tier.Price);
    // A tier past the last sprite keeps the title image already there.
    if (_selectPriceIndex < std::ssize(TitleSprites)) m_Img_Title->sprite = TitleSprites[_selectPriceIndex];

    _canGetAwardFirstRecharge = tier.GetReadyToGetAwardConfig();
    // At most one of these three is on show. An award that is due comes first, then buying if the
    // tier isn't bought, then the tip if it is bought and awards remain. A tier with everything
    // collected shows none.
    ui::SetShown(m_Btn_GetAward, _canGetAwardFirstRecharge != nullptr);
    ui::SetShown(m_Btn_Buy, !_canGetAwardFirstRecharge && !tier.IsPurchased);
    ui::SetShown(m_TxtM_Tip, !_canGetAwardFirstRecharge && tier.IsHasNextDayAward);
}

void UIFirstRechargeForm::Btn_BuyEvent() {
    const config::StoreConfig* product = _selectedPriceItemData.StoreConfig;
    if (!product)
        return startup::Logger::Error<UIFirstRechargeForm>(
            "Btn_BuyEvent selected price item data or store config is null");
    shell::DataUtil::RechargeOrderExt(product->Id, product->Rmb, {Showing(), this, &UIFirstRechargeForm::RefreshUI});
}

void UIFirstRechargeForm::Btn_GetAwardEvent() {
    if (!_canGetAwardFirstRecharge) return;
    // The reply takes this action by value and doesn't capture the form itself. It runs before the
    // award window is opened.
    const base::Action<> refresh{Showing(), this, &UIFirstRechargeForm::RefreshUI};
    server::Api().first_recharge_award(_canGetAwardFirstRecharge->Id, [refresh](const base::Json& awards) {
        refresh();
        shell::DataUtil::OpenUIAward(awards);
    });
}

void UIFirstRechargeForm::Btn_CloseEvent() {
    Close();
}

} // namespace screens
