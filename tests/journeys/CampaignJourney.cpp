// The pace of the game for a player who pays nothing. The whole campaign takes minutes, so it runs only when asked for:
// docs/architecture.md has the command.
#include "backend/Server.h"
#include "backend/state/Strength.h"
#include "tests/client/JourneyTest.h"
#include "tools/drive/Campaign.h"

#include <iostream>

namespace {

using drive::CampaignRun;
using namespace testing;

using CampaignJourney = tests::JourneyTest;

TEST_F(CampaignJourney, WhatANewPlayerIsGivenBuysEveryKindOfGrowth) {
    const auto strength = [this] { return backend::StrengthOf(driver.GetServer()->GetWorld(), Stored()); };
    EnterHall();
    const int before = strength().grade;
    Play("chores");
    EXPECT_GT(strength().grade, 2 * before);
    for (const char* source : {"equipment", "strengthen", "gem", "talent", "weapon"})
        EXPECT_THAT(strength().sources, Contains(Key(source)));
}

TEST_F(CampaignJourney, DISABLED_AFreePlayerFinishesWithinAWeekAndMeetsResistanceButNoWall) {
    const drive::CampaignReport report = drive::PlayCampaign(driver, 7);
    // The pace itself, for whoever tunes the tables.
    for (const CampaignRun& run : report.runs)
        std::cout << base::WriteJson(base::ToJson(run)) << '\n';
    ASSERT_TRUE(report.finished);
    EXPECT_THAT(report.sittingsCutShort, Not(Contains(0))) << "Stamina must last for the first hour";
    EXPECT_THAT(report.runs, SizeIs(AllOf(Ge(30u), Le(80u))));

    std::map<int, int> tries; // by chapter
    const CampaignRun* endOfFirstHour = nullptr;
    for (const CampaignRun& run : report.runs) {
        ++tries[run.chapter];
        if (run.sitting == 0) endOfFirstHour = &run;
    }
    EXPECT_THAT(tries, Each(Pair(_, Le(20))));
    EXPECT_LE(tries[1] + tries[2] + tries[3], 4);
    EXPECT_GT(tries[10] + tries[11] + tries[12], tries[4] + tries[5] + tries[6]);
    EXPECT_THAT(endOfFirstHour->chapter, AllOf(Ge(5), Le(9)));
    EXPECT_GT(endOfFirstHour->power, 3 * report.runs.front().power);
    EXPECT_GT(report.runs.back().power, 1.4 * endOfFirstHour->power);
}

} // namespace
