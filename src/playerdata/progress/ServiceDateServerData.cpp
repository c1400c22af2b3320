/*
 * Stores one integer through Receive and copies it to the snapshot; TaskServerData reads it to
 * count the opening days.
 */
#include "playerdata/progress/ServiceDateServerData.h"

#include "server/routing/BlockSupport.h"

namespace playerdata {

using namespace server;

void ServiceDateServerData::service_date(const Json& data) {
    Receive(data, _data);
}

void ServiceDateServerData::DataUpdated() {
    Snapshot().service_date = _data;
}

} // namespace playerdata
