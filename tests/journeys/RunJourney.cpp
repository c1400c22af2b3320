// Whole runs, played by the driver's bot: what a new player can win, how long it takes, and that it repeats.
#include "battle/rules/data/BattleRoleData.h"
#include "config/content/ChapterTables.h"
#include "config/content/EquipmentTables.h"
#include "config/content/LevelTables.h"
#include "config/loading/GameTables.h"
#include "engine/net/InProcessTransport.h"
#include "engine/net/Network.h"
#include "server/routing/MainSceneData.h"
#include "shell/procedures/BusinessProcedureBase.h"
#include "tests/client/JourneyTest.h"
#include "tools/drive/RunBot.h"

namespace {

using drive::PlayRun;
using drive::RunReport;

// Grow edits the player's records, so both tests that use it call it before EnterHall.
class RunJourney : public tests::JourneyTest {
protected:
    // That share of the way through weapons, talents and gear, with no gems, skins or club.
    void Grow(float share) {
        // The shares are rounded to whole steps. At 0.9 weapons reach level 18 and star 3, and
        // gear is of phase 3 and quality 6; at 0.3 they reach level 6 and star 1, with gear of
        // phase 1 and quality 2.
        Edit([share](backend::Command& command) {
            backend::Player& player = command.player;
            const auto part = [share](int most) { return base::RoundToInt(share * static_cast<float>(most)); };
            // Added before the loop below, so that these three are raised along with the weapons
            // already held.
            for (const int id : {1, 5, 14})
                player.weapon.push_back({.weapon_id = id});
            for (backend::Weapon& weapon : player.weapon)
                std::tie(weapon.level, weapon.star) = std::pair(part(20), part(3));
            for (const config::TalentConfig* talent : command.tables.TbTalent->DataList())
                if (talent->RequireLevel <= part(30)) player.talent.push_back({talent->Id, talent->TalentType});
            // Both values must match exactly, not merely be reached: a share whose phase and
            // quality meet in no row of the table adds no gear.
            for (const config::EquipmentConfig* piece : command.tables.TbEquipment->DataList())
                if (piece->Phase == part(3) && piece->EquipmentQuality == part(7))
                    player.equipment.push_back({player.NewRecordId(), piece->EquipmentClass, piece->EquipmentId});
            for (backend::EquipmentCell& cell : player.equipment_cell)
                cell.strengthen_level = part(30);
            player.spirit.star = part(20);
        });
    }

