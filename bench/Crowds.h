// The crowds that the crowded steps are measured in: enemies and arrows, the game's largest wave, twice it and four
// times it.
#pragma once

#include <benchmark/benchmark.h>

inline void CrowdSizes(benchmark::internal::Benchmark* benchmark) {
    benchmark->Args({200, 500})->Args({400, 1000})->Args({800, 2000});
}
