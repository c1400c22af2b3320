// How often the player has taken each limited pack, and which button a pack shows.
#pragma once

#include "server/records/ShopRecords.h"
#include "server/routing/DataBase.h"
#include "shell/util/Option.h"

namespace config {
struct OnSaleConfig;
} // namespace config

namespace playerdata {

class OnSaleServerData : public server::DataBase<server::Records<server::OnSale>>, public server::IRedDotCalculate {
public:
    // Exactly one is set.
    struct OnSaleVisibleStatus {
        bool BuyVisible = false;
        bool FreeAdVisible = false;
        bool AlreadyGotVisible = false;
        bool FreeVisible = false;
        bool BuyJadeVisible = false;
    };

    void on_sale(const base::Json& data);
    void _on_sale(const base::Json& data);
    void DataUpdated() override;
    server::FirstCalculators AddFirstCalRedDot() override;

    shell::Option<std::shared_ptr<server::OnSale>> GetOnSale(int onSaleId) const;
    int GetPurchaseTimeLimit(int onSaleId) const;
    static OnSaleVisibleStatus GetVisibleStatus(const config::OnSaleConfig& row);
    // Whether one of these packs can be taken without paying.
    static bool GetIsShowRedDotByConfigs(const std::vector<const config::OnSaleConfig*>& rows);
    static bool GetIsCanPurchaseChapter();
    void OnCalOnSaleRedDot();
};

} // namespace playerdata
