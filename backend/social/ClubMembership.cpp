// Founding, finding, joining and leaving a club, and what its officers may do to it.
#include "backend/Calendar.h"
#include "backend/social/Card.h"
#include "backend/social/Club.h"
#include "backend/social/Social.h"
#include "base/Text.h"
#include "config/content/AllianceTables.h"
#include "config/content/LevelTables.h"
#include "config/global/BasicTables.h"

namespace backend {
namespace {

using base::Json;

constexpr int kClubsPerPage = 10;

// The mail is only added to the member in memory, so the caller has to save that player. A text
// missing from TbBasic becomes an empty string.
void Notify(World& world, Player& member, std::string_view contentKey, const std::string& subject) {
    const auto text = [&](std::string_view key) { return world.tables->TbBasic->GetStringValue(key).value_or(""); };
    SendMail(world, member, text("alliance_info_title"), base::Replace(text(contentKey), "{0}", subject));
}

std::string FreeName(Command& command) {
    World& world = command.world;
    std::string name =
        NameArg(command, "alliance_name", world.Basic("alliance_name_min_len"), world.Basic("alliance_name_max_len"));
    // All clubs are compared, the player's own included, so a rename that changes only upper and
    // lower case is refused as taken.
    for (const Club& club : AllClubs(world))
        Require(!base::EqualsIgnoreCase(club.name, name), Code::NameTaken);
    return name;
}

/// The member named by the command, who must rank below the player.
Player Subordinate(Command& command, const Club& club) {
    const int id = command.Int("member_id");
    Require(Holds(club.members, id), Code::NotFound);
    // This is a separate copy of the member, which the caller must save after changing it. Every
    // id in the member list is expected to have a stored player, since value() throws otherwise.
    Player member = command.world.LoadPlayer(id).value();
    // The comparison is strict, so equals cannot act on each other and players cannot name
    // themselves.
    Require(member.alliance_params.position < command.player.alliance_params.position, Code::NoRight);
    return member;
}

/// The two swap their positions.
void HandOver(World& world, Club& club, Player& captain, Player& successor) {
    // The swap keeps the highest position with exactly one member and leaves the former captain
    // with the successor's old one. Nothing is saved here. Callers save the club and whichever
    // player they loaded.
    std::swap(captain.alliance_params.position, successor.alliance_params.position);
    club.captain = successor.main.id;
    Notify(world, successor, "alliance_captain_position_content", club.name);
}

Json SearchPage(World& world, const std::vector<Club>& clubs, int page) {
    // Pages count from 1, so page 3 covers the indexes 20 to 29. A page below 1 would give
    // negative indexes, so callers must rule it out. The 64 bits keep a huge page number from
    // overflowing, and a page past the end gives an empty summary.
    const std::int64_t end = std::int64_t{page} * kClubsPerPage;
    Json summary = Json::array();
    for (std::int64_t i = end - kClubsPerPage; i < std::min<std::int64_t>(end, std::ssize(clubs)); ++i)
        summary.push_back(ClubRecord(world, clubs[i]));
    return {{"bool_last_page", end >= std::ssize(clubs)}, {"current_last", page}, {"summary", std::move(summary)}};
}

Json Search(Command& command) {
    return SearchPage(command.world, AllClubs(command.world), command.Int("page_index", 1));
}

// One club's record. The asker's own club block comes with the reply's changes, as with any other command, so a lobby
// that asks now and then learns of those who joined or left.
Json Info(Command& command) {
    const std::optional<Club> club = LoadClub(command.world, command.Int("alliance_id"));
    // Id 0 ends here too, because LoadClub returns nothing for it.
    Require(club.has_value(), Code::NotFound);
    return ClubRecord(command.world, *club);
}

Json SearchByName(Command& command) {
    const std::string wanted = base::ToLower(base::Trim(command.Arg<std::string>("alliance_name")));
    // The clubs arrive with the highest level first, and the stable sort below keeps that order
    // among names of equal length. A search for "owl" puts "Owl" before "Owls" and "Night Owl",
    // since no name containing the text can be shorter than the text.
    std::vector<Club> clubs = AllClubs(command.world);
    std::erase_if(clubs, [&](const Club& club) { return !base::Contains(base::ToLower(club.name), wanted); });
    // There is no second page of these, so the club of exactly that name must be on the first.
    std::ranges::stable_sort(clubs, {}, [](const Club& club) { return club.name.size(); });
    return SearchPage(command.world, clubs, 1);
}

Json Create(Command& command) {
    Require(command.player.alliance_params.alliance_id == 0, Code::InClub);
    // FreeName runs before FoundClub's body, so a refused name uses up no club number. The club is
    // stored last, once the price has been paid.
    const Club club = FoundClub(command.world, command.player, FreeName(command));
    command.Spend(kJade, command.world.Basic("create_alliance_jade"));
    SaveClub(command.world, club);
    return nullptr;
}

Json Join(Command& command) {
    Require(command.player.alliance_params.alliance_id == 0, Code::InClub);
    Club club = Existing(LoadClub(command.world, command.Int("alliance_id")));
    Require(command.player.main.level >= club.join_threshold, Code::BelowClubLevel);
    // The limit belongs to the club's present level. With room for 30, a club of 29 takes one more
    // and a club of 30 refuses.
    Require(std::ssize(club.members) < command.tables.TbAlliance->Get(club.level).MaxMember, Code::ClubFull);
    Enrol(command.world, club, command.player);
    SaveClub(command.world, club);
    return nullptr;
}

// A captain who leaves is followed by the highest and most deserving of the others.
Json Leave(Command& command) {
    World& world = command.world;
    Club club = OwnClub(command);
    // The player goes from the list first, or the search for a successor could pick the very
    // captain who is leaving.
    std::erase(club.members, command.player.main.id);
    if (club.captain == command.player.main.id && !club.members.empty()) {
        // Cards are enough to compare the members, so only the chosen one is loaded in full.
        // Position counts before contribution: position 3 with 50 beats position 2 with 900. On a
        // full tie the one who joined earliest wins, as max returns the first of equals.
        const auto merit = [&](int id) {
            const Card card = CardOf(world, id);
            return std::pair(card.position, card.contribution_history);
        };
        Player successor = world.LoadPlayer(std::ranges::max(club.members, {}, merit)).value();
        // This must come before Discharge, which sets the leaving player's position to 0. In the
        // other order the swap would hand that 0 to the successor.
        HandOver(world, club, command.player, successor);
        world.SavePlayer(successor);
    }
    Discharge(world, club, command.player);
    // If the last member has left, the list is empty and this erases the club.
    SaveClub(world, club);
    return nullptr;
}

Json Remove(Command& command) {
    Club club = OwnClub(command, "min_fire_member_position");
    Player member = Subordinate(command, club);
    Discharge(command.world, club, member);
    Notify(command.world, member, "alliance_fire_content", club.name);
    // The dismissed member is not the player giving the command but a copy loaded here, so it is
    // saved explicitly, with the mail in it.
    command.world.SavePlayer(member);
    SaveClub(command.world, club);
    return nullptr;
}

Json Appoint(Command& command) {
    Club club = OwnClub(command, "min_upgrade_position_position");
    Player member = Subordinate(command, club);
    const config::TbAlliancePosition& positions = *command.tables.TbAlliancePosition;
    const config::AlliancePositionConfig& post = Existing(positions.GetPositionById(command.Int("position")));
    // Officers may raise others up to their own position but no higher. Hence only a holder of the
    // highest position gets as far as the handover below.
    Require(post.PositionId <= command.player.alliance_params.position, Code::NoRight);

    // Giving away the highest position is a swap, so the club never has two captains. For any
    // other post the exchange stores the new position and yields the old one, which decides
    // between the mail for a rise and that for a fall. Appointing somebody to the post already
    // held sends none.
    if (post.PositionId == positions.GetMaxPosition())
        HandOver(command.world, club, command.player, member);
    else if (const int old = std::exchange(member.alliance_params.position, post.PositionId); old != post.PositionId)
        Notify(command.world, member,
               old < post.PositionId ? "alliance_up_position_content" : "alliance_down_position_content", post.Name);
    command.world.SavePlayer(member);
    SaveClub(command.world, club);
    return nullptr;
}

// Each step below the captain has to wait one day longer.
Json ReplaceCaptain(Command& command) {
    World& world = command.world;
    Club club = OwnClub(command, "min_apply_for_captain_position");
    Require(club.captain != command.player.main.id, Code::NotAllowed);
    Player captain = world.LoadPlayer(club.captain).value();
    // With the captain at position 4, a member at 2 is two steps below and waits the threshold
    // plus two days. A member at 3 waits the threshold plus one.
    const int steps = captain.alliance_params.position - command.player.alliance_params.position;
    Require(world.now - captain.ledger.last_seen >= steps * kSecondsPerDay + world.Basic("captain_disappear_threshold"),
            Code::NotReady);
    // The absent captain stays in the club, at the position that the player held until now.
    HandOver(world, club, captain, command.player);
    world.SavePlayer(captain);
    SaveClub(world, club);
    return nullptr;
}

Json Rename(Command& command) {
    Club club = OwnClub(command, "alliance_name_change_min_position");
    // The name is checked before the price is taken, so a refused name costs nothing.
    club.name = FreeName(command);
    command.Spend(kJade, command.world.Basic("alliance_name_change_cost"));
    SaveClub(command.world, club);
    return nullptr;
}

Json SetNotice(Command& command) {
    Club club = OwnClub(command, "min_set_notice_position");
    club.notice = command.Arg<std::string>("notice");
    // The length is in UTF-16 units, so a character outside the basic plane, such as most emoji,
    // counts as two.
    Require(base::Utf16Length(club.notice) <= command.world.Basic("max_notice_length"), Code::BadRequest);
    SaveClub(command.world, club);
    return nullptr;
}

Json SetThreshold(Command& command) {
    Club club = OwnClub(command, "min_set_join_threshold_position");
    // Only Join reads the threshold, so raising it puts out no present member.
    club.join_threshold = command.Int("threshold", 1, command.tables.TbLevel->MaxLevel);
    SaveClub(command.world, club);
    return nullptr;
}

} // namespace

void AddClubMembershipCommands(Commands& commands) {
    commands["search_alliance"] = Search;
    commands["query_alliance_by_name"] = SearchByName;
    commands["get_alliance_info"] = Info;
    commands["create_alliance"] = Create;
    commands["join_alliance"] = Join;
    commands["exit_alliance"] = Leave;
    commands["fire_member"] = Remove;
    commands["set_position"] = Appoint;
    commands["apply_for_captain"] = ReplaceCaptain;
    commands["change_alliance_name"] = Rename;
    commands["set_alliance_notice"] = SetNotice;
    commands["set_join_threshold"] = SetThreshold;
}

} // namespace backend
