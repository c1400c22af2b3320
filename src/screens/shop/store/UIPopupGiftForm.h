// The limited-time offers that PopupGiftManager holds, one at a time and the newest first, each with its countdown.
// The form closes when none is left.
#pragma once

#include "shell/managers/PopupGiftManager.h"
#include "ui/form/UIFixBaseForm.h"

namespace config {
struct StoreConfig;
}

namespace screens {

class UIPopupGiftForm : public ui::UIFixBaseForm {
    VORLEK_COMPONENT(UIPopupGiftForm, ui::UIFixBaseForm);

public:
    VORLEK_CONTROLS(m_Btn_Close, m_Btn_Pre, m_Btn_Next, m_TxtM_LeftTime, m_Btn_Buy, m_TxtM_Price, m_ItemList,
                    (ui::CommonItemList, m_DotItemList), (engine::Node, m_ArrowContainerGo));
    VORLEK_CLICKS(Btn_CloseEvent, Btn_PreEvent, Btn_NextEvent, Btn_BuyEvent);

    void Refresh();

protected:
    void OnOpen(const base::Any& userData) override;
    void OnClose(bool isShutdown, const base::Any& userData) override;

private:
    // Null without an offer.
    const config::StoreConfig* CurrentStoreConfig() const;
    void Turn(int by);
    void ShowByData();
    void ApplyAwardList(const config::StoreConfig& product);
    void ApplyDotList();
    void SetLeftTime();

    // A copy: the manager drops offers from its own list whenever it is asked.
    std::vector<shell::PopupGiftManager::PopupGiftDataInfo> _popupDataInfos;
    int _currentTabIndex = 0;
    int _timerId = -1;
};

} // namespace screens
