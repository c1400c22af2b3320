/*
 * Holds the market record and copies its four count lists into one map keyed by list name, so that
 * a count is found without walking the lists. The map is rebuilt whenever Receive reports success,
 * and the red-dot calculation searches the market table for goods that are free and not sold out.
 */
#include "playerdata/shop/MarketServerData.h"

#include "config/content/MarketTables.h"
#include "server/routing/BlockSupport.h"

namespace playerdata {

using namespace server;

void MarketServerData::market(const Json& data) {
    if (Receive(data, _data)) SetPurchaseLimitDic();
}

void MarketServerData::DataUpdated() {
    Snapshot().market = _data;
}

FirstCalculators MarketServerData::AddFirstCalRedDot() {
    return {{EFirstType::PurchaseMarketGoods, {this, &MarketServerData::OnCalMarketFree}}};
}

void MarketServerData::SetPurchaseLimitDic() {
    purchaseLimitDic.clear();
    SetPurchaseLimit("weekly_purchased", _data->weekly_purchased);
    SetPurchaseLimit("daily_purchased", _data->daily_purchased);
    SetPurchaseLimit("goods", _data->goods);
    SetPurchaseLimit("goods_purchased", _data->goods_purchased);
}

void MarketServerData::SetPurchaseLimit(const std::string& keyName, const PairList& purchasedList) {
    // When a goods id repeats within a list, emplace keeps the first count. Old counts give way to
    // new ones because SetPurchaseLimitDic clears the map first.
    for (const auto& [goodsId, count] : purchasedList)
        purchaseLimitDic[keyName].emplace(goodsId, count);
}

int MarketServerData::GetPurchaseLimit(std::string_view keyName, int marketId) const {
    const auto* counts = base::Find(purchaseLimitDic, std::string(keyName));
    return counts ? base::ValueOr(*counts, marketId) : 0;
}

void MarketServerData::OnCalMarketFree() {
    const auto isFree = [](const config::MarketConfig* goods) {
        // A price needs both values: goods with an ItemResource of 5 and an Amount of 0 have none.
        const bool hasPrice = goods->ItemResource > 0 && goods->Amount > 0;
        return !hasPrice && goods->AdvertisementId <= 0 && !DataUtil::IsMarketSoldOut(goods->Id);
    };
    SetRedDot(ERedDotSingleType::StoreMarket, std::ranges::any_of(Tb().TbMarket->DataList(), isFree));
}

} // namespace playerdata
