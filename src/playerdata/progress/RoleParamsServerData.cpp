/*
 * Reads the player's role record through Receive and logs it; an update takes the same path as the
 * first load.
 */
#include "playerdata/progress/RoleParamsServerData.h"

#include "server/routing/BlockSupport.h"

namespace playerdata {

using namespace server;

void RoleParamsServerData::role_params(const Json& data) {
    if (Receive(data, _data)) LogData(__func__, data);
}

void RoleParamsServerData::_role_params(const Json& data) {
    role_params(data);
    if (!data.is_null()) LogData(__func__, data);
}

} // namespace playerdata
