// The host of the gift-pack pages, and the first of them: small packs that pay once a day, singly or all together.
#pragma once

#include "ui/form/UIFixBaseForm.h"
#include "ui/list/CommonItem.h"
#include "ui/tabs/IPaymentTabPrefab.h"

namespace config {
struct MonthlyGiftConfig;
}

namespace screens {

class UIGiftPackForm : public ui::UIFixBaseForm {
    VORLEK_COMPONENT(UIGiftPackForm, ui::UIFixBaseForm);

public:
    VORLEK_CONTROLS(m_Btn_Exit);
    VORLEK_CLICKS(Btn_ExitEvent);
};

struct UIGiftPackFormItemData {
    const config::MonthlyGiftConfig* MonthlyGiftConfig = nullptr;
    base::Action<const config::MonthlyGiftConfig&> BuyAction, GetAwardAction;
};

class UIGiftPackFormItem : public ui::DataItem<UIGiftPackFormItemData> {
    VORLEK_COMPONENT(UIGiftPackFormItem, ui::CommonItem);

public:
    VORLEK_CONTROLS((ui::CommonItemList, ItemList), (engine::Label, TxtPrice), (ui::UIButtonSuper, BtnBuy),
                    (ui::UIButtonSuper, BtnFreeAd), (ui::UIButtonSuper, BtnGetAward), (engine::Node, AlreadyGotGo),
                    m_TxtM_Name);
    VORLEK_CLICKS(OnBuy, OnGetAward);

    void ShowByData() override;
};

class UIOneThreeSixForm : public engine::Component, public ui::IPaymentTabPrefab {
    VORLEK_COMPONENT(UIOneThreeSixForm, engine::Component);

public:
    VORLEK_CONTROLS((ui::CommonItemList, ItemList), (engine::Label, TxtOrPrice), (engine::Label, TxtCurrentPrice),
                    (ui::UIButtonSuper, BtnBuy), (engine::Label, m_awardTip), (engine::Label, m_dayTip));
    VORLEK_CLICKS(OnBuyAll);

    void RefreshUI() override;

private:
    void OnBuy(const config::MonthlyGiftConfig& pack);
    void OnGetAward(const config::MonthlyGiftConfig& pack);
};

// Holders of an exit button and nothing else, for a layout that needs no behaviour.
namespace bindings {

class UIGiftPack : public engine::Component {
    VORLEK_COMPONENT(UIGiftPack, engine::Component);

public:
    VORLEK_CONTROLS(m_Btn_Exit);
};

using UIOneThreeSixForm = UIGiftPack;

} // namespace bindings
} // namespace screens
