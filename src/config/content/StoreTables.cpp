/*
 * Indexes the store rows by type, sale id, first-recharge id and display rule while the table is
 * constructed; the lookups afterwards only read. Where two rows claim the same single-row key, the
 * first in table order keeps it and loading goes on. The fund lookup has no index and filters the
 * list of a type instead.
 */
#include "config/content/StoreTables.h"

#include "base/Format.h"
#include "base/Log.h"
#include "config/table/RowQueries.h"

namespace config {

TbStore::TbStore(ConfigByteBuffer& buffer) : Table(buffer) {
    GroupBy(m_storeConfigsByType, DataList(), &Row::Type);
    for (const Row* row : DataList()) {
        // An OnSaleId of 0 means that the product has none, so such rows stay out of the index and
        // cannot collide. The insert happens inside the condition.
        if (row->OnSaleId != 0 && !m_storeConfigBySaleId.try_emplace(row->OnSaleId, row).second)
            base::LogLine(base::LogLevel::Error,
                          base::Format("TbStore.StoreConfigBySaleId 存在重复的OnSaleId: {0}", row->OnSaleId));
        if (row->FirstRechargeId != 0 && !m_storeConfigByFirstRechargeId.try_emplace(row->FirstRechargeId, row).second)
            base::LogLine(base::LogLevel::Error,
                          base::Format("TbStore.StoreConfigByFirstRechargeId 存在重复的FirstRechargeId: {0}",
                                       row->FirstRechargeId));
        // Products without a type get no display rule, though they may still be found by the two
        // ids above.
        if (row->Type.empty()) continue;
        // Most products have no display rule, so a repeated 0 is not worth a report.
        if (!m_byDisplayRule.try_emplace({row->Type, row->DisplayType, row->DisplayValue}, row).second &&
            row->DisplayValue != 0)
            base::LogLine(
                base::LogLevel::Error,
                base::Format("TbStore.Type_DisplayType_DisplayValueDic 存在重复的DisplayType: {0} DisplayValue: {1}",
                             row->DisplayType, row->DisplayValue));
    }
}

const StoreConfig* TbStore::GetStoreConfigBySaleId(int onSaleId) const {
    return base::ValueOr(m_storeConfigBySaleId, onSaleId);
}

const RowList<StoreConfig>& TbStore::GetStoreConfigsByType(std::string_view typeStr) const {
    return GroupOrEmpty(m_storeConfigsByType, typeStr);
}

// Returns a new list, unlike GetStoreConfigsByType, which refers to the stored group.
RowList<StoreConfig> TbStore::GetStoreConfigsByFundId(std::string_view typeStr, int fundId) const {
    return AllWith(GetStoreConfigsByType(typeStr), &Row::FundId, fundId);
}

const StoreConfig* TbStore::GetStoreConfigByFirstRechargeId(int firstRechargeId) const {
    return base::ValueOr(m_storeConfigByFirstRechargeId, firstRechargeId);
}

const StoreConfig* TbStore::GetStoreConfigByTypeAndDisplayTypeAndDisplayValue(std::string_view type,
                                                                              std::string_view displayType,
                                                                              int displayValue) const {
    // All three parts must match exactly. For products that share a type, a display type and the
    // value 0, this gives the first one.
    return base::ValueOr(m_byDisplayRule, {type, displayType, displayValue});
}

} // namespace config
