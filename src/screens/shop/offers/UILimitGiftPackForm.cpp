/*
 * Runs the page of limited packs for one tab: daily, weekly or monthly. SetCustomData picks the
 * tab and RefreshUI reads it, so the tab must be set before the page is drawn for the right offers
 * to appear. Each offer is a snapshot of its row, its button flags and its purchase count, with
 * two actions that lead back to the page. One action places a store order, the other asks the
 * server directly, after an ad if the offer calls for one, and both pass RefreshUI on to rebuild
 * the snapshots.
 */
#include "screens/shop/offers/UILimitGiftPackForm.h"

#include "base/Text.h"
#include "config/content/MarketTables.h"
#include "config/content/StoreTables.h"
#include "framework/localization/LocalizationComponent.h"
#include "screens/hall/activities/Support.h"
#include "screens/shop/offers/Products.h"
#include "shell/data/StorePriceUtil.h"
#include "shell/util/Util.h"
#include "startup/runtime/Logger.h"

namespace screens {

using namespace support;
using playerdata::OnSaleServerData;

// The row is read at once for the flags, so it must not be null.
UIGiftPackFormItemOnSaleData::UIGiftPackFormItemOnSaleData(const config::OnSaleConfig* row, Action rechargeOrder,
                                                           Action purchaseOnSale)
    : OnSaleVisibleStatus(OnSaleServerData::GetVisibleStatus(*row)), OnSaleConfig(row),
      RechargeOrderAction(std::move(rechargeOrder)), PurchaseOnSaleAction(std::move(purchaseOnSale)) {
    const auto record = Block<OnSaleServerData>().GetOnSale(row->Id);
    // A pack bought once with a limit of 3 gives "1/3", and one without a record gives "0/3". With
    // a record and a limit of 0 the text stays empty.
    if (record.IsNone() || row->PurchaseTimesLimit > 0)
        limitStr = framework::JoinWords(
            Format("{0}/{1}", record.IsSome() ? record.Value()->purchase_times : 0, row->PurchaseTimesLimit),
            "Time(s)");
}

void UIGiftPackFormItemOnSale::ShowByData() {
    const config::OnSaleConfig& row = *_data.OnSaleConfig;
    SetText(m_TxtM_Name, row.Describe);
    CreateDefaultItemList(PositivePairs(row.ItemList), ItemList, true);
    // The store's price text is needed only where the real-money button is shown.
    if (_data.BuyVisible) shell::StorePriceUtil::SetPriceText(TxtPrice, row.OnSale);
    SetText(TxtJadePrice, row.OnSale);
    SetText(TxtLimitCount, _data.limitStr);
    SetStatus();
}

void UIGiftPackFormItemOnSale::SetStatus() {
    SetShown(BtnBuy, _data.BuyVisible);
    SetShown(BtnFreeAd, _data.FreeAdVisible);
    SetShown(BtnFree, _data.FreeVisible);
    SetShown(BtnBuyJade, _data.BuyJadeVisible);
    SetShown(AlreadyGotGo, _data.AlreadyGotVisible);
}

void UIGiftPackFormItemOnSale::OnRechargeOrderTest() {
    _data.RechargeOrderAction(_data);
}

void UIGiftPackFormItemOnSale::OnPurchaseOnSale() {
    _data.PurchaseOnSaleAction(_data);
}

void UILimitGiftPackForm::SetCustomData(const ui::UIFormDataPtr& data) {
    // Missing data, or data that is not a string, becomes an empty text here. If no number comes
    // out, the page keeps the tab it had, which is Daily at first.
    const std::optional<int> tab = base::ParseInt(data ? data->UserData.TryAs<std::string>().value_or("") : "");
    if (tab) _selectTab = static_cast<OnSaleTab>(*tab);
    ScrollToTop(ItemList);
}

void UILimitGiftPackForm::RefreshUI() {
    std::vector<UIGiftPackFormItemOnSaleData> offers;
    for (const config::OnSaleConfig* row : Tb().TbOnSale->GetConfigsByTimeTab(static_cast<int>(_selectTab)))
        offers.push_back(
            {row, {this, &UILimitGiftPackForm::OnRechargeOrder}, {this, &UILimitGiftPackForm::OnPurchaseOnSale}});
    ItemList->Show(offers, {}, -1, false);
    SetBanner();
    SetLeftTime();
    // The countdown was drawn once just above, so the label does not depend on when the ticker
    // first calls. OnDisable stops the ticker.
    timerId.Start({this, &UILimitGiftPackForm::SetLeftTime});
}

void UILimitGiftPackForm::SetBanner() {
    ui::SetSpriteByPrefix(ImageBanner, Format("Banner_{0}", static_cast<int>(_selectTab)));
    ui::SetSpriteByPrefix(ImageTitle, Format("Banner_zi_{0}", static_cast<int>(_selectTab)));
}

void UILimitGiftPackForm::SetLeftTime() {
    namespace Util = shell::Util;
    // Any tab other than Monthly and Weekly counts down to the end of today.
    const shell::DateTime end = _selectTab == OnSaleTab::Monthly  ? Util::GetMonthEndTime()
                                : _selectTab == OnSaleTab::Weekly ? Util::GetWeekEndTime()
                                                                  : Util::GetTodayEndTime();
    SetText(TxtTime, Util::GetCountdownTime(end, true));
}

void UILimitGiftPackForm::OnRechargeOrder(const UIGiftPackFormItemOnSaleData& offer) {
    const config::StoreConfig* product = Tb().TbStore->GetStoreConfigBySaleId(offer.OnSaleConfig->Id);
    // Without a store product there is nothing to order, so the click ends in the log.
    if (!product) return startup::Logger::Error("找不到对应的storeId");
    BuyProduct(product, {this, &UILimitGiftPackForm::RefreshUI});
}

void UILimitGiftPackForm::OnPurchaseOnSale(const UIGiftPackFormItemOnSaleData& offer) {
    // The id and the ad flag are copied, because this may run after an ad, when the offer behind
    // the reference may have been replaced by a refresh.
    const auto take = [id = offer.OnSaleConfig->Id, byAd = offer.FreeAdVisible,
                       taken = ShowAward({this, &UILimitGiftPackForm::RefreshUI})] {
        Api().purchase_on_sale(id, 1, byAd, taken);
    };
    // With an ad the request is handed over as the ad's callback; otherwise it is sent right here.
    offer.FreeAdVisible ? PlayAd(offer.OnSaleConfig->AdvertisementId, take) : take();
}

} // namespace screens
