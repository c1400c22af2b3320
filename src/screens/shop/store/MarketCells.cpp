/*
 * Draws the goods of the store and starts their purchase. Records reach a cell in two ways:
 * MarketStoreList fills a fixed set of cells through Init, and MarketStoreMono builds the records
 * of a whole tab for a list whose cells take them through BindData. Both end in
 * MarketStoreItemMono::Hold, which keeps the record and passes it to MarketItem or RechargeItem.
 * Those hold on to it as well, for the click on the buy button.
 */
#include "screens/shop/store/MarketCells.h"

#include "config/content/ItemTables.h"
#include "config/content/MarketTables.h"
#include "config/content/StoreTables.h"
#include "config/loading/GameTables.h"
#include "platform/sdk/SDKManager.h"
#include "playerdata/shop/RechargeServerData.h"
#include "shell/constants/BusinessConstants.h"
#include "shell/data/DataUtil.h"
#include "shell/data/StorePriceUtil.h"
#include "shell/registry/CustomGameEntry.h"
#include "shell/util/SceneUtil.h"
#include "shell/util/TableUtil.h"
#include "shell/util/Util.h"
#include "startup/runtime/Logger.h"
#include "ui/Controls.h"
#include "ui/item/Creator.h"

namespace screens {
namespace {

using config::Tb;
using shell::EMarketTabCfg;
using shell::BusinessConstants::MarketQualityBgName;
using shell::Util::FormatInt;
using ui::SetShown;
using ui::SetText;
namespace DataUtil = shell::DataUtil;

// The index into MarketQualityBgName for goods on the Gold tab, whatever the quality of the item
// itself.
constexpr int kCoinsQuality = 5;

} // namespace

void MarketItem::Show(std::shared_ptr<MarketMonoData> goods) {
    // Cleared first, as a null record returns before ShowState can set it.
    _isAd = false;
    marketMonoData = std::move(goods);
    if (!marketMonoData) return;
    if (const config::MarketConfig* row = marketMonoData->Config.Value()) {
        ShowGoods(*row);
        ShowTab(*row);
    }
    ShowState();
}

void MarketItem::ShowGoods(const config::MarketConfig& row) {
    SetText(m_TitleTmp, row.Name);
    SetText(m_CountTmp, "x" + FormatInt(row.ItemAmount));
    // Discount is the fraction taken off: an Amount of 200 at 0.25 costs 150, and the discount
    // label reads 25%.
    SetText(m_CostTmp, FormatInt(base::RoundToInt((1 - row.Discount) * static_cast<float>(row.Amount))));
    // A limit of zero or less means no limit and leaves the text empty. Both labels get the same
    // text, and ShowTab picks the one to show.
    const std::string limit =
        row.LimitPurchase <= 0
            ? ""
            : base::Format("{0} {1}/{2}", shell::Util::GetDescription(shell::EMarketLimitTypeName(row.Class)),
                           marketMonoData->GetPurchaseCount(), row.LimitPurchase);
    SetText(m_LimitCountTmp, limit);
    SetText(m_QualityLimitCountTmp, limit);
    SetShown(m_DiscountGo, row.Discount > 0);
    SetText(m_DiscountTmp, base::Format("{0:0.##}%", row.Discount * 100));
    DataUtil::SetItemIcon(row.ItemPurchase, m_IconImg);
    if (row.ItemResource != 0) DataUtil::SetItemIcon(row.ItemResource, m_CostImg);
}

void MarketItem::ShowTab(const config::MarketConfig& row) {
    const bool coins = EMarketTabCfg(row.Tab) == EMarketTabCfg::Gold;
    // Other tabs keep the background and the limit labels as they are.
    if (!coins && EMarketTabCfg(row.Tab) != EMarketTabCfg::Material) return;
    const config::ItemConfig* item = Tb().TbItem->GetOrDefault(row.ItemPurchase);
    // An item without a row gives -1, which the range check turns away, so the background stays as
    // it was.
    const int quality = coins ? kCoinsQuality : item ? item->ItemQuality : -1;
    if (quality >= 0 && quality < std::ssize(MarketQualityBgName))
        ui::SetSpriteByName(m_BgImg, MarketQualityBgName[quality]);
    SetShown(m_LimitCountTmp, coins);
    SetShown(m_QualityLimitCountTmp, !coins);
}

void MarketItem::ShowState() {
    const config::MarketConfig* row = marketMonoData->Config.Value();
    const bool soldOut = marketMonoData->IsSoldOut(), free = marketMonoData->IsFree();
    // This flag also steers OnClickBuy. Once the goods are sold out or the ad's limit is reached,
    // it is false and a click no longer starts an ad.
    _isAd = !soldOut && row && row->AdvertisementId > 0 &&
            !DataUtil::IsAdLimited(row->AdvertisementId, row->AdvertisementTimes);
    m_BuyBtn->SetInteractable(!soldOut);
    SetShown(m_SoldOutGo, soldOut);
    SetShown(m_SellOutGo, !soldOut);
    SetShown(m_RedDotObj, free && !soldOut);
    SetShown(m_FreeGo, free);
    SetShown(m_NoFreeGo, !free);
    SetShown(m_AdGo, _isAd);
    SetShown(m_NoAdGo, !_isAd);
}

void MarketItem::OnClickBuy() {
    if (!marketMonoData) return;
    // The callback holds its own copy of the goods' Config and not the cell, so the purchase after
    // an ad doesn't depend on what the cell shows by then.
    const auto buy = [goods = marketMonoData->Config] { DataUtil::PurchaseMarketGoodsExt(goods, 1); };
    if (!_isAd) return buy();
    // ShowState sets the flag only when there is a row, so Value() is not null here.
    shell::CustomGameEntry::SDKManager()->SDK()->PlayAd(marketMonoData->Config.Value()->AdvertisementId, buy);
}

void RechargeItem::Show(std::shared_ptr<StoreMonoData> product) {
    storeMonoData = std::move(product);
    const config::StoreConfig* row = Product();
    if (!row) return;
    const config::ItemConfig* item = DataUtil::ItemConfig(row->ItemId1).Value();
    SetShown(m_FirstGo, server::Block<playerdata::RechargeServerData>().FirstRecharge(row->Id));
    SetText(m_TitleTmp, row->Describe);
    SetText(m_CountTmp, "x" + FormatInt(row->ItemAmount1));
    SetText(m_ExtraSendTmp, base::Format("{0} {1}", row->ItemId1FirstExpand, item ? item->Name : ""));
    shell::StorePriceUtil::SetPriceText(m_CostTmp, row->Rmb);
    ui::SetSpriteByPrefix(m_IconImg, row->Icon);
}

void RechargeItem::OnClickBuy() {
    if (Product()) DataUtil::RechargeOrderExt(Product()->Id, Product()->Rmb);
}

void MarketStoreItemMono::Hold(std::shared_ptr<MarketMonoData> goods, std::shared_ptr<StoreMonoData> product) {
    ui::Creator::Release(std::exchange(_marketData, std::move(goods)));
    ui::Creator::Release(std::exchange(_storeData, std::move(product)));
    SetShown(m_MarketItem, _marketData != nullptr);
    SetShown(m_RechargeItem, _storeData != nullptr);
    // The hidden half is given its null too, which makes it drop the record it had.
    m_MarketItem->Show(_marketData);
    m_RechargeItem->Show(_storeData);
}

void MarketStoreItemMono::BindData(int currentIndex, ui::CommonItemDataPtr data) {
    CommonItem::BindData(currentIndex, data);
    if (data) Hold(data->mData.Shared<MarketMonoData>(), data->mData.Shared<StoreMonoData>());
}

template <class Record, class Row>
void MarketStoreList::Fill(const std::vector<const Row*>& rows) {
    // Hiding everything first keeps cells beyond the last row out of sight: two rows in a list of
    // three cells leave the third hidden.
    shell::UtilsExtension::HideAllChildren(GetNode());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // With more rows than cells the surplus is dropped: four rows for three cells fill all
        // three and log a 3.
        if (i == marketStoreItemMonos.size())
            return startup::Logger::Error(base::Format("marketStoreItemMonos.Length: {0}", i));
        SetShown(marketStoreItemMonos[i], true);
        marketStoreItemMonos[i]->Init(ui::Creator::Create<Record>(rows[i]->Id));
    }
}

