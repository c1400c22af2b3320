// The player's invite code and claimed stages, and the players they have invited.
#pragma once

#include "server/records/InviteRecords.h"
#include "server/routing/DataBase.h"

namespace playerdata {

class InviteServerData : public server::DataBase<std::shared_ptr<server::InviteState>>,
                         public server::IRedDotCalculate {
public:
    // Starts with an empty state rather than null, because OnCalInviteRedDot reads stage_award
    // without a null check and can be run by invite data before any state has arrived.
    InviteServerData() : DataBase(std::make_shared<server::InviteState>()) {}

    void invite(const base::Json& data);
    void _invite(const base::Json& data) { invite(data); }
    void invite_state(const base::Json& data);
    void _invite_state(const base::Json& data) { invite_state(data); }
    void DataUpdated() override;
    server::FirstCalculators AddFirstCalRedDot() override;

    const server::Records<server::Invite>& GetInviteServarData() const { return _inviteData; }
    void OnCalInviteRedDot();

private:
    // Held beside _data, since the base class stores just the invite state; DataUpdated publishes
    // both.
    server::Records<server::Invite> _inviteData;
};

} // namespace playerdata
