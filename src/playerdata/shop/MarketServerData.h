// The market's goods and how many of each the player has bought today and this week.
#pragma once

#include "playerdata/shop/ShopTypes.h"
#include "server/records/JsonMerge.h"
#include "server/records/ShopRecords.h"
#include "server/routing/DataBase.h"

#include <map>

namespace playerdata {

class MarketServerData : public server::DataBase<std::shared_ptr<server::Market>>, public server::IRedDotCalculate {
public:
    void market(const base::Json& data);
    void _market(const base::Json& data) { market(data); }
    void DataUpdated() override;
    server::FirstCalculators AddFirstCalRedDot() override;

    // The count of those goods in the record's list of that name.
    int GetPurchaseLimit(std::string_view keyName, int marketId) const;
    template <class V>
    V GetFieldValue(std::string_view fieldName, V defaultValue) const {
        return server::GetFeildValue(_data.get(), fieldName, defaultValue);
    }
    void OnCalMarketFree();

private:
    void SetPurchaseLimitDic();
    void SetPurchaseLimit(const std::string& keyName, const server::PairList& purchasedList);

    std::map<std::string, std::map<int, int>> purchaseLimitDic;
};

} // namespace playerdata
