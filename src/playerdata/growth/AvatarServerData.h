// The cosmetics that the player owns, split by type. What is worn arrives with the attribute record instead.
#pragma once

#include "playerdata/growth/AvatarTypeServerData.h"
#include "server/routing/DataBase.h"

#include <map>

namespace playerdata {

class AvatarServerData : public server::DataBase<server::Records<server::Avatar>>, public server::IRedDotCalculate {
public:
    void avatar(const base::Json& data);
    void _avatar(const base::Json& data);
    void DataUpdated() override;
    server::FirstCalculators AddFirstCalRedDot() override;

    // Null when the player owns nothing of that type.
    std::shared_ptr<AvatarTypeServerData> GetAvatarTypeServerData(config::EAvatarType avatarType) const;
    static int GetCurAvatarId(config::EAvatarType avatarType);

    void SetData();
    void OnCalRedDot();

private:
    std::map<config::EAvatarType, std::shared_ptr<AvatarTypeServerData>> _dataDic;
};

} // namespace playerdata
