// The four boards, their milestones, and looking at and cheering another player.
#include "backend/social/Card.h"
#include "backend/social/Club.h"
#include "backend/social/Social.h"
#include "backend/state/Snapshot.h"
#include "config/ConfigUtil.h"
#include "config/content/ProgressTables.h"

namespace backend {
namespace {

using base::Json;

constexpr std::size_t kBoardLength = 50;

/// Of two equals, the older player is ahead.
template <class Key>
Json Board(Command& command, Key key) {
    std::vector<Card> cards = AllCards(command.world);
    // A stable sort keeps equal cards in the order AllCards gave them, so the tie rule rests on
    // that order; std::ranges::sort could shuffle them.
    std::ranges::stable_sort(cards, std::greater(), key);
    // The minimum keeps resize from padding a short board with blank cards: 12 cards stay 12,
    // while 80 are cut to 50.
    cards.resize(std::min(cards.size(), kBoardLength));
    return base::ToJson(cards);
}

Json ByChapter(Command& command) {
    // Pairs compare their first member first, so chapter 3 at distance 10 ranks above chapter 2 at
    // distance 900.
    return Board(command, [](const Card& card) { return std::pair(card.chapter, card.distance); });
}

Json ByGrade(Command& command) {
    return Board(command, &Card::grade);
}

Json ByWeapon(Command& command) {
    return Board(command, [](const Card& card) { return std::tuple(card.quality, card.star, card.weapon_level); });
}

Json ByClub(Command& command) {
    Json rows = Json::array();
    // Nothing is sorted here: clubs appear in the order AllClubs returns them.
    for (const Club& club : AllClubs(command.world)) {
        if (rows.size() == kBoardLength) break;
        rows.push_back({{"alliance", ClubRecord(command.world, club)},
                        {"captain", base::ToJson(CardOf(command.world, club.captain))}});
    }
    return rows;
}

Json ClaimMilestone(Command& command) {
    const auto& row = Existing(command.tables.TbRankTarget->GetOrDefault(command.Int("rank_award_id")));
    // Milestones gets only the world, so this claim is not tied to the claiming player's own
    // standing.
    const std::vector<Milestone> reached = Milestones(command.world);
    Require(FindBy(reached, &Milestone::rank_target_id, row.Id), Code::NotReady);
    Command::Claim(command.player.rank_target.rank_target_ids, row.Id);
    return command.Grant(config::ConfigUtil::GetRewards(row));
}

Json View(Command& command) {
    const Player player = Existing(command.world.LoadPlayer(command.Int("user_id")));
    // The whole snapshot is built, but only the three lists named below are copied from it into
    // the reply.
    const Json state = Snapshot(command.world, player);
    const std::optional<Club> club = LoadClub(command.world, player.alliance_params.alliance_id);
    Json profile = base::ToJson(CardOf(command.world, player.main.id));
    profile["alliance_name"] = club ? club->name : "";
    profile["alliance_position"] = player.alliance_params.position;
    for (const char* list : {"equipment", "equipment_cell", "weapon"})
        profile[list] = state.at(list);
    return profile;
}

Json Cheer(Command& command) {
    World& world = command.world;
    // This refers into the daily_params vector, so do not use it after anything that may add a
    // record to that list.
    int& today = Ensure(command.player.daily_params, &DailyParams::params_type, "worship_times").points;
    // The count before this cheer is compared: with a limit of 3, counts 0, 1 and 2 pass, and 3 is
    // refused.
    Require(today++ < world.Basic("worship_limit"), Code::LimitReached);
    // A player cheering themselves is changed through command.player. A second copy loaded from
    // the world would compete with the one saved after the command.
    if (const int id = command.Int("user_id"); id == command.player.main.id) {
        Increase(command.player.ledger.worshiped_times, 1);
    } else {
        Player idol = Existing(world.LoadPlayer(id));
        Increase(idol.ledger.worshiped_times, 1);
        // The idol is a separate copy that the command does not hold, so it has to be saved here.
        world.SavePlayer(idol);
    }
    command.Progress("worship_times");
    return command.Grant(base::FromJson<Awards>(world.Seed("Gifts").at("cheer")));
}

} // namespace

void AddRankingCommands(Commands& commands) {
    commands["users_rank_by_chapter"] = ByChapter;
    commands["users_rank_by_grade"] = ByGrade;
    commands["users_rank_by_weapon"] = ByWeapon;
    commands["users_rank_by_alliance"] = ByClub;
    commands["get_users_rank_award"] = ClaimMilestone;
    commands["view_user"] = View;
    commands["worship_user"] = Cheer;
}

} // namespace backend
