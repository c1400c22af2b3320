/*
 * Shows the offers held by PopupGiftManager one at a time. Refresh copies the manager's list and
 * selects its last entry; Turn moves the selection; both end in ShowByData, which fills the whole
 * view or closes the form when there is no product to show. A repeated timer runs SetLeftTime, and
 * an expired offer leads back to Refresh.
 */
#include "screens/shop/store/UIPopupGiftForm.h"

#include "config/ConfigUtil.h"
#include "config/content/StoreTables.h"
#include "config/loading/GameTables.h"
#include "screens/hall/UIMainBattleForm.h"
#include "shell/data/DataUtil.h"
#include "shell/data/StorePriceUtil.h"
#include "shell/registry/CustomGameEntry.h"
#include "startup/launch/GameEntry.h"
#include "startup/runtime/TimerComponent.h"
#include "ui/Controls.h"
#include "ui/display/SmallDisplays.h"
#include "ui/item/Creator.h"

namespace screens {

using startup::GameEntry;

void UIPopupGiftForm::OnOpen(const base::Any& userData) {
    UIFixBaseForm::OnOpen(userData);
    _timerId = GameEntry::Timer()->AddRepeatedTimer(1000, 0, {Showing(), this, &UIPopupGiftForm::SetLeftTime});
    Refresh();
}

void UIPopupGiftForm::OnClose(bool isShutdown, const base::Any& userData) {
    UIFixBaseForm::OnClose(isShutdown, userData);
    if (isShutdown) return;
    // The id is reset to -1 as it is cancelled, so a later close can't cancel the same id twice.
    GameEntry::Timer()->CancelTimerIfExist(std::exchange(_timerId, -1));
    if (auto* hall = ui::UIExtension::GetUI<UIMainBattleForm>(ui::EUIFormId::UIMainBattleForm))
        hall->CheckButtonsShow();
}

// Tests for an empty list before indexing, because Refresh leaves _currentTabIndex at -1 then.
// Callers also have to expect null for a product id that the table lacks.
const config::StoreConfig* UIPopupGiftForm::CurrentStoreConfig() const {
    return _popupDataInfos.empty()
               ? nullptr
               : config::Tb().TbStore->GetOrDefault(_popupDataInfos[_currentTabIndex].StoreConfigId);
}

void UIPopupGiftForm::Refresh() {
    _popupDataInfos = shell::CustomGameEntry::Get<shell::PopupGiftManager>()->GetPopupGiftInfos();
    _currentTabIndex = static_cast<int>(_popupDataInfos.size()) - 1;
    ShowByData();
}

void UIPopupGiftForm::Turn(int by) {
    const int count = static_cast<int>(_popupDataInfos.size());
    // Adding count keeps the sum from going negative: of three offers, back from 0 gives (0 + 3 -
    // 1) % 3 = 2, and on from 2 gives 0.
    if (count > 0) _currentTabIndex = (_currentTabIndex + count + by) % count;
    ShowByData();
}

void UIPopupGiftForm::ShowByData() {
    const config::StoreConfig* product = CurrentStoreConfig();
    // Must come before ApplyDotList, which indexes with _currentTabIndex unchecked.
    if (!product) return Close();
    ApplyAwardList(*product);
    ApplyDotList();
    shell::StorePriceUtil::SetPriceText(m_TxtM_Price, product->Rmb);
    m_ArrowContainerGo->SetActive(_popupDataInfos.size() > 1);
    SetLeftTime();
}

void UIPopupGiftForm::ApplyAwardList(const config::StoreConfig& product) {
    ui::Creator::CreateDefaultItemList(config::ConfigUtil::Get<int, int>(product, "ItemId", "ItemAmount"), m_ItemList);
}

void UIPopupGiftForm::ApplyDotList() {
    std::vector<ui::DotItemData> dots(_popupDataInfos.size());
    dots[_currentTabIndex].IsActive = true;
    m_DotItemList->Show(dots);
}

void UIPopupGiftForm::SetLeftTime() {
    if (!CurrentStoreConfig()) return;
    // Refresh returns here through ShowByData, which ends once the last offer held is a live one
    // or none remains.
    if (_popupDataInfos[_currentTabIndex].GetIsExpired()) return Refresh();
    ui::SetText(m_TxtM_LeftTime, _popupDataInfos[_currentTabIndex].GetLeftTimeStr());
}

void UIPopupGiftForm::Btn_PreEvent() {
    Turn(-1);
}

void UIPopupGiftForm::Btn_NextEvent() {
    Turn(1);
}

void UIPopupGiftForm::Btn_BuyEvent() {
    if (const config::StoreConfig* product = CurrentStoreConfig())
        shell::DataUtil::RechargeOrderExt(product->Id, product->Rmb, {Showing(), this, &UIPopupGiftForm::Refresh});
}

void UIPopupGiftForm::Btn_CloseEvent() {
    Close();
}

} // namespace screens
