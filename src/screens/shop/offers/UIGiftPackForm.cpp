/*
 * Draws the rows of the daily packs and the page that sells them one by one or as a bundle. The
 * page's RefreshUI builds the data of each row and puts its own OnBuy and OnGetAward in as the
 * row's actions, so a click in a row ends up in the page. The page then sends the order or the
 * request and passes RefreshUI along as the callback, which rebuilds the rows and the bundle's
 * prices.
 */
#include "screens/shop/offers/UIGiftPackForm.h"

#include "config/content/ItemTables.h"
#include "config/content/OfferTables.h"
#include "framework/localization/LocalizationComponent.h"
#include "playerdata/shop/PaidItemServerData.h"
#include "screens/hall/activities/Support.h"
#include "screens/shop/offers/Products.h"
#include "shell/data/StorePriceUtil.h"

namespace screens {
namespace {

using namespace support;
using playerdata::PaidItemServerData;
using shell::StorePriceUtil::FormatPriceByRmb;
using enum PaidItemServerData::MonthlyGiftStatus;

auto StatusOf(const config::MonthlyGiftConfig& pack) {
    return Block<PaidItemServerData>().GetMonthlyGiftStatus(pack.GiftId);
}

// An expired pack may be bought again. HasBuyed and Received both count as owned and close the
// sale.
bool IsForSale(const config::MonthlyGiftConfig& pack) {
    return StatusOf(pack) == NotBuy || StatusOf(pack) == Expired;
}

const config::MonthlyGiftConfig& AllPacks() {
    return base::Deref(Tb().TBMonthlyGift->GetTotalGiftPackConfig());
}

} // namespace

void UIGiftPackForm::Btn_ExitEvent() {
    Close();
}

void UIGiftPackFormItem::ShowByData() {
    const config::MonthlyGiftConfig& pack = *_data.MonthlyGiftConfig;
    SetText(m_TxtM_Name, pack.Describe);
    CreateDefaultItemList(DailyAwardsOf(pack), ItemList, true);
    SetText(TxtPrice, FormatPriceByRmb(pack.Price));
    SetShown(BtnBuy, IsForSale(pack));
    SetShown(BtnFreeAd, IsForSale(pack) && pack.Price == 0);
    // A pack has one status at a time, so this button and the mark below can't both be shown.
    SetShown(BtnGetAward, StatusOf(pack) == HasBuyed);
    SetShown(AlreadyGotGo, StatusOf(pack) == Received);
}

void UIGiftPackFormItem::OnBuy() {
    _data.BuyAction(*_data.MonthlyGiftConfig);
}

void UIGiftPackFormItem::OnGetAward() {
    _data.GetAwardAction(*_data.MonthlyGiftConfig);
}

void UIOneThreeSixForm::RefreshUI() {
    std::vector<UIGiftPackFormItemData> packs;
    int dailyPrice = 0;
    for (const config::MonthlyGiftConfig* pack : Tb().TBMonthlyGift->GetGiftPackConfigs()) {
        packs.push_back({pack, {this, &UIOneThreeSixForm::OnBuy}, {this, &UIOneThreeSixForm::OnGetAward}});
        // This sum covers one day of all the single packs; the bundle's price is not in it.
        dailyPrice += pack->Price;
    }
    ItemList->Show(packs);

    const config::MonthlyGiftConfig& all = AllPacks();
    SetText(TxtCurrentPrice, FormatPriceByRmb(all.Price));
    // Packs priced 2 and 5 with Days at 3 give (2 + 5) * 3 = 21, to be set against the bundle's
    // own price.
    SetText(TxtOrPrice, "Original Price " + FormatPriceByRmb(dailyPrice * all.Days));
    SetText(m_awardTip, framework::JoinWords(all.ImmediateAmount1, Tb().TbItem->Get(all.ImmediateItemId1).Name));
    SetText(m_dayTip, framework::JoinWords(all.Days, "Day(s)"));
    SetShown(BtnBuy, IsForSale(all));
}

void UIOneThreeSixForm::OnBuyAll() {
    OnBuy(AllPacks());
}

void UIOneThreeSixForm::OnBuy(const config::MonthlyGiftConfig& pack) {
    BuyProduct(ProductOfCard(pack.Id), {this, &UIOneThreeSixForm::RefreshUI});
}

void UIOneThreeSixForm::OnGetAward(const config::MonthlyGiftConfig& pack) {
    Api().get_monthly_gift_award(pack.Id, ShowAward({this, &UIOneThreeSixForm::RefreshUI}));
}

} // namespace screens
