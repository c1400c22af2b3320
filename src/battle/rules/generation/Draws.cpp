/*
 * Weights are kept as running totals, so the last total is their sum and a draw picks the first
 * total above it: weights 2, 3, 5 are stored as 2, 5, 10, and a draw of 4 gives the second id.
 */
#include "battle/rules/generation/Draws.h"

#include "base/Math.h"
#include "base/Random.h"

namespace battle {

int DrawWeighted(const std::vector<std::pair<int, int>>& weights) {
    if (weights.empty() || weights.back().first < 1) return 0;
    const int draw = base::Rng().Range(0, weights.back().first);
    // The comparison is strict, so an entry of weight 0, which repeats the total before it, is
    // never picked.
    for (const auto& [total, id] : weights)
        if (total > draw) return id;
    return 0;
}

void AddWeight(std::vector<std::pair<int, int>>& weights, int weight, int id) {
    weights.emplace_back(base::WrappingAdd(weights.empty() ? 0 : weights.back().first, weight), id);
}

} // namespace battle
