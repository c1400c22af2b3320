// Heroes and weapons pay for a level or a star alike: with spare copies of themselves and with one material.
#pragma once

#include "server/routing/ItemServerData.h"

namespace playerdata {

template <class Step>
bool CanPayStep(const Step* step, int copies) {
    return step && copies >= step->UpgradeCost && server::HasItems(step->UpgradeItemCost, step->UpgradeItemAmount);
}

} // namespace playerdata
