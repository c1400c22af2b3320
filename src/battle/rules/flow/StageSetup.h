// Makes a battle out of the request, for the loading procedure.
#pragma once

#include "base/Task.h"
#include "battle/rules/data/BattleInterfaceData.h"

#include <optional>
#include <string>
#include <vector>

namespace battle::StageSetup {

// Why a run of a request cannot be set up from the tables as they are, and the files of the tables that hold what it
// stands on ("tolv_tbchapter"), one of which lacks it.
struct Fault {
    std::string why;
    std::vector<std::string> tables;
};
std::optional<Fault> WhyNot(const BattleInterfaceData& request);
// Whether a run of the request can be set up, asked before anything is spent on it. Where it cannot, the tables of an
// update that it fails on are taken back, which the player is told of, and it answers false once the copies that the
// game came with are in place, so that the next request is set up from those; where no update is to blame, the player
// is told that the battle could not be loaded.
base::Task<bool> CanSetUp(BattleInterfaceData request);

// Fills the run's data: the stage, the hero's numbers and the store's stock.
void BuildBattleData();
// A pair of doors far behind the start, so that the first real ones come from a warm pool.
void SpawnOpeningDoors();
// Where the request's play mode has him start, with his health bar.
base::Task<> SpawnHero();
// The hero and all that goes with him.
base::Task<> SpawnParty();

} // namespace battle::StageSetup
