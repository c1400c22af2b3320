#include "screens/shop/offers/UIShopForm.h"

namespace screens {

void UIShopForm::Btn_shopitem1Event() {
    Close();
}

// The two offers are for show.
void UIShopForm::Btn_infoEvent() {}
void UIShopForm::Btn_adsEvent() {}
void UIShopForm::Btn_buyEvent() {}
void UIShopForm::Btn_info2Event() {}
void UIShopForm::Btn_ads2Event() {}
void UIShopForm::Btn_buy2Event() {}

} // namespace screens
