/*
 * Builds the store as one flat list of typed rows and hands cells to a loop view on request.
 * GetAllData writes _dataList and, beside it, the index at which each section starts; OnGetItem
 * later turns a row into the cell for its type. Opening and refocusing go through ShowView, which
 * may scroll to a section, while purchase events only rebuild the rows and keep the scroll
 * position.
 */
#include "screens/shop/store/UIStoreForm.h"

#include "config/content/MarketTables.h"
#include "config/content/StoreTables.h"
#include "config/loading/GameTables.h"
#include "platform/analytics/StatisticsManager.h"
#include "platform/analytics/StatisticsRecords.h"
#include "playerdata/shop/OnSaleServerData.h"
#include "screens/hall/UITopBarForm.h"
#include "screens/shop/store/ChapterBundles.h"
#include "screens/shop/store/LottoMonoItem.h"
#include "screens/shop/store/MarketCells.h"
#include "server/reddot/EventTypes.h"
#include "shell/registry/CustomGameEntry.h"
#include "shell/util/SceneUtil.h"
#include "shell/util/TableUtil.h"
#include "shell/util/Util.h"
#include "startup/runtime/Logger.h"
#include "ui/Controls.h"
#include "ui/item/Creator.h"
#include "ui/list/CustomLoopViews.h"
#include "ui/list/IndexByRowInGrid.h"

