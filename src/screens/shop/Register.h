// Makes the shop's forms and rows known to layouts.
#pragma once

namespace screens {

void RegisterShopScreens();

} // namespace screens
