#include "backend/state/Snapshot.h"

#include "backend/Calendar.h"
#include "backend/state/GrowthStrength.h"

namespace backend {

base::Json Snapshot(World& world, const Player& player) {
    using base::Json;
    Json snapshot = player.ToJson();
    snapshot.erase("ledger");

    Json params = std::move(snapshot["alliance_params"]);
    snapshot.erase("alliance_params");
    snapshot["alliance"] = {{"alliance", nullptr},
                            {"alliance_params", std::move(params)},
                            {"members", Json::array()},
                            {"captain_miss", false}};

    for (std::size_t i = 0; i < player.weapon.size(); ++i)
        snapshot["weapon"][i] = base::ToJson(Rated(*world.tables, player.weapon[i]));
    for (std::size_t i = 0; i < player.hero.size(); ++i)
        snapshot["hero"][i] = base::ToJson(Rated(*world.tables, player.hero[i]));
    snapshot["attribute"] = AttributeRecord(world, player);
    // Each player gets the opening days, however old the save is.
    snapshot["service_date"] = StartOfDay(DayOf(player.main.create_stamp));
    for (const char* list : {"public_mail", "milestone", "invite"})
        snapshot[list] = Json::array();
    return snapshot;
}

} // namespace backend
