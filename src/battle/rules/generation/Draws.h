// The weighted draw that stages, cards and offers share.
#pragma once

#include <utility>
#include <vector>

namespace battle {

// From (running total of the weights, id) pairs. 0 when there is nothing to draw.
int DrawWeighted(const std::vector<std::pair<int, int>>& weights);
// Appends a pair.
void AddWeight(std::vector<std::pair<int, int>>& weights, int weight, int id);

} // namespace battle
