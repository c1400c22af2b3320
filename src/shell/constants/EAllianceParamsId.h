// The item ids of the club's currencies. Their amounts are kept in the player's club record, not among the items.
#pragma once

#include "base/Enum.h"

namespace shell {

VORLEK_ENUM(EAllianceParamsId, AllianceFund = 10007, AllianceContribution = 10008, AllianceSpell = 10009);

} // namespace shell
