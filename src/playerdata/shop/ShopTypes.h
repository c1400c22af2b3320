// The kinds of purchase limit and of fund.
#pragma once

#include "shell/constants/Enums.h"

namespace playerdata {

using shell::EMarketLimitType;

// What moves a fund on, as the fund table spells it.
VORLEK_ENUM(FundRequireTypeEnum, (None = 0, "none"), (Level = 1, "level"), (Chapter = 2, "chapter"));

} // namespace playerdata
