// Starting and settling a chapter's run, the boxes along its track, and its challenges.
#include "backend/commands/Families.h"
#include "config/ConfigUtil.h"
#include "config/content/ChapterTables.h"
#include "config/content/ProgressTables.h"
#include "config/global/BasicTables.h"

namespace backend {
namespace {

constexpr int kTutorialChapter = 1;
constexpr int kMostKills = 100000;
constexpr std::size_t kLongestRunMark = 64;

Awards ItemsOf(const config::ConfigRowBase& row) {
    return config::ConfigUtil::Get<int, int>(row, "Item", "ItemAmount");
}

void CountKills(Command& command) {
    for (const char* kills : {"kill_monster", "kill_warden", "kill_boss"})
        command.Progress(kills, command.Int(kills, 0, kMostKills));
}

// The tutorial is free, however often it is begun.
base::Json ChapterStart(Command& command) {
    Player& player = command.player;
    if (player.main.chapter > kTutorialChapter)
        command.Spend(kEnergy, command.tables.TbBase->Get("chapter_energy_cost").IntValue);
    player.user_chapter.challenging = player.main.chapter;
    player.ledger.doubling.clear();
    command.Progress("main_line_fight");
    return nullptr;
}

base::Json ChapterStatement(Command& command) {
    Player& player = command.player;
    const int chapter = command.Int("chapter", 1);
    const config::ChapterConfig& row = Existing(command.tables.TbChapter->GetOrDefault(chapter));
    const bool won = command.Flag("status");
    const int length = std::max(1, command.tables.TbChapterSpawn->GetSpawnDistance(chapter));
    const int distance = won ? length : std::min(command.Int("distance"), length);
    // A result sent again, after its reply was lost, is not counted twice; the refusal says what it brought.
    const auto run = base::MemberOr<std::string>(command.body, "run", "");
    Require(run.size() <= kLongestRunMark, Code::BadRequest);
    if (!run.empty() && run == player.ledger.counted_run)
        throw Refusal{Code::NoRun, base::ToJson(player.ledger.counted_awards)};
    Require(std::exchange(player.user_chapter.challenging, 0) != 0, Code::NoRun);
    Require(chapter <= player.main.chapter, Code::Locked);

    CountKills(command);
    GainPassExp(command, Pass::Runs, static_cast<double>(distance) / length);
    // Clearing the last chapter, too, takes the player on, past the table: what waits for its clearing asks for the
    // chapter after it. The last chapter stays the one to play.
    if (chapter == player.main.chapter) {
        player.user_chapter.distance = won ? 0 : std::max(player.user_chapter.distance, distance);
        player.main.chapter += won;
    }

    // The chapter's goods go by the share of the track that was run. Even a fall at the start brings a coin.
    Awards awards = Times(ItemsOf(row), static_cast<double>(distance) / length);
    awards.emplace_back(kMoney, std::max(1, std::min(command.Int("money"), row.MoneyThreshold)));
    player.ledger.doubling = awards;
    player.ledger.counted_run = run;
    base::Json granted = command.Grant(awards);
    player.ledger.counted_awards = base::FromJson<Awards>(granted);
    return granted;
}

base::Json DoubleAward(Command& command) {
    Require(command.Flag("bool_advertisement"), Code::NotAllowed);
    Require(!command.player.ledger.doubling.empty(), Code::AlreadyClaimed);
    command.Progress("advertisement_times");
    // The run's reward once more, and the reply is the whole of it, doubled: that is what the player now has from the
    // run.
    const auto once = base::FromJson<Awards>(command.Grant(std::exchange(command.player.ledger.doubling, {})));
    return base::ToJson(Times(once, 2));
}

base::Json ChapterBoxAward(Command& command) {
    Player& player = command.player;
    const config::ChapterBoxConfig& box = Existing(command.tables.TbChapterBox->GetOrDefault(command.Int("award_id")));
    Require(std::pair(player.main.chapter, player.user_chapter.distance) >= std::pair(box.Chapter, box.Requirement),
            Code::NotReady);
    Command::Claim(player.user_chapter.chapter_box, box.Id);
    return command.Grant(ItemsOf(box));
}

// A challenge costs nothing, so only its first win earns pass experience.
base::Json ChallengeSucceed(Command& command) {
    std::vector<int>& cleared = command.player.chapter_challenge.stage_cleared;
    const config::ChapterChallengeConfig& stage =
        Existing(command.tables.TbChapterChallenge->GetOrDefault(command.Int("challenge_id")));
    Require(command.player.main.chapter >= stage.ChapterRequirement, Code::Locked);
    Require(stage.PreId == 0 || Holds(cleared, stage.PreId), Code::Locked);
    CountKills(command);
    command.Progress("main_line_fight");
    if (command.Flag("status") && !Holds(cleared, stage.Id)) {
        cleared.push_back(stage.Id);
        GainPassExp(command, Pass::Runs, 1);
    }
    return nullptr;
}

base::Json ChallengeAward(Command& command) {
    ChapterChallenge& record = command.player.chapter_challenge;
    const config::ChapterChallengeConfig& stage =
        Existing(command.tables.TbChapterChallenge->GetOrDefault(command.Int("award_id")));
    Require(Holds(record.stage_cleared, stage.Id), Code::NotReady);
    Command::Claim(record.stage_award, stage.Id);
    return command.Grant(stage.ItemList);
}

} // namespace

void AddChapterCommands(Commands& commands) {
    commands["chapter_start"] = ChapterStart;
    commands["chapter_statement"] = ChapterStatement;
    commands["chapter_statement_award_multiply"] = DoubleAward;
    commands["chapter_box_award"] = ChapterBoxAward;
    commands["challenge_succeed"] = ChallengeSucceed;
    commands["challenge_award"] = ChallengeAward;
}

} // namespace backend
