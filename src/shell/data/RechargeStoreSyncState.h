// What the player's state said about one store product just before they paid for it. Once the payment succeeds it
// tells whether the state shows the purchase yet. The purchase's callbacks hold it.
#pragma once

#include <cstdint>
#include <string>

namespace config {
struct StoreConfig;
}

namespace shell::DataUtil {

class RechargeStoreSyncState {
public:
    explicit RechargeStoreSyncState(int storeId);

    // A product without a row cannot be followed, and counts as arrived.
    bool IsSynced() const;

private:
    bool IsRechargeAwardSynced() const;

    const config::StoreConfig* m_storeConfig;
    bool m_wasPurchased = false;
    bool m_wasFirstRechargeAvailable = false;
    int m_purchaseTimes = 0;
    std::string m_paidItemSnapshot;
    std::int64_t m_rechargeAwardItemAmountBefore = 0;
    std::int64_t m_expectedRechargeAwardAmount = 0;
};

} // namespace shell::DataUtil
