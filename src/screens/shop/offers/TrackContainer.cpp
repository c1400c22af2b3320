/*
 * Holds what fund and permit pages share: reading the tab's id, listing the steps and selling the
 * two paid tracks. SetCustomData has to come first, as the id it stores selects the products. A
 * page's RefreshUI then calls ShowSteps and ShowProducts, and the latter keeps the products that
 * the buy clicks use.
 */
#include "screens/shop/offers/TrackContainer.h"

#include "base/Text.h"
#include "config/content/StoreTables.h"
#include "screens/hall/activities/Support.h"
#include "screens/shop/offers/Products.h"
#include "shell/data/StorePriceUtil.h"
#include "startup/runtime/Logger.h"

namespace screens {

using namespace support;

void TrackContainer::SetCustomData(const ui::UIFormDataPtr& data) {
    if (!data) return startup::Logger::Error("SetCustomData formData is null");
    // The id arrives as text, such as "12". It is checked before any field is written, so a failed
    // call leaves the page on its former id.
    const std::optional<int> id = base::ParseInt(data->UserData.TryAs<std::string>().value_or(""));
    if (!id) return startup::Logger::Error("SetCustomData fundId is null");
    _isPreloadOpen = data->IsPreloadOpen;
    _fundId = *id;
    ScrollToTop(m_ItemList);
}

// One page serves every tab, so a product is never kept from an earlier refresh.
void TrackContainer::ShowProducts(shell::EStoreTypeCfg type, FundItemData::Standing standing) {
    const auto products = Tb().TbStore->GetStoreConfigsByFundId(base::EnumDescription(type), _fundId);
    const auto show = [&](int paidType, bool bought, ui::UIButtonSuper* button,
                          engine::Label* price) -> const config::StoreConfig* {
        SetUsable(button, !bought);
        if (bought) SetText(price, "Already Purchased");
        const auto product = std::ranges::find(products, paidType, &config::StoreConfig::PaidType);
        // Null for a track already held or one the store does not sell, and BuyProduct ignores
        // null, so a click then orders nothing. The test for end() must come before the iterator
        // is read.
        if (bought || product == products.end()) return nullptr;
        shell::StorePriceUtil::SetPriceText(price, (*product)->Rmb);
        return *product;
    };
    _storeConfigForPaidType1 = show(1, standing._isPurchasedPaidType1, m_BtnBuyPaidType1, m_TxtPricePaidType1);
    _storeConfigForPaidType2 = show(2, standing._isPurchasedPaidType2, m_BtnBuyPaidType2, m_TxtPricePaidType2);
}

void TrackContainer::ShowSteps(const std::vector<FundItemData>& steps) {
    m_ItemList->Show(steps);
}

void TrackContainer::OnBuyPaidType1() {
    // Once the goods arrive, Redraw runs RefreshUI, which reads the new standing and disables this
    // button.
    BuyProduct(_storeConfigForPaidType1, Redraw());
}

void TrackContainer::OnBuyPaidType2() {
    BuyProduct(_storeConfigForPaidType2, Redraw());
}

} // namespace screens
