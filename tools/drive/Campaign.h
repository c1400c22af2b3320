// The whole game as a player who pays nothing would go through it, to measure the pace of the tables. The bot plays the
// runs (RunBot.h) and does the chores between them (Chores.h). It sits down every twelve hours: the first time for an
// hour, then for half an hour, or until its stamina is gone.
#pragma once

#include "base/Json.h"

#include <vector>

namespace drive {

class Driver;

struct CampaignRun {
    int sitting = 0; // from 0, two a day
    int minute = 0;  // of that sitting, at the start of the run
    int chapter = 0;
    // The player's, at the start of the run.
    int level = 0, power = 0, stamina = 0;
    bool won = false;
    int meters = 0, seconds = 0;
    int lowestHealth = 0; // in percent
    VORLEK_FIELDS(sitting, minute, chapter, level, power, stamina, won, meters, seconds, lowestHealth)
};

struct CampaignReport {
    std::vector<CampaignRun> runs;
    std::vector<int> sittingsCutShort; // for lack of stamina
    bool finished = false;             // the last chapter was won
    VORLEK_FIELDS(runs, sittingsCutShort, finished)
};

// From the launch of a new player, until the last chapter is won or the days are over.
CampaignReport PlayCampaign(Driver& driver, int days);

} // namespace drive
