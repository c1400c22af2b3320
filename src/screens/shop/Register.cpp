#include "screens/shop/Register.h"

#include "engine/layout/Registry.h"
#include "screens/shop/UICheckPayResultForm.h"

namespace screens {

void RegisterShopScreens() {
    engine::RegisterComponents<UICheckPayResultForm>();
}

} // namespace screens
