// A club: one document that its members share. Each member's own standing is in that player's AllianceParams.
#pragma once

#include "backend/Command.h"

namespace backend {

struct Club {
    int alliance_id = 0, level = 1, area = 0, captain = 0, join_threshold = 1, fund = 0;
    int boss_damage = 0, boss_day = 0; ///< The damage counts for that day only.
    std::string name, notice;
    std::vector<int> members; ///< In the order in which they joined.
    VORLEK_FIELDS(alliance_id, level, area, captain, join_threshold, fund, boss_damage, boss_day, name, notice, members)
};

std::optional<Club> LoadClub(World& world, int id);
/// Highest level and fund first.
std::vector<Club> AllClubs(World& world);
/// A club without members is dissolved.
void SaveClub(World& world, const Club& club);
/// The player's club. Refuses a player who has none, or whose position is below that constant of TbBasic.
Club OwnClub(Command& command, std::string_view leastPosition = {});

/// None of these saves the club or the player.
Club FoundClub(World& world, Player& captain, std::string name);
void Enrol(World& world, Club& club, Player& player);
void Discharge(World& world, Club& club, Player& player);

/// The club as the client knows it.
base::Json ClubRecord(World& world, const Club& club);
/// The "alliance" member of the snapshot.
base::Json ClubBlock(World& world, const Player& player);

} // namespace backend
