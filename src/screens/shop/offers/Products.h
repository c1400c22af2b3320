// Buying the store's products from an offer's page.
#pragma once

#include "base/Delegate.h"

namespace config {
struct MonthlyGiftConfig;
struct StoreConfig;
} // namespace config

namespace screens {

// `bought` runs once the goods have arrived. Null buys nothing.
void BuyProduct(const config::StoreConfig* product, const base::Action<>& bought);

// The product of a monthly card or a daily pack. Null, with an error logged, if the store has none.
const config::StoreConfig* ProductOfCard(int giftId);
// What such a card pays each day, as (item id, amount).
std::vector<std::pair<int, int>> DailyAwardsOf(const config::MonthlyGiftConfig& gift);

} // namespace screens
