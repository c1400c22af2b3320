// Makes a battle out of the request, for the loading procedure.
#pragma once

#include "base/Task.h"

namespace battle::StageSetup {

// Fills the run's data: the stage, the hero's numbers and the store's stock.
void BuildBattleData();
// A pair of doors far behind the start, so that the first real ones come from a warm pool.
void SpawnOpeningDoors();
// Where the request's play mode has him start, with his health bar.
base::Task<> SpawnHero();
// The hero and all that goes with him.
base::Task<> SpawnParty();

} // namespace battle::StageSetup
