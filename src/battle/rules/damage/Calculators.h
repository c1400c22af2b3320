// Turns what the player owns, the cards taken and the bag into the numbers that a run is fought with.
#pragma once

#include "battle/rules/data/Attributes.h"

#include <vector>

namespace battle {

class CharacterEntityDataBase;

namespace PlayerCalculator {

struct Attributes {
    std::vector<std::optional<AttributeMap>> slots; // empty where a slot of the bag gives no weapon
    AttributeMap blade;
    AttributeMap special;
};

// Sorts the player's own attributes into the run's data. Once a battle, before the first RefreshWeapon.
void ProcessOutside();
// Also counts the bag's labels anew.
Attributes RecalculateAttribute();
// Rebuilds the run's weapons, its blade and its silver income.
void RefreshWeapon();

} // namespace PlayerCalculator

namespace CharacterCalculator {

// Rebuilds the character's attributes and reductions from its own and its buffs'.
void UpdateAttribute(CharacterEntityDataBase& data);

} // namespace CharacterCalculator
} // namespace battle
