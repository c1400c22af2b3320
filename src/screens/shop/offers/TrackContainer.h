// What the pages of a fund and of a pass have in common: a list of steps, and a button to buy each paid track. The
// tab's custom data is the id of the fund or pass.
#pragma once

#include "config/content/OfferTables.h"
#include "screens/shop/offers/FundItem.h"
#include "shell/constants/Enums.h"
#include "ui/tabs/IPaymentTabPrefab.h"

namespace config {
struct StoreConfig;
}

namespace screens {

class TrackContainer : public engine::Component, public ui::IPaymentTabPrefab {
    VORLEK_COMPONENT(TrackContainer, engine::Component);

public:
    VORLEK_CONTROLS((engine::Label, m_TxtTitle), (engine::Label, m_TxtSubTitle), (ui::CommonItemList, m_ItemList),
                    (ui::UIButtonSuper, m_BtnBuyPaidType1), (ui::UIButtonSuper, m_BtnBuyPaidType2),
                    (engine::Label, m_TxtPricePaidType1), (engine::Label, m_TxtPricePaidType2));
    VORLEK_CLICKS(OnBuyPaidType1, OnBuyPaidType2);

    void SetCustomData(const ui::UIFormDataPtr& data) override;

protected:
    void ShowProducts(shell::EStoreTypeCfg type, FundItemData::Standing standing);

    template <class Row>
    void ShowSteps(const std::optional<config::StepMap<Row>>& rows, FundItemData::Standing standing) {
        if (!rows) return;
        std::vector<FundItemData> steps;
        for (int step = 1; step <= std::ssize(*rows); ++step)
            if (rows->contains(step)) steps.emplace_back(rows->at(step), step, standing);
        ShowSteps(steps);
    }

    base::Action<> Redraw() {
        return {this, [this] { RefreshUI(); }};
    }

    int _fundId = -1;
    bool _isPreloadOpen = false;

private:
    void ShowSteps(const std::vector<FundItemData>& steps);

    const config::StoreConfig* _storeConfigForPaidType1 = nullptr;
    const config::StoreConfig* _storeConfigForPaidType2 = nullptr;
};

} // namespace screens
