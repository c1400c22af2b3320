/*
 * Keeps the invited players and the invite state, which arrive separately, and lights the red dot
 * when a stage is reached but not yet claimed. Either payload can change that, so both events run
 * the same calculation.
 */
#include "playerdata/social/InviteServerData.h"

#include "config/content/SocialTables.h"
#include "server/routing/BlockSupport.h"

namespace playerdata {

using namespace server;

void InviteServerData::invite(const Json& data) {
    Receive(data, _inviteData);
}

void InviteServerData::invite_state(const Json& data) {
    Receive(data, _data);
}

void InviteServerData::DataUpdated() {
    Snapshot().invite_state = _data;
    Snapshot().invite = _inviteData;
}

FirstCalculators InviteServerData::AddFirstCalRedDot() {
    const base::Action<> calculate{this, &InviteServerData::OnCalInviteRedDot};
    return {{EFirstType::Invite, calculate}, {EFirstType::InviteState, calculate}};
}

void InviteServerData::OnCalInviteRedDot() {
    const auto& stages = Tb().TbInvite->DataList();
    if (stages.empty()) return;
    const auto isWaiting = [this](const config::InviteConfig* stage) {
        // For a stage with Level 30 and NumberOfInvitees 3, invited players at levels 35, 30 and
        // 12 count as 2, so the stage is not reached.
        const auto qualified = std::ranges::count_if(
            _inviteData, [&](const auto& invited) { return invited->invite_user_level >= stage->Level; });
        return qualified >= stage->NumberOfInvitees && !Contains(_data->stage_award, stage->Id);
    };
    SetRedDot(ERedDotSingleType::Invite, !_inviteData.empty() && std::ranges::any_of(stages, isWaiting));
}

} // namespace playerdata
