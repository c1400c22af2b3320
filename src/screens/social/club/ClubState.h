// Short ways to the player's club and to the club tables, for the club's screens.
#pragma once

#include "playerdata/social/AllianceServerData.h"

namespace screens::social {

playerdata::AllianceServerData& ClubData();
// Null outside a club.
std::shared_ptr<server::Alliance> OwnClub();
// Null until the server has spoken of clubs.
std::shared_ptr<server::UserAllianceParams> OwnStanding();

// 0 for a level that the table lacks.
int MaxMembersOf(int clubLevel);
int FundCostOf(int clubLevel);
// "[Deputy]"; empty for a position that the table lacks.
std::string PositionTag(int position);

} // namespace screens::social
