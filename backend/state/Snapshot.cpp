#include "backend/state/Snapshot.h"

#include "backend/Calendar.h"
#include "backend/social/Card.h"
#include "backend/social/Club.h"
#include "backend/social/Social.h"
#include "backend/state/GrowthStrength.h"

namespace backend {

base::Json Snapshot(World& world, const Player& player) {
    using base::Json;
    Json snapshot = player.ToJson();
    snapshot.erase("ledger");

    snapshot.erase("alliance_params");
    snapshot["alliance"] = ClubBlock(world, player);

    for (std::size_t i = 0; i < player.weapon.size(); ++i)
        snapshot["weapon"][i] = base::ToJson(Rated(*world.tables, player.weapon[i]));
    for (std::size_t i = 0; i < player.hero.size(); ++i)
        snapshot["hero"][i] = base::ToJson(Rated(*world.tables, player.hero[i]));
    snapshot["attribute"] = AttributeRecord(world, player);
    // Each player gets the opening days, however old the save is.
    snapshot["service_date"] = StartOfDay(DayOf(player.main.create_stamp));
    snapshot["public_mail"] = PublicMails(world);
    snapshot["milestone"] = base::ToJson(AnnouncedMilestones(world));
    snapshot["invite"] = Invitees(world, player);

    // The client has blocks for these, but no screen that would fill them.
    for (const char* list : {"wing", "mount", "achievement_task"})
        snapshot[list] = Json::array();
    for (const char* record : {"black_market", "challenge", "role_params"})
        snapshot[record] = Json::object();
    return snapshot;
}

} // namespace backend
