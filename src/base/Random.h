// Seeded randomness that gives the same numbers on every platform.
#pragma once

#include <cstdint>
#include <random>
#include <span>

namespace base {

class Random {
public:
    explicit Random(std::uint64_t seed = 0) : m_engine(seed) {}

    void Seed(std::uint64_t seed) { m_engine.seed(seed); }
    std::uint64_t Next() { return m_engine(); }
    /// In [min, max); `min` if that is empty.
    int Range(int min, int max);
    /// Between the two, whichever is greater.
    float Range(float min, float max);
    /// In [0, 1).
    float Value();
    /// An index, each as likely as its weight.
    std::size_t Weighted(std::span<const double> weights);

private:
    std::mt19937_64 m_engine;
};

/// The game's stream in the current Context. The application seeds it. Mere decoration draws from its own Random.
Random& Rng();

} // namespace base
