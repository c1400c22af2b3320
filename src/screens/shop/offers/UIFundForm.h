// Funds: rewards for reaching levels or chapters, on a free track and two paid ones. Each tab shows the current fund of
// one chain.
#pragma once

#include "screens/shop/offers/TrackContainer.h"
#include "ui/form/UIFixBaseForm.h"
#include "ui/tabs/PaymentTab.h"

namespace screens {

class FundContainer : public TrackContainer {
    VORLEK_COMPONENT(FundContainer, TrackContainer);

public:
    VORLEK_CONTROLS((engine::Node, m_RedDotGo));
    VORLEK_CLICKS(OnBatchGetAward);

    void RefreshUI() override;
};

class UIFundForm : public ui::UIFixBaseForm {
    VORLEK_COMPONENT(UIFundForm, ui::UIFixBaseForm);

public:
    VORLEK_CONTROLS(m_Btn_Exit, (ui::PaymentTab, _paymentTab));
    VORLEK_CLICKS(Btn_ExitEvent);
    // By the tab's place.
    std::vector<engine::SpritePtr> fundIconSprites;
    VORLEK_PROPERTIES(fundIconSprites);

protected:
    void OnOpen(const base::Any& userData) override;
};

} // namespace screens
