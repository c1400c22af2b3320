/*
 * Registers the component classes of the offer screens in groups, each form or page together with
 * the rows and popups it uses. A new component class for these screens belongs in the matching
 * group.
 */
#include "screens/shop/offers/Register.h"

#include "engine/animation/Animator.h"
#include "engine/layout/Registry.h"
#include "engine/widgets/Slider.h"
#include "screens/shop/offers/DailyRechargeContainer.h"
#include "screens/shop/offers/UICurrencySwitchPopup.h"
#include "screens/shop/offers/UIFundForm.h"
#include "screens/shop/offers/UIGiftPackForm.h"
#include "screens/shop/offers/UILimitGiftPackForm.h"
#include "screens/shop/offers/UILottoWeaponForm.h"
#include "screens/shop/offers/UIMonthlyCardForm.h"
#include "screens/shop/offers/UIPermitForm.h"
#include "screens/shop/offers/UIShopForm.h"
#include "ui/Controls.h"
#include "ui/item/ItemMono.h"
#include "ui/list/CustomLoopViews.h"

namespace screens {

void RegisterOfferScreens() {
    using engine::RegisterComponents;
    RegisterComponents<UILottoWeaponForm, UILottoWeaponProbabilityForm, UIShopForm>();
    RegisterComponents<UIMonthlyCardForm, MonthlyCardContainer, MonthlyCardItem>();
    // The step row and its column are listed once, here, although FundItemData carries the steps
    // of permits as well. TrackContainer is not listed, being only the base that pages build on.
    RegisterComponents<UIFundForm, FundContainer, FundItem, FundColumn>();
    RegisterComponents<UIPermitForm, PermitContainer, UIPermitPurchaseLevelForm>();
    RegisterComponents<UIGiftPackForm, bindings::UIGiftPack, UIOneThreeSixForm, UIGiftPackFormItem, UILimitGiftPackForm,
                       UIGiftPackFormItemOnSale>();
    // No form heads this group: the container is itself a payment tab page, shown inside another
    // form.
    RegisterComponents<DailyRechargeContainer, DailyRechargePanelItem, DailyRechargeItem, DailyRechargeProgressItem,
                       StepProgress>();
    RegisterComponents<UICurrencySwitchPopup, CurrencySwitchItem>();
}

} // namespace screens
