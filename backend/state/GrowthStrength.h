// What the player's own growth adds to the attributes: equipment, gems, talents, weapons, the elf and heroes.
#pragma once

#include "backend/state/Strength.h"

namespace backend {

void AddGrowth(Strength& strength, const config::Tables& tables, const Player& player);

/// With `attribute` and `grade` worked out. The stored records leave both empty.
Weapon Rated(const config::Tables& tables, Weapon weapon);
Hero Rated(const config::Tables& tables, Hero hero);

} // namespace backend
