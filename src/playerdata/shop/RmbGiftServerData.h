// The gift packs that the player has bought for real money.
#pragma once

#include "server/records/ShopRecords.h"
#include "server/routing/DataBase.h"

namespace playerdata {

class RmbGiftServerData : public server::DataBase<server::Records<server::RmbGift>> {
public:
    void rmb_gift(const base::Json& data);
    void _rmb_gift(const base::Json& data);
    void DataUpdated() override;

    // The gift bought under that store id, or null.
    std::shared_ptr<server::RmbGift> Purchased(int id) const;

private:
    bool m_received = false;
};

} // namespace playerdata
