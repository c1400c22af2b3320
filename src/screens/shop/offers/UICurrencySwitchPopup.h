// The choice of the currency that prices are shown and paid in. Screens pick it up when they are next drawn.
#pragma once

#include "shell/registry/GameConfig.h"
#include "ui/form/UIFixBaseForm.h"
#include "ui/list/CommonItem.h"

namespace screens {

class UICurrencySwitchPopup : public ui::UIFixBaseForm {
    VORLEK_COMPONENT(UICurrencySwitchPopup, ui::UIFixBaseForm);

public:
    VORLEK_CONTROLS(m_ItemList_CurrencySwitchList, m_Btn_Close, m_TxtM_title, m_Btn_Get);
    VORLEK_CLICKS(Btn_CloseEvent, Btn_GetEvent);

    void SetItemCurrencyType(shell::CurrencyType currency) { _currentSelectCurrencyType = currency; }

protected:
    void OnOpen(const base::Any& userData) override;

private:
    void RefreshCurrencyTypeList();

    shell::CurrencyType _currentSelectCurrencyType{};
};

struct CurrencySwitchItemData {
    shell::CurrencyType ItemCurrencyType{};
    base::Ref<screens::UICurrencySwitchPopup> UICurrencySwitchPopup;
};

class CurrencySwitchItem : public ui::DataItem<CurrencySwitchItemData> {
    VORLEK_COMPONENT(CurrencySwitchItem, ui::CommonItem);

public:
    VORLEK_CONTROLS((engine::Node, _selected), (engine::Label, _currencyName));

    void ShowByData() override;
    void Select(bool selected) override;
};

} // namespace screens
