// Everything sold for real money, and what each price is in other currencies.
#pragma once

#include "config/table/RowIndexes.h"
#include "config/table/Table.h"

#include <tuple>

namespace config {

struct StoreConfig : ConfigRowBase {
    // Both OnSaleId and FirstRechargeId use 0 for "none"; any other value should occur once in its
    // column, since each id leads to one row.
    VORLEK_COLUMNS(StoreConfig, (int, Id), (std::string, Type), (int, Rmb), (std::string, DisplayType),
                   (int, DisplayValue), (int, LimitTime), (int, ItemId1FirstExpand), (int, ItemId1), (int, ItemAmount1),
                   (int, ItemId2), (int, ItemAmount2), (int, ItemId3), (int, ItemAmount3), (std::string, Icon),
                   (std::string, Describe), (std::string, LinkId), (std::string, Rate), (int, FundId),
                   (std::string, Presents), (int, PaidType), (int, OnSaleId), (int, FirstRechargeId));
};

class TbStore : public Table<StoreConfig> {
public:
    explicit TbStore(ConfigByteBuffer& buffer);

    const StoreConfig* GetStoreConfigBySaleId(int onSaleId) const;
    // An unknown type gives an empty list, so the result can be walked without a test.
    const RowList<StoreConfig>& GetStoreConfigsByType(std::string_view typeStr) const;
    RowList<StoreConfig> GetStoreConfigsByFundId(std::string_view typeStr, int fundId) const;
    const StoreConfig* GetStoreConfigByFirstRechargeId(int firstRechargeId) const;
    // Null when no product has this combination.
    const StoreConfig* GetStoreConfigByTypeAndDisplayTypeAndDisplayValue(std::string_view type,
                                                                         std::string_view displayType,
                                                                         int displayValue) const;

private:
    std::map<int, const StoreConfig*> m_storeConfigBySaleId;
    std::map<int, const StoreConfig*> m_storeConfigByFirstRechargeId;
    // The keys are views into the Type text of the rows, not copies. The rows must therefore keep
    // their strings unchanged and in place while the index is in use.
    RowGroups<std::string_view, StoreConfig> m_storeConfigsByType;
    // Ordered by type, display type and value; the two text parts are views into the rows as well.
    std::map<std::tuple<std::string_view, std::string_view, int>, const StoreConfig*> m_byDisplayRule;
};

struct StoreTransConfig : ConfigRowBase {
    // RMB is a whole number, while the other currencies are floats.
    VORLEK_COLUMNS(StoreTransConfig, (int, Id), (int, RmbId), (std::string, GpId), (std::string, IosId),
                   (std::string, Describe), (std::string, DescribeEng), (int, RMB), (float, USD), (float, GBP),
                   (float, CAD), (float, AUD), (float, NZD));
};

// The second template argument makes RmbId the key in place of Id, so the inherited lookups expect
// an RmbId.
class TbStoreTrans : public Table<StoreTransConfig, &StoreTransConfig::RmbId> {
public:
    using Table::Table;

    // Null when no row has this RmbId, so test the result before reading a price.
    const StoreTransConfig* GetStoreTransByRmbId(int rmbId) const { return GetOrDefault(rmbId); }
};

struct ShopConfig : ConfigRowBase {
    VORLEK_COLUMNS(ShopConfig, (int, Id), (int, ShopId), (std::string, Text), (int, ShopLevel), (int, UpgradeCost),
                   (int, ChessSlot), (int, ItemSlot), (int, ChessRareLevel1Weight), (int, ChessRareLevel2Weight),
                   (int, ChessRareLevel3Weight), (int, ChessStarLevel1Weight), (int, ChessStarLevel2Weight),
                   (int, ChessStarLevel3Weight));
};

// Keyed by ShopLevel: pass a level to the inherited lookups, not an Id or a ShopId. ShopId takes
// no part in the key.
class TbShop : public Table<ShopConfig, &ShopConfig::ShopLevel> {
public:
    using Table::Table;
};

} // namespace config
