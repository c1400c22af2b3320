// The kinds of purchase limit and of fund.
#pragma once

#include "base/Enum.h"

namespace playerdata {

// The description names the market record's list that counts the purchases.
VORLEK_ENUM(EMarketLimitType, None = 0, (Week = 1, "weekly_purchased"), (Day = 2, "daily_purchased"),
            (Month = 3, "daily_purchased"));

// What moves a fund on, as the fund table spells it.
VORLEK_ENUM(FundRequireTypeEnum, (None = 0, "none"), (Level = 1, "level"), (Chapter = 2, "chapter"));

} // namespace playerdata
