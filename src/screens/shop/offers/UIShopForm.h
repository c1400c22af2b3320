// A shop window that only the main menu leads to. It sells nothing itself: the store opens over it.
#pragma once

#include "ui/form/UIFixBaseForm.h"

namespace screens {

class UIShopForm : public ui::UIFixBaseForm {
    VORLEK_COMPONENT(UIShopForm, ui::UIFixBaseForm);

public:
    VORLEK_CONTROLS(m_Btn_shopitem1, m_Btn_info, m_Btn_ads, m_Btn_buy, m_Btn_info2, m_Btn_ads2, m_Btn_buy2);
    VORLEK_CLICKS(Btn_shopitem1Event, Btn_infoEvent, Btn_adsEvent, Btn_buyEvent, Btn_info2Event, Btn_ads2Event,
                  Btn_buy2Event);
};

} // namespace screens
