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

    const config::StoreConfig* _storeConfig;
    bool _wasPurchased = false;
    bool _wasFirstRechargeAvailable = false;
    int _purchaseTimes = 0;
    std::string _paidItemSnapshot;
    std::int64_t _rechargeAwardItemAmountBefore = 0;
    std::int64_t _expectedRechargeAwardAmount = 0;
};

} // namespace shell::DataUtil
