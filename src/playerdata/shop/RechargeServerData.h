// What the player has paid in all, and which first-purchase bonuses are used up.
#pragma once

#include "server/records/ShopRecords.h"
#include "server/routing/DataBase.h"

namespace playerdata {

class RechargeServerData : public server::DataBase<std::shared_ptr<server::Recharge>> {
public:
    void recharge(const base::Json& data);
    void _recharge(const base::Json& data) { recharge(data); }
    void DataUpdated() override;

    // Whether that product still grants its first-purchase bonus.
    bool FirstRecharge(int storeId) const;
};

} // namespace playerdata
