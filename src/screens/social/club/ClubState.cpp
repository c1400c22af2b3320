/*
 * Hands the club screens the server's club block, the club and standing within it, and single
 * values from the config tables. Nothing is kept here between calls, so a screen that needs one
 * steady value holds on to the result.
 */
#include "screens/social/club/ClubState.h"

#include "config/content/AllianceTables.h"
#include "config/loading/GameTables.h"

namespace screens::social {

playerdata::AllianceServerData& ClubData() {
    return server::Block<playerdata::AllianceServerData>();
}

std::shared_ptr<server::Alliance> OwnClub() {
    // The root can be missing as well as the club inside it, and a caller sees null either way.
    const auto root = ClubData().GetAllianceRoot();
    return root ? root->Alliance : nullptr;
}

std::shared_ptr<server::UserAllianceParams> OwnStanding() {
    return ClubData().GetAllianceParamsData();
}

int MaxMembersOf(int clubLevel) {
    const config::AllianceConfig* row = config::Tb().TbAlliance->GetAllianceByLevel(clubLevel);
    return row ? row->MaxMember : 0;
}

int FundCostOf(int clubLevel) {
    const config::AllianceConfig* row = config::Tb().TbAlliance->GetAllianceByLevel(clubLevel);
    return row ? row->FundCost : 0;
}

std::string PositionTag(int position) {
    const config::AlliancePositionConfig* row = config::Tb().TbAlliancePosition->GetPositionById(position);
    return row ? "[" + row->Name + "]" : "";
}

} // namespace screens::social
