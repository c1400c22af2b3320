/*
 * Keeps the recharge record from the payloads, passes it on through Snapshot, and answers from it
 * whether a store id still has its first-purchase bonus.
 */
#include "playerdata/shop/RechargeServerData.h"

#include "server/routing/BlockSupport.h"

namespace playerdata {

using namespace server;

void RechargeServerData::recharge(const Json& data) {
    Receive(data, _data);
}

void RechargeServerData::DataUpdated() {
    Snapshot().recharge = _data;
}

bool RechargeServerData::FirstRecharge(int storeId) const {
    // Without a record or its list the answer is no, so missing data promises no bonus.
    if (_data && _data->first_jade_id_done) return !Contains(*_data->first_jade_id_done, storeId);
    Logger::Warning("data is null !!");
    return false;
}

} // namespace playerdata
