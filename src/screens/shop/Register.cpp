#include "screens/shop/Register.h"

#include "engine/layout/Registry.h"
#include "screens/shop/UICheckPayResultForm.h"
#include "screens/shop/store/Register.h"

namespace screens {

void RegisterShopScreens() {
    RegisterStoreScreens();
    engine::RegisterComponents<UICheckPayResultForm>();
}

} // namespace screens
