/*
 * Keeps the purchase records of limited packs, merging partial updates by on_sale_id, and
 * publishes them to the snapshot. The static queries start from table rows and ask DataUtil
 * whether a pack or its advertisement is used up. The red dots for the daily, weekly and monthly
 * tabs build on the same visible status, so a dot and its pack's button follow one rule.
 */
#include "playerdata/shop/OnSaleServerData.h"

#include "config/content/MarketTables.h"
#include "server/routing/BlockSupport.h"
#include "shell/constants/BusinessConstants.h"

namespace playerdata {

using namespace server;

void OnSaleServerData::on_sale(const Json& data) {
    Receive(data, _data);
}

void OnSaleServerData::_on_sale(const Json& data) {
    if (!IsMissing(data)) UpsertBy(_data, &OnSale::on_sale_id, FromJson<std::shared_ptr<OnSale>>(data));
}

void OnSaleServerData::DataUpdated() {
    Snapshot().on_sale = _data;
}

FirstCalculators OnSaleServerData::AddFirstCalRedDot() {
    return {{EFirstType::on_sale, {this, &OnSaleServerData::OnCalOnSaleRedDot}}};
}

shell::Option<std::shared_ptr<OnSale>> OnSaleServerData::GetOnSale(int onSaleId) const {
    return shell::SomeIfFound(FindBy(_data, &OnSale::on_sale_id, onSaleId));
}

int OnSaleServerData::GetPurchaseTimeLimit(int onSaleId) const {
    const auto* row = Tb().TbOnSale->GetOrDefault(onSaleId);
    // Without a purchase record the result is 0, even when the table has a row for the pack.
    return row && GetOnSale(onSaleId).IsSome() ? row->PurchaseTimesLimit : 0;
}

OnSaleServerData::OnSaleVisibleStatus OnSaleServerData::GetVisibleStatus(const config::OnSaleConfig& row) {
    const bool hasAd = row.AdvertisementId > 0;
    // The order of the tests decides the button. A pack at its limit is taken whatever else it
    // offers, and an advertisement still available comes before a purchase. With OnSale not 0, a
    // pack whose advertisement is used up falls through to the buy buttons; with OnSale 0 it shows
    // as already taken.
    if (DataUtil::IsOnSaleLimited(row.Id)) return {.AlreadyGotVisible = true};
    if (hasAd && !DataUtil::IsAdLimited(row.AdvertisementId, row.PurchaseTimesLimit)) return {.FreeAdVisible = true};
    if (row.OnSale == 0) return {.AlreadyGotVisible = hasAd, .FreeVisible = !hasAd};
    const bool costsJade = row.Resource == "jade";
    return {.BuyVisible = !costsJade, .BuyJadeVisible = costsJade};
}

bool OnSaleServerData::GetIsShowRedDotByConfigs(const std::vector<const config::OnSaleConfig*>& rows) {
    return std::ranges::any_of(rows, [](const auto* row) {
        const OnSaleVisibleStatus status = GetVisibleStatus(*row);
        return status.FreeAdVisible || status.FreeVisible;
    });
}

bool OnSaleServerData::GetIsCanPurchaseChapter() {
    // With no chapter packs configured this gives false, since all_of holds for an empty list.
    return !std::ranges::all_of(Tb().TbOnSale->ChapterConfigs, DataUtil::IsOnSaleLimited, &config::OnSaleConfig::Id);
}

void OnSaleServerData::OnCalOnSaleRedDot() {
    using shell::BusinessConstants::OnSaleTab;
    const auto hasFreePack = [](OnSaleTab tab) {
        return GetIsShowRedDotByConfigs(Tb().TbOnSale->GetConfigsByTimeTab(static_cast<int>(tab)));
    };
    SetRedDot(ERedDotSingleType::OnSaleDaily, hasFreePack(OnSaleTab::Daily));
    SetRedDot(ERedDotSingleType::OnSaleWeekly, hasFreePack(OnSaleTab::Weekly));
    SetRedDot(ERedDotSingleType::OnSaleMonthly, hasFreePack(OnSaleTab::Monthly));
}

} // namespace playerdata
