/*
 * Turns the flat columns of store rows into pairs, quality weights and reward lists, and gathers
 * the rows by tab or type. Each PostInit works on its own row alone, while the table constructors
 * look across all rows.
 */
#include "config/content/MarketTables.h"

#include "config/ConfigUtil.h"
#include "config/table/RowQueries.h"

namespace config {

void MarketConfig::PostInit() {
    Item = {ItemPurchase, ItemAmount};
    Cost = {ItemResource, Amount};
}

TbMarket::TbMarket(ConfigByteBuffer& buffer) : Table(buffer) {
    GroupBy(MarketConfigs, DataList(), &Row::Tab);
}

const RowList<MarketConfig>& TbMarket::GetMarketConfigs(int tab) const {
    return GroupOrEmpty(MarketConfigs, tab);
}

void LottoConfig::PostInit() {
    int quality = 0;
    for (const float weight : ConfigUtil::GetEvenDefault<float>(*this, PropertyName::Quality)) {
        // Counts before the weight is tested, because the position is the quality: weights 0, 0, 5
        // must be stored as quality 3 with 5, not as quality 1.
        ++quality;
        if (weight > 0) m_lottoQualitys[quality] = weight;
    }
}

TbLotto::TbLotto(ConfigByteBuffer& buffer) : Table(buffer) {
    GroupBy(m_lottoConfigs, DataList(), &Row::Type);
}

const RowList<LottoConfig>& TbLotto::GetLottoConfigs(LottoType type) const {
    return GroupOrEmpty(m_lottoConfigs, type);
}

void TbLotto::CheckLottoCost(const LottoConfig& lottoConfig, const CostAction& onlyItemIdAction,
                             const CostAction& itemIdAndJadeAction) const {
    // A missing action is skipped, since calling an empty std::function throws. An AllowJade other
    // than 0 or 1 calls neither action.
    if (lottoConfig.AllowJade == 1 && itemIdAndJadeAction) itemIdAndJadeAction(lottoConfig);
    if (lottoConfig.AllowJade == 0 && onlyItemIdAction) onlyItemIdAction(lottoConfig);
}

void OnSaleConfig::PostInit() {
    ItemList = ConfigUtil::GetRewards(*this);
}

TbOnSale::TbOnSale(ConfigByteBuffer& buffer) : Table(buffer) {
    constexpr int kChapterBundleTab = 1;
    ChapterConfigs = GetConfigsByTimeTab(kChapterBundleTab);
}

RowList<OnSaleConfig> TbOnSale::GetConfigsByTimeTab(int tab) const {
    return AllWith(DataList(), &Row::Tab, tab);
}

int TbOnSale::GetSaleAmount(int itemId) const {
    // Only the first item slot is compared, so an item found just in slots 2 to 4 gives 1.
    const Row* pack = FirstWith(DataList(), &Row::ItemId1, itemId);
    return pack ? pack->Amount1 : 1;
}

} // namespace config