    // As the screens that offer these battles do.
    RunReport PlayRequested() {
        // The caller fills in BattleRequest() first, since this flag only asks for the change of
        // scene and names no battle.
        shell::BusinessProcedureBase::Current()->ChangeSceneTrigger = true;
        return PlayRun(driver);
    }
};

TEST_F(RunJourney, ANewPlayerWinsTheTutorialAndChapterTwoInTwoToFourMinutesEach) {
    Play("login");
    for (const int chapter : {1, 2}) {
        SCOPED_TRACE(chapter);
        // The login leads a new player straight into the tutorial, so only chapter 2 has to be
        // started from the hall.
        if (chapter > 1) Play("dismiss \n tap m_Btn_start");
        const RunReport run = PlayRun(driver);
        ASSERT_TRUE(run.finished && run.won);
        EXPECT_THAT(run.seconds, testing::AllOf(testing::Ge(120), testing::Le(240)));
        // A run in which the hero is hardly touched fails too: the chapters must cost some health.
        EXPECT_LT(run.lowestHealth, 0.95f);
        EXPECT_EQ(Stored().main.chapter, chapter + 1);
    }
}

// The server counts the tutorial, but its answer arrives cut short. The client asks for it again, as for a lost one,
// and the run ends as it should: with its rewards, in the hall, and the next run starts.
TEST_F(RunJourney, ATutorialWhoseResultIsCutShortStillEndsInTheHall) {
    auto& transport = dynamic_cast<engine::InProcessTransport&>(engine::Network::GetTransport());
    // The capture takes the old handler before the assignment replaces it, so the wrapper calls
    // the server and not itself.
    transport.onRequest = [server = transport.onRequest](const engine::HttpRequest& request) {
        engine::HttpResponse response = server(request);
        // The server has already carried the request out here, so the chapter counts and only the
        // answer is damaged. Each answer on this path is halved, a repeated one as well, so the
        // whole one has to come by another path.
        if (request.url.ends_with("/chapter_statement")) response.body.resize(response.body.size() / 2);
        return response;
    };
    Play("login");
    const RunReport run = PlayRun(driver);
    EXPECT_TRUE(run.finished && run.won);
    // First what the client holds, then the server's record: the two must agree after the repair.
    EXPECT_EQ(server::Player().chapter, 2);
    EXPECT_EQ(Stored().main.chapter, 2);
    Play("dismiss \n tap m_Btn_start \n until procedure ProcedureBattle");
}

TEST_F(RunJourney, AHeroWhoNeverSteersOrShopsLosesChapterTwo) {
    EnterHall();
    Play("tap m_Btn_start");
    const RunReport run = PlayRun(driver, {.attentive = false});
    EXPECT_TRUE(run.finished);
    EXPECT_FALSE(run.won);
    EXPECT_EQ(run.lowestHealth, 0);
    EXPECT_EQ(Stored().main.chapter, 2);
    // A lost run still leaves its distance on the server, the same as the bot measured.
    EXPECT_EQ(Stored().user_chapter.distance, run.meters);
}

TEST_F(RunJourney, AGrownPlayerWinsTheLastChapterWithinFourMinutes) {
    Grow(0.9f);
    EnterHall(12);
    Play("tap m_Btn_start");
    const RunReport run = PlayRun(driver);
    EXPECT_TRUE(run.won);
    EXPECT_LE(run.seconds, 240);
}

TEST_F(RunJourney, AChallengeIsWonAndTheClubBossIsFoughtUntilTheHeroFalls) {
    Grow(0.3f);
    EnterHall(3);
    battle::BattleRequest().SetMainlineChallenge(11);
    EXPECT_TRUE(PlayRequested().won);

    // The boss fight is expected to finish without a win, so the time limit below is what catches
    // one that drags on.
    battle::BattleRequest().SetAllianceBoss();
    const RunReport fight = PlayRequested();
    EXPECT_TRUE(fight.finished);
    EXPECT_FALSE(fight.won);
    EXPECT_LE(fight.seconds, 240);
}

TEST_F(RunJourney, ABattleWithoutGroundIsGivenUpAndTheNextOneLoads) {
    EnterHall();
    // A reference into the loaded table, so that writing through it changes the row that the
    // battle reads, and the same reference puts it back.
    int& terrain = const_cast<config::ChapterConfig&>(config::Tb().TbChapter->Get(2)).TerrainId;
    const int ground = std::exchange(terrain, 404);
    Play("tap m_Btn_start");
    // The ground is put back only after the tip, or the first battle might still find it and load.
    driver.Until([] { return Shows("The battle could not be loaded."); }, "the tip");
    terrain = ground;
    Play("until procedure ProcedureMainScene \n dismiss \n tap m_Btn_start \n until form UIBattleForm");
}

// Each history builds a driver of its own, so no state of one run reaches the next; the seed goes
// into the options before the driver is made from them.
TEST(RunRepeatJourney, TheSameSeedGivesTheSameRunAndAnotherSeedAnother) {
    const auto history = [](std::uint64_t seed) {
        drive::DriverOptions options;
        options.client.seed = seed;
        drive::Driver driver(options);
        drive::EnterHall(driver);
        driver.Tap("m_Btn_start");
        base::Json states;
        // Four looks, up to 10 seconds of play apart, and then the final report make five entries,
        // so runs that part midway differ even if they end alike.
        for (int look = 0; look < 4; ++look) {
            PlayRun(driver, {.limitSeconds = 10});
            states.push_back(drive::RunState());
        }
        // And on to the end, with the stores.
        states.push_back(base::ToJson(PlayRun(driver)));
        return states;
    };
    const base::Json first = history(5);
    // Without this, two runs that got stuck in the same way would pass as a repeat.
    EXPECT_EQ(first.back()["finished"], true);
    EXPECT_EQ(history(5), first);
    // Shows that the history does depend on the seed, without which the equality above would prove
    // little.
    EXPECT_NE(history(6), first);
}

} // namespace
