// A bot that plays the current run as a sensible newcomer would, with one finger: it slides round what it can, picks
// the good door, fills and merges the bag, watches no ads and closes the result. It reads the game to see, never to
// act.
#pragma once

#include "base/Json.h"
#include "tools/drive/Driver.h"

namespace drive {

struct PlayStyle {
    // Of the driver's time, stores included.
    float limitSeconds = 600;
    // Without it the hero runs straight ahead, and leaves each store as he finds it.
    bool attentive = true;
};

struct RunReport {
    bool finished = false; // else the time was up first
    bool won = false;
    int meters = 0;
    float seconds = 0;      // until it was decided
    float trackSeconds = 0; // the same without the stores and other pauses
    float lowestHealth = 1; // as a share of the full
    VORLEK_FIELDS(finished, won, meters, seconds, trackSeconds, lowestHealth)
};

// From a battle that is loading or under way, until the hall is back.
RunReport PlayRun(Driver& driver, PlayStyle style = {});

// Fills the open bag from the store, refreshing while the silver lasts. It does not press Start.
void Shop(Driver& driver);

// `meters`, `hp`, `coins` and `bag` of the run; null outside one.
base::Json RunState();

} // namespace drive
