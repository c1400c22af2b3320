// The black market's goods and which of them the player has bought.
#pragma once

#include "playerdata/shop/ShopTypes.h"
#include "server/records/ShopRecords.h"
#include "server/routing/DataBase.h"

namespace playerdata {

class BlackMarketServerData : public server::DataBase<std::shared_ptr<server::BlackMarket>> {
public:
    void black_market(const base::Json& data);
    void _black_market(const base::Json& data);

    bool GoodsPurchased(int blackMarketId) const {
        return _data && server::Contains(_data->goods_purchased, blackMarketId);
    }
};

} // namespace playerdata
