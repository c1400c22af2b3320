/*
 * Registers the shop's components with the engine: the offers, the store, and the payment check
 * form directly.
 */
#include "screens/shop/Register.h"

#include "engine/layout/Registry.h"
#include "screens/shop/UICheckPayResultForm.h"
#include "screens/shop/offers/Register.h"
#include "screens/shop/store/Register.h"

namespace screens {

void RegisterShopScreens() {
    RegisterOfferScreens();
    RegisterStoreScreens();
    engine::RegisterComponents<UICheckPayResultForm>();
}

} // namespace screens
