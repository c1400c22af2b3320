// The page of the packs that can be had a few times a day, a week or a month. The tab's custom data is the packs' Tab.
#pragma once

#include "playerdata/shop/OnSaleServerData.h"
#include "screens/hall/activities/Ticker.h"
#include "shell/constants/BusinessConstants.h"
#include "ui/list/CommonItem.h"
#include "ui/tabs/IPaymentTabPrefab.h"

namespace screens {

// Deriving from the status puts the button flags beside the row and the actions, so a list item
// can draw itself and answer clicks from this one object.
struct UIGiftPackFormItemOnSaleData : playerdata::OnSaleServerData::OnSaleVisibleStatus {
    using Action = base::Action<const UIGiftPackFormItemOnSaleData&>;

    UIGiftPackFormItemOnSaleData() = default;
    UIGiftPackFormItemOnSaleData(const config::OnSaleConfig* row, Action rechargeOrder, Action purchaseOnSale);

    // Null in a default-made object, so ShowByData needs data built from a row.
    const config::OnSaleConfig* OnSaleConfig = nullptr;
    // For real money, and for anything else.
    Action RechargeOrderAction, PurchaseOnSaleAction;
    // Purchases made against the limit, as "1/3" and a unit. It is fixed when the object is made,
    // and a new count needs a new object.
    std::string limitStr;
};

class UIGiftPackFormItemOnSale : public ui::DataItem<UIGiftPackFormItemOnSaleData> {
    VORLEK_COMPONENT(UIGiftPackFormItemOnSale, ui::CommonItem);

public:
    VORLEK_CONTROLS((ui::CommonItemList, ItemList), (engine::Label, TxtPrice), (engine::Label, TxtJadePrice),
                    (ui::UIButtonSuper, BtnBuy), (ui::UIButtonSuper, BtnFreeAd), (ui::UIButtonSuper, BtnFree),
                    (ui::UIButtonSuper, BtnBuyJade), (engine::Node, AlreadyGotGo), (engine::Label, TxtLimitCount),
                    m_TxtM_Name);
    VORLEK_CLICKS(OnRechargeOrderTest, OnPurchaseOnSale);

    void ShowByData() override;

private:
    // Copies the flags to the buttons without deciding anything itself.
    void SetStatus();
};

class UILimitGiftPackForm : public engine::Component, public ui::IPaymentTabPrefab {
    VORLEK_COMPONENT(UILimitGiftPackForm, engine::Component);

public:
    VORLEK_CONTROLS((ui::CommonItemList, ItemList), (engine::Image, ImageBanner), (engine::Label, TxtTime),
                    (engine::Image, ImageTitle));

    void SetCustomData(const ui::UIFormDataPtr& data) override;
    void RefreshUI() override;

protected:
    // Pairs with the start in RefreshUI, so a hidden page does not go on updating its countdown.
    void OnDisable() override { timerId.Stop(); }

private:
    using OnSaleTab = shell::BusinessConstants::OnSaleTab;

    void SetBanner();
    // Serves both as a step of RefreshUI and as the ticker's callback.
    void SetLeftTime();
    void OnRechargeOrder(const UIGiftPackFormItemOnSaleData& offer);
    void OnPurchaseOnSale(const UIGiftPackFormItemOnSaleData& offer);

    Ticker timerId;
    // Chooses the offers, the banner pictures and the end of the countdown alike.
    OnSaleTab _selectTab = OnSaleTab::Daily;
};

} // namespace screens
