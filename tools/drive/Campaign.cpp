/*
 * Plays the game through on the server's clock and notes the player's state before each run next
 * to its outcome. Play lays out the sittings, Sit alternates chores with runs, and PlayOneRun
 * fills the report and decides whether the game is finished. They share the start of the current
 * sitting, against which both the time limit and the minute of a run are measured.
 */
#include "tools/drive/Campaign.h"

#include "backend/Server.h"
#include "backend/World.h"
#include "backend/state/Strength.h"
#include "config/content/ChapterTables.h"
#include "config/global/BasicTables.h"
#include "server/records/Main.h"
#include "server/routing/MainSceneData.h"
#include "tools/drive/Chores.h"
#include "tools/drive/Game.h"
#include "tools/drive/RunBot.h"

namespace drive {
namespace {

constexpr int kMinute = 60, kHour = 60 * kMinute;
constexpr int kSittingsADay = 2;
constexpr int kFirstSitting = kHour, kLaterSitting = 30 * kMinute;
// What a person would spend on the chores, which take the bot no time.
constexpr int kBetweenRuns = 45;

class Campaign {
public:
    explicit Campaign(Driver& driver) : m_driver(driver), m_world(driver.GetServer()->GetWorld()) {}

    CampaignReport Play(int days) {
        LogIn(m_driver);
        const int firstStart = m_start = m_world.now;
        PlayOneRun(); // The tutorial begins by itself.
        for (; m_sitting < days * kSittingsADay && !m_report.finished; ++m_sitting) {
            // Counted from the first start, so a sitting that overruns does not push back the
            // later ones: sitting 3 starts 3 * 24 / 2 = 36 hours after the first.
            m_start = firstStart + m_sitting * 24 * kHour / kSittingsADay;
            if (m_start > m_world.now) Rest(m_start - m_world.now);
            Sit(m_sitting == 0 ? kFirstSitting : kLaterSitting);
        }
        return m_report;
    }

private:
    backend::Player Stored() const { return m_world.LoadPlayer(server::Player().id).value(); }

    // The empty edit ends in a request, without which the server's clock stands still.
    void Rest(int seconds) {
        // Sleep is given hours: 45 seconds become 0.0125.
        m_driver.Sleep(static_cast<double>(seconds) / kHour);
        EditPlayer(m_driver, [](backend::Command&) {});
    }

    void Sit(int seconds) {
        while (!m_report.finished) {
            Rest(kBetweenRuns);
            DoChores(m_driver);
            ClosePopups(m_driver);
            // Checked only between runs, after the chores, so a run begun just before the limit is
            // played to its end and the last rewards are still collected.
            if (m_world.now >= m_start + seconds) return;
            if (Stored().main.energy < m_world.tables->TbBase->Get("chapter_energy_cost").IntValue)
                return m_report.sittingsCutShort.push_back(m_sitting);
            PlayOneRun();
        }
    }

    void PlayOneRun() {
        // Read before the run, because the report holds what the player went in with.
        const backend::Player player = Stored();
        CampaignRun run{.sitting = m_sitting,
                        .minute = (m_world.now - m_start) / kMinute,
                        .chapter = player.main.chapter,
                        .level = player.main.level,
                        .power = backend::StrengthOf(m_world, player).grade,
                        .stamina = player.main.energy};
        // The first run is already under way, so there is no button to tap for it.
        if (!m_report.runs.empty()) m_driver.Tap("m_Btn_start");
        const RunReport played = PlayRun(m_driver);
        if (!played.finished) throw std::runtime_error(fmt::format("Chapter {} does not end", run.chapter));
        run.won = played.won;
        run.meters = played.meters;
        run.seconds = base::RoundToInt(played.seconds);
        run.lowestHealth = base::RoundToInt(100 * played.lowestHealth);
        m_report.runs.push_back(run);
        // The last chapter is the one with no row at the next id.
        m_report.finished = run.won && !m_world.tables->TbChapter->GetOrDefault(run.chapter + 1);
    }

    Driver& m_driver;
    backend::World& m_world;
    CampaignReport m_report;
    int m_sitting = 0;
    int m_start = 0; // of the sitting, in the server's seconds
};

} // namespace

CampaignReport PlayCampaign(Driver& driver, int days) {
    // Campaign's constructor dereferences the server, so this has to come first.
    if (!driver.GetServer()) throw std::runtime_error("A campaign needs the server in this process");
    return Campaign(driver).Play(days);
}

} // namespace drive
