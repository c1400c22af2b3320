// Whole runs, played by the driver's bot: what a new player can win, how long it takes, and that it repeats.
#include "config/content/ChapterTables.h"
#include "config/loading/GameTables.h"
#include "tests/client/JourneyTest.h"
#include "tools/drive/RunBot.h"

namespace {

using drive::PlayRun;
using drive::RunReport;

class RunJourney : public tests::JourneyTest {};

TEST_F(RunJourney, ANewPlayerWinsTheTutorialAndChapterTwoInTwoToFourMinutesEach) {
    Play("login");
    for (const int chapter : {1, 2}) {
        SCOPED_TRACE(chapter);
        if (chapter > 1) Play("dismiss \n tap m_Btn_start");
        const RunReport run = PlayRun(driver);
        ASSERT_TRUE(run.finished && run.won);
        EXPECT_THAT(run.seconds, testing::AllOf(testing::Ge(120), testing::Le(240)));
        EXPECT_LT(run.lowestHealth, 0.95f);
        EXPECT_EQ(Stored().main.chapter, chapter + 1);
    }
}

TEST_F(RunJourney, AHeroWhoNeverSteersOrShopsLosesChapterTwo) {
    EnterHall();
    Play("tap m_Btn_start");
    const RunReport run = PlayRun(driver, {.attentive = false});
    EXPECT_TRUE(run.finished);
    EXPECT_FALSE(run.won);
    EXPECT_EQ(run.lowestHealth, 0);
    EXPECT_EQ(Stored().main.chapter, 2);
    EXPECT_EQ(Stored().user_chapter.distance, run.meters);
}

TEST_F(RunJourney, ABattleWithoutGroundIsGivenUpAndTheNextOneLoads) {
    EnterHall();
    int& terrain = const_cast<config::ChapterConfig&>(config::Tb().TbChapter->Get(2)).TerrainId;
    const int ground = std::exchange(terrain, 404);
    Play("tap m_Btn_start");
    driver.Until([] { return Shows("The battle could not be loaded."); }, "the tip");
    terrain = ground;
    Play("until procedure ProcedureMainScene \n dismiss \n tap m_Btn_start \n until form UIBattleForm");
}

TEST(RunRepeatJourney, TheSameSeedGivesTheSameRunAndAnotherSeedAnother) {
    const auto history = [](std::uint64_t seed) {
        drive::DriverOptions options;
        options.client.seed = seed;
        drive::Driver driver(options);
        drive::EnterHall(driver);
        driver.Tap("m_Btn_start");
        base::Json states;
        for (int look = 0; look < 4; ++look) {
            PlayRun(driver, {.limitSeconds = 10});
            states.push_back(drive::RunState());
        }
        return states;
    };
    const base::Json first = history(5);
    EXPECT_EQ(history(5), first);
    EXPECT_NE(history(6), first);
}

} // namespace
