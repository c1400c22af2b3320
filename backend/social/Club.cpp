/*
 * Loads, orders, stores and describes club documents, and moves players in and out of them.
 * LoadClub hands out a copy, so a change lasts only once SaveClub has written it. A membership is
 * held on both sides, as an id in the club's member list and as standing in the player's
 * AllianceParams, and Enrol and Discharge change the two together. The records for the client take
 * names and standings from stored cards instead of loading the members.
 */
#include "backend/social/Club.h"

#include "backend/Calendar.h"
#include "backend/social/Card.h"
#include "config/content/AllianceTables.h"

namespace backend {
namespace {

using base::Json;

Json MemberRecord(const Card& card) {
    return {{"user_id", card.user_id},
            {"user_name", card.name},
            {"level", card.level},
            {"grade", card.grade},
            {"position", card.position},
            {"last_login", card.last_login},
            {"contribution_history", card.contribution_history},
            {"head_icon", card.Worn("head_icon")},
            {"head_frame", card.Worn("head_frame")}};
}

} // namespace

std::optional<Club> LoadClub(World& world, int id) {
    // Id 0 stands for having no club and is not looked up.
    std::optional<Club> club = id == 0 ? std::nullopt : world.database.Load<Club>("club", id);
    const int today = DayOf(world.now);
    // The exchange stamps today and yields the day stored before. Damage stored on day 19 is
    // zeroed when the club is read on day 20, in this copy until it is saved.
    if (club && std::exchange(club->boss_day, today) != today) club->boss_damage = 0;
    return club;
}

std::vector<Club> AllClubs(World& world) {
    std::vector<Club> clubs = world.database.LoadAll<Club>("club");
    std::ranges::stable_sort(clubs, std::greater(), [](const Club& club) { return std::pair(club.level, club.fund); });
    return clubs;
}

void SaveClub(World& world, const Club& club) {
    // This returns before the captain's card is read, as a dissolved club reaches no milestone.
    if (club.members.empty()) return world.database.Erase("club", std::to_string(club.alliance_id));
    world.database.Save("club", club.alliance_id, club);
    ReachMilestones(world, CardOf(world, club.captain), {{"alliance", club.level}});
}

Club OwnClub(Command& command, std::string_view leastPosition) {
    const AllianceParams& standing = command.player.alliance_params;
    std::optional<Club> club = LoadClub(command.world, standing.alliance_id);
    Require(club.has_value(), Code::NoClub);
    // The position is compared with the number that TbBasic holds under this key. An empty key
    // lets any member pass.
    Require(leastPosition.empty() || standing.position >= command.world.Basic(leastPosition), Code::NoRight);
    return *std::move(club);
}

Club FoundClub(World& world, Player& captain, std::string name) {
    Club club{.alliance_id = world.database.NextNumber("club"),
              .area = captain.main.area,
              .captain = captain.main.id,
              .name = std::move(name)};
    // Enrol gives the lowest position, so the captain's must be set after it.
    Enrol(world, club, captain);
    captain.alliance_params.position = world.tables->TbAlliancePosition->GetMaxPosition();
    return club;
}

void Enrol(World& world, Club& club, Player& player) {
    const auto& positions = world.tables->TbAlliancePosition->DataList();
    club.members.push_back(player.main.id);
    AllianceParams& standing = player.alliance_params;
    standing.alliance_id = club.alliance_id;
    // The table must have at least one row, since the minimum of an empty range is undefined.
    standing.position = std::ranges::min(positions, {}, &config::AlliancePositionConfig::PositionId)->PositionId;
    standing.last_join = world.now;
}

// The day's counters stay, or hopping between clubs would refill them.
void Discharge(World& world, Club& club, Player& player) {
    // Erasing an id that is already gone changes nothing, which Leave relies on.
    std::erase(club.members, player.main.id);
    AllianceParams& standing = player.alliance_params;
    standing.alliance_id = standing.position = standing.contribution_history = 0;
    standing.last_exit = world.now;
}

Json ClubRecord(World& world, const Club& club) {
    Json record = base::ToJson(club);
    record.erase("boss_day");
    record.erase("members");
    record["captain_name"] = CardOf(world, club.captain).name;
    record["member_amount"] = club.members.size();
    return record;
}

Json ClubBlock(World& world, const Player& player) {
    Json block{{"alliance", nullptr},
               {"alliance_params", base::ToJson(player.alliance_params)},
               {"members", Json::array()},
               {"captain_miss", false}};
    // A player without a club gets the block as it stands, with a null club and no members.
    const std::optional<Club> club = LoadClub(world, player.alliance_params.alliance_id);
    if (!club) return block;

    block["alliance"] = ClubRecord(world, *club);
    for (const int member : club->members) {
        const Card card = CardOf(world, member);
        block["members"].push_back(MemberRecord(card));
        if (member == club->captain)
            block["captain_miss"] = world.now - card.last_login >= world.Basic("captain_disappear_threshold");
    }
    return block;
}

} // namespace backend
