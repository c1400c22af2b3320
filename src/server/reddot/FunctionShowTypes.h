// The features that unlock, and their states. The descriptions are the texts of the feature table.
#pragma once

#include "shell/constants/Enums.h"

namespace server {

using shell::EFunctionShowFunc;
using shell::EFunctionShowUnlockType;

VORLEK_ENUM(EFunctionShowStatus, None = 0, Lock = 1, Unlock = 2, Hide = 3, Gray = 4);

} // namespace server
