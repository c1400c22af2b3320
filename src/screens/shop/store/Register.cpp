/*
 * Registers the component classes of the store with the layout registry, in a single call.
 */
#include "screens/shop/store/Register.h"

#include "engine/animation/Animator.h"
#include "engine/layout/Registry.h"
#include "screens/shop/store/ChapterBundles.h"
#include "screens/shop/store/LottoMonoItem.h"
#include "screens/shop/store/MarketCells.h"
#include "screens/shop/store/UIFirstRechargeForm.h"
#include "screens/shop/store/UIPopupGiftForm.h"
#include "screens/shop/store/UIProbabilityForm.h"
#include "screens/shop/store/UIStoreForm.h"
#include "screens/shop/store/UIStoreOpenChestForm.h"
#include "ui/Controls.h"
#include "ui/list/CustomLoopViews.h"

namespace screens {

// The groups follow the screens: the store form with its chapter section, the chest cell with the
// forms around it, the cells for goods, and last the first recharge and gift forms. A new form or
// cell needs a place in one of the lists.
void RegisterStoreScreens() {
    using engine::RegisterComponents;
    RegisterComponents<UIStoreForm, ChapterStoreMono, ChapterStoreItemMono>();
    RegisterComponents<LottoMonoItem, UIStoreOpenChestForm, UILottoAwardUp, UIProbabilityForm>();
    RegisterComponents<MarketStoreList, MarketStoreItemMono, MarketItem, RechargeItem, MarketStoreMono>();
    RegisterComponents<UIFirstRechargeForm, UIFirstRechargePriceItem, UIFirstRechargeItem, UIPopupGiftForm>();
}

} // namespace screens
