// When the player's server opened, in seconds since 1970. The opening-days activity counts from it.
#pragma once

#include "server/routing/DataBase.h"

namespace playerdata {

class ServiceDateServerData : public server::DataBase<int> {
public:
    void service_date(const base::Json& data);
    void DataUpdated() override;
};

} // namespace playerdata
