// The player's login counts and equipment figures, as received.
#pragma once

#include "server/records/ProgressRecords.h"
#include "server/routing/DataBase.h"

namespace playerdata {

class RoleParamsServerData : public server::DataBase<std::shared_ptr<server::RoleParams>> {
public:
    void role_params(const base::Json& data);
    void _role_params(const base::Json& data);
};

} // namespace playerdata
