/*
 * Finds the store row behind an offer and starts the order for it, so that offer pages need not
 * handle either themselves.
 */
#include "screens/shop/offers/Products.h"

#include "config/ConfigUtil.h"
#include "config/content/OfferTables.h"
#include "config/content/StoreTables.h"
#include "screens/hall/activities/Support.h"
#include "startup/runtime/Logger.h"

namespace screens {

void BuyProduct(const config::StoreConfig* product, const base::Action<>& bought) {
    // The action is captured by value, since the caller's reference may be gone by the time the
    // order completes.
    if (product) shell::DataUtil::RechargeOrderExt(product->Id, product->Rmb, [bought] { bought(); });
}

const config::StoreConfig* ProductOfCard(int giftId) {
    const auto products =
        config::Tb().TbStore->GetStoreConfigsByFundId(base::EnumDescription(shell::EStoreTypeCfg::MonthlyGift), giftId);
    // If several products share the gift id, the first one is sold.
    if (!products.empty()) return products.front();
    startup::Logger::Error("OnBuy storeConfigs is null");
    return nullptr;
}

ui::ItemPairs DailyAwardsOf(const config::MonthlyGiftConfig& gift) {
    return support::PositivePairs(config::ConfigUtil::Get<int, int>(gift, "DailyItemId", "DailyAmount"));
}

} // namespace screens
