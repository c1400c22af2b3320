/*
 * Takes spirit records in through Receive and hands the current one to the snapshot.
 */
#include "playerdata/growth/SpiritServerData.h"

#include "server/routing/BlockSupport.h"

namespace playerdata {

using namespace server;

void SpiritServerData::spirit(const Json& data) {
    Receive(data, _data);
}

void SpiritServerData::DataUpdated() {
    Snapshot().spirit = _data;
}

} // namespace playerdata
