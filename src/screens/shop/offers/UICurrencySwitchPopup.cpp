/*
 * Lists the currencies on offer and saves the chosen one to the game configuration. Each item
 * reports to the popup when it is selected, and the popup only remembers that choice until
 * Btn_GetEvent stores it. Closing by the other button leaves the setting as it was.
 */
#include "screens/shop/offers/UICurrencySwitchPopup.h"

#include "shell/data/StorePriceUtil.h"
#include "shell/registry/CustomGameEntry.h"
#include "ui/Controls.h"

namespace screens {
namespace {

using enum shell::CurrencyType;

constexpr shell::CurrencyType _currencyTypeList[] = {USD, GBP, CAD, AUD, NZD};

} // namespace

void UICurrencySwitchPopup::OnOpen(const base::Any& userData) {
    UIFixBaseForm::OnOpen(userData);
    RefreshCurrencyTypeList();
}

void UICurrencySwitchPopup::RefreshCurrencyTypeList() {
    std::vector<CurrencySwitchItemData> choices;
    // The size before the push is the item's own index, so AUD gives 3. A current currency that is
    // not in the list leaves 0, which is USD.
    int current = 0;
    for (const shell::CurrencyType currency : _currencyTypeList) {
        if (currency == shell::CustomGameEntry::GameConfig()->CurrentCurrencyType())
            current = static_cast<int>(choices.size());
        choices.push_back({currency, this});
    }
    m_ItemList_CurrencySwitchList->Show(choices, {}, current, false);
}

void UICurrencySwitchPopup::Btn_GetEvent() {
    ui::UIExtension::OpenTips("Currency switching successful");
    shell::CustomGameEntry::GameConfig()->SetCurrentCurrencyType(_currentSelectCurrencyType);
    Close();
}

void UICurrencySwitchPopup::Btn_CloseEvent() {
    Close();
}

void CurrencySwitchItem::ShowByData() {
    ui::SetText(_currencyName, shell::StorePriceUtil::NormalizeCurrencyCode(_data.ItemCurrencyType));
}

void CurrencySwitchItem::Select(bool selected) {
    CommonItem::Select(selected);
    ui::SetShown(_selected, selected);
    // Only selection reports. If deselection did too, the item being left could overwrite the new
    // choice.
    if (selected) _data.UICurrencySwitchPopup->SetItemCurrencyType(_data.ItemCurrencyType);
}

} // namespace screens
