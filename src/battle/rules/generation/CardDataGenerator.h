// Draws the cards of the doors and of the roulette from those that the run may still be offered.
#pragma once

#include <functional>
#include <vector>

namespace battle::CardDataGenerator {

inline constexpr int FlagExcludeNegative = 1;
inline constexpr int FlagAllowDuplicate = 2;
// Doors show a good card beside a bad one; the roulette has good cards only.
inline constexpr int CardDoor = 0;
inline constexpr int Lottery = FlagExcludeNegative | FlagAllowDuplicate;

// Card ids in the order drawn; fewer than asked for when the pools run dry.
using Generator = std::function<std::vector<int>(int requireAmount, int flag)>;
Generator GetGenerator();

} // namespace battle::CardDataGenerator
