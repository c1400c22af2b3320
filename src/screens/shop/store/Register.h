// Makes the store's forms and cells known to layouts.
#pragma once

namespace screens {

void RegisterStoreScreens();

} // namespace screens