void MarketStoreList::Init(const std::vector<const config::MarketConfig*>& goods) {
    Fill<MarketMonoData>(goods);
}

void MarketStoreList::Init(const std::vector<const config::StoreConfig*>& products) {
    Fill<StoreMonoData>(products);
}

void MarketStoreMono::ShowByData() {
    const std::string title =
        shell::Util::GetDescription(shell::Util::ConvertToEnumValue<shell::EMarketTabName>(_data));
    if (title.empty()) startup::Logger::Error(base::Format("不存在的枚举值标题名字{0}", static_cast<int>(_data)));
    SetText(m_TitleTmp, title);

    std::vector<base::Any> records;
    if (_data == EMarketTabCfg::Recharge) {
        for (const auto* row : shell::TableUtil::GetStoreConfigsByType(*Tb().TbStore, shell::EStoreTypeCfg::Recharge))
            records.emplace_back(ui::Creator::Create<StoreMonoData>(row->Id));
    } else {
        for (const auto* row : shell::TableUtil::GetMarketConfigByTab(*Tb().TbMarket, _data))
            records.emplace_back(ui::Creator::Create<MarketMonoData>(row->Id));
    }
    // An empty tab is only logged; the list is still shown, with no records.
    if (records.empty())
        startup::Logger::Error(_data == EMarketTabCfg::Recharge ? "StoreConfig is null" : "MarketConfig is null");
    m_CommonItemList->Show(records);
}

} // namespace screens
