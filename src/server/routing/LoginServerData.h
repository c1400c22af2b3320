// A block for the login record. No state key is routed to it; MainSceneData holds the record in use.
#pragma once

#include "server/records/BaseServerData.h"
#include "server/routing/DataBase.h"

namespace server {

class LoginServerData : public DataBase<std::shared_ptr<Login>> {};

} // namespace server