namespace screens {
namespace {

using config::Tb;
using shell::EMarketTabName;
using shell::Util::GetDescription;
using Kind = EStoreItemDataType;

// The list's templates, in the layout's order.
enum Cell { kBundleCell, kTitleCell, kGoodsCell, kChestCell };
// Market goods and recharge products share this width, as they share kGoodsCell.
constexpr int kGoodsInARow = 3;

} // namespace

void UIStoreForm::OnOpen(const base::Any& userData) {
    UIFixBaseForm::OnOpen(userData);
    shell::Util::AdapterScreen(m_Rect_Content);
    // A preload stops here, so it neither builds the list nor counts as a visit to the shop.
    if (IsPreloadOpen()) return;
    ShowView(userData);
    shell::CustomGameEntry::Get<platform::StatisticsManager>()->Track(platform::ShopData{1});
}

// Jumps to the requested section as OnOpen does, but tracks no further visit.
void UIStoreForm::OnRefocus(const base::Any& userData) {
    UIFixBaseForm::OnRefocus(userData);
    ShowView(userData);
}

void UIStoreForm::OnRegisterEvent() {
    using enum server::EFirstType;
    for (const server::EFirstType event : {PurchaseMarketGoods, Recharge, SuperLotto, on_sale})
        Listen(event, {this, &UIStoreForm::OnRefreshStoreUI});
}

void UIStoreForm::ShowView(const base::Any& userData) {
    const ui::UIFormDataPtr envelope = userData.Shared<ui::UIFormData>();
    // A missing envelope or user data of another type becomes None. GetAllData never records a row
    // for None, so the list then isn't scrolled.
    _skipType =
        envelope ? envelope->UserData.TryAs<EStoreSkipType>().value_or(EStoreSkipType::None) : EStoreSkipType::None;
    ShowStoreChunk();
    UITopBarForm::SetSelectedInBottom(ui::EUIFormId::UIStoreForm);
}

void UIStoreForm::ShowStoreChunk() {
    GetAllData();
    m_CListS_store->ApplyData(static_cast<int>(_dataList.size()), {this, &UIStoreForm::OnGetItem});
    // Scrolling follows ApplyData, which gives the view its rows. The contains test matters, since
    // operator[] alone would insert index 0 for an unknown section and scroll to the top.
    if (_scrollToIndex.contains(_skipType)) m_CListS_store->ScrollTo(_scrollToIndex[_skipType]);
}

// Not by way of ApplyData, which would throw the player back to the top.
void UIStoreForm::OnRefreshStoreUI() {
    // GetAllData adds the chest and recharge titles whatever else is on offer, so an empty list
    // means that the store hasn't been shown yet and has nothing to refresh.
    if (_dataList.empty()) return;
    GetAllData();
    m_CListS_store->SetCountInPlace(static_cast<int>(_dataList.size()));
}

void UIStoreForm::Append(Kind type, base::Any data) {
    // The size is read before the push, so the row at position 0 gets Index 1.
    _dataList.push_back({type, std::move(data), static_cast<int>(_dataList.size()) + 1});
}

// Only the first and last index of each group are used, so a group has to be an unbroken run.
// Seven rows in groups 0-2, 3-5 and 6 become wraps 1, 2 and 3, the last holding one row. The + 1
// makes the end exclusive.
template <class Wrap, class Row>
void UIStoreForm::AppendInThrees(Kind type, const std::vector<const Row*>& rows) {
    int number = 0;
    for (const std::vector<int>& group :
         ui::IndexByRowInGrid::GetIndexByRowInGrid(static_cast<int>(rows.size()), kGoodsInARow))
        Append(type, Wrap{++number, {rows.begin() + group.front(), rows.begin() + group.back() + 1}});
}

void UIStoreForm::SetScrollIndexDic(EStoreSkipType section) {
    // emplace keeps the first index if a section is marked twice.
    _scrollToIndex.emplace(section, _dataList.size());
}

void UIStoreForm::GetAllData() {
    // Both are cleared together, because the recorded indices point into _dataList.
    _scrollToIndex.clear();
    _dataList.clear();

    // Marked even when the bundles are absent: Chapter and Lotto then both start at 0, and a jump
    // to the bundles lands on the chest title. With bundles, Lotto starts at 2.
    SetScrollIndexDic(EStoreSkipType::Chapter);
    if (playerdata::OnSaleServerData::GetIsCanPurchaseChapter()) {
        Append(Kind::Title, "Chapter Bundle");
        Append(Kind::Chapter);
    }

    SetScrollIndexDic(EStoreSkipType::Lotto);
    Append(Kind::Title, "Chest");
    int number = 0;
    for (const config::LottoConfig* pool : Tb().TbLotto->GetLottoConfigs(config::LottoType::Market))
        Append(Kind::Lotto, LottoConfigWrap{++number, pool});

    std::vector<EMarketTabName> tabs;
    for (const auto& [tab, goods] : Tb().TbMarket->MarketConfigs)
        tabs.push_back(EMarketTabName(tab));
    // Puts Gold last, directly before the recharge section, and leaves the other tabs in the
    // table's order.
    std::ranges::stable_partition(tabs, [](EMarketTabName tab) { return tab != EMarketTabName::Gold; });
    for (const EMarketTabName tab : tabs) {
        // Money and Material are marked only if their tab exists; otherwise ShowStoreChunk finds
        // no index and doesn't scroll.
        if (tab == EMarketTabName::Gold) SetScrollIndexDic(EStoreSkipType::Money);
        if (tab == EMarketTabName::Material) SetScrollIndexDic(EStoreSkipType::Material);
        Append(Kind::Title, GetDescription(tab));
        AppendInThrees<MarketConfigWrap>(Kind::Market, Tb().TbMarket->GetMarketConfigs(static_cast<int>(tab)));
    }

    SetScrollIndexDic(EStoreSkipType::Jade);
    Append(Kind::Title, GetDescription(EMarketTabName::Recharge));
    AppendInThrees<RechargeConfigWrap>(
        Kind::Recharge, shell::TableUtil::GetStoreConfigsByType(*Tb().TbStore, shell::EStoreTypeCfg::Recharge));
}

// The index counts from 0, unlike StoreItemData::Index. An unknown type is logged and returns
// null.
engine::Node* UIStoreForm::OnGetItem(int index) {
    const StoreItemData& row = _dataList.at(index);
    engine::Node* cell = nullptr;
    // Stores the cell for the final return and also yields it, so that each case can go on to fill
    // it.
    const auto take = [&](Cell kind) { return cell = m_CListS_store->GetItem(kind); };
    switch (row.DataType) {
    case Kind::Title:
        ui::SetText(take(kTitleCell)->Find("title")->GetComponent<engine::Label>(), row.GetData<std::string>());
        break;
    case Kind::Chapter: take(kBundleCell)->GetComponent<ChapterStoreMono>()->Init(); break;
    case Kind::Market:
        take(kGoodsCell)->GetComponent<MarketStoreList>()->Init(row.GetData<MarketConfigWrap>().MarketConfigs);
        break;
    case Kind::Recharge:
        take(kGoodsCell)->GetComponent<MarketStoreList>()->Init(row.GetData<RechargeConfigWrap>().StoreConfigs);
        break;
    case Kind::Lotto:
        take(kChestCell)
            ->GetComponent<LottoMonoItem>()
            ->Init(ui::Creator::Create<LottoMonoData>(row.GetData<LottoConfigWrap>().LottoConfig->Id));
        break;
    default: startup::Logger::Error(base::Format("EStoreItemDataType: {0}", static_cast<int>(row.DataType)));
    }
    return cell;
}

} // namespace screens
