// Turns a tower-defence chapter into its list of enemies, each with its wave and its time in that wave.
#pragma once

#include <vector>

namespace battle {

struct TDSpawnEnemy;

namespace TDMapGenerator {

// By wave and then time. The list is left empty for an unknown chapter or strategy.
void Create(int tdId, std::vector<TDSpawnEnemy>& resultList);

} // namespace TDMapGenerator
} // namespace battle
