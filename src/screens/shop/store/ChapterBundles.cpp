/*
 * Pages through the chapter bundles and sells the one on view. ChapterStoreMono::Init rebuilds the
 * records and goes to the first page. Every page turn runs through SetCurrentPageIndex, which
 * clamps the index, sets the arrows and hands one record to the single card. The card draws itself
 * from that record and reads it again when its buy button is clicked.
 */
#include "screens/shop/store/ChapterBundles.h"

#include "config/content/MarketTables.h"
#include "config/content/StoreTables.h"
#include "config/global/BasicTables.h"
#include "config/loading/GameTables.h"
#include "shell/data/DataUtil.h"
#include "shell/data/StorePriceUtil.h"
#include "ui/Controls.h"
#include "ui/item/Creator.h"

namespace screens {
namespace {

using config::Tb;
namespace DataUtil = shell::DataUtil;

std::string LockText(const config::StoreConfig& product) {
    if (const auto* wording = Tb().TbBasic->GetOrDefault(product.DisplayType)) {
        const std::string text = base::Format(wording->StringValue, product.DisplayValue);
        if (text.find('{') == std::string::npos) return text; // A hole that is left over did not fit.
    } else if (product.DisplayType == "chapter") {
        return base::Format("Purchasable After Clearing Chapter {0}", product.DisplayValue);
    }
    // A wording row whose text keeps a hole ends up here too, even for a chapter, because the
    // sentence above serves only when there is no row. A type of level with value 3 would read
    // level:3.
    return base::Format("{0}:{1}", product.DisplayType, product.DisplayValue);
}

} // namespace

void ChapterStoreItemMono::Init(std::shared_ptr<OnSaleMonoData> bundle) {
    if (!bundle) return;
    _itemData = std::move(bundle);
    ShowView();
}

void ChapterStoreItemMono::ShowView() {
    const config::OnSaleConfig* row = _itemData->Config.Value();
    if (!row) return;
    ui::SetSpriteByName(m_BgImg, row->Banner);
    const config::StoreConfig* product = Tb().TbStore->GetStoreConfigBySaleId(row->Id);
    // The price is set before the check for a product, so a bundle without one still shows its own
    // OnSale price; the lock, the texts and the awards are then left as they were.
    shell::StorePriceUtil::SetPriceText(m_PriceTmp, product ? product->Rmb : row->OnSale);
    if (!product) return;

    const bool onSale = DataUtil::IsStoreDisplay(product->Id);
    limitTipGo->SetActive(!onSale);
    ui::SetShown(m_BuyBtn, onSale);
    if (!onSale) ui::SetText(limitTipText, LockText(*product));
    ui::SetText(m_DescTmp, "<#FFE400>Great Value</color><#FFFFFF>" + row->Describe + "</color>");
    ui::SetText(m_TitleTmp, base::Format("Chapter {0} Bundle", product->DisplayValue));
    if (!row->FontMaterial.empty()) DataUtil::SetNewFontMaterial(m_TitleTmp, row->FontMaterial);
    SpawnAward(*row);
}

void ChapterStoreItemMono::SpawnAward(const config::OnSaleConfig& row) {
    ui::Creator::CreateDefaultItemList(row.ItemList, m_AwardList);
}

void ChapterStoreItemMono::OnClickBuy() {
    const config::OnSaleConfig* row = _itemData ? _itemData->Config.Value() : nullptr;
    if (!row) return;
    if (DataUtil::IsOnSaleLimited(row->Id)) return ui::UIExtension::OpenTips("Purchase Limit Reached");
    if (const config::StoreConfig* product = Tb().TbStore->GetStoreConfigBySaleId(row->Id))
        DataUtil::RechargeOrderExt(product->Id, product->Rmb);
}

void ChapterStoreMono::Init() {
    // The exchange empties the member first, so the new pages start from an empty list while the
    // old records are released.
    for (const auto& page : std::exchange(_chapterMonoDatas, {}))
        ui::Creator::Release(page);
    for (const config::OnSaleConfig* row : Tb().TbOnSale->ChapterConfigs) {
        const config::StoreConfig* product = Tb().TbStore->GetStoreConfigBySaleId(row->Id);
        if (!product || DataUtil::IsOnSaleLimited(row->Id)) continue;
        _chapterMonoDatas.push_back(ui::Creator::Create<OnSaleMonoData>(row->Id));
        // Stopping after the push keeps the locked bundle as the last page. With bundle 1 bought,
        // 2 open and 3 and 4 locked, the pages are 2 and 3.
        if (!DataUtil::IsStoreDisplay(product->Id)) break;
    }
    SetCurrentPageIndex(0);
}

void ChapterStoreMono::SetCurrentPageIndex(int index) {
    const int last = static_cast<int>(_chapterMonoDatas.size()) - 1;
    // With three pages an index of 5 becomes 2. With none, last is -1 and the index settles at 0,
    // which hides both arrows.
    _currentPageIndex = std::max(0, std::min(index, last));
    ui::SetShown(m_LeftBtn, _currentPageIndex > 0);
    ui::SetShown(m_RightBtn, _currentPageIndex < last);
    SpawnChapterItem();
}

void ChapterStoreMono::SpawnChapterItem() {
    if (!_chapterMonoDatas.empty()) m_ChapterStoreItemMono->Init(_chapterMonoDatas[_currentPageIndex]);
}

void ChapterStoreMono::OnClickLeft() {
    SetCurrentPageIndex(_currentPageIndex - 1);
}

void ChapterStoreMono::OnClickRight() {
    SetCurrentPageIndex(_currentPageIndex + 1);
}

} // namespace screens
