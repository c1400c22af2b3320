// The user data of UIStoreForm: the page to open at. It lives here because any shortage can send the player there.
#pragma once

#include "base/Enum.h"

namespace ui {

VORLEK_ENUM(EStoreSkipType, None, Chapter, Money, Jade, Material, Lotto);

} // namespace ui
