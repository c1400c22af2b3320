/*
 * Maps raw 64-bit engine output to ranges, fractions and weighted picks.
 */
#include "base/Random.h"

#include "base/Context.h"

#include <numeric>

namespace base {

// The standard distributions differ between libraries, so the mapping is spelled out.
int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Widened first, since max - min can overflow an int.
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

float Random::Value() {
    // The top 24 bits fit a float exactly, so the result stays below 1.
    return static_cast<float>(Next() >> 40) / (1 << 24);
}

std::size_t Random::Weighted(std::span<const double> weights) {
    // With weights 1 and 3, a Value of 0.5 leaves 2, then 1, then -2: index 1.
    double left = Value() * std::accumulate(weights.begin(), weights.end(), 0.0);
    for (std::size_t index = 0; index < weights.size(); ++index)
        if ((left -= weights[index]) < 0) return index;
    // Reached when the weights are empty or all zero.
    return 0;
}

Random& Rng() {
    return Static<Random>();
}

} // namespace base
