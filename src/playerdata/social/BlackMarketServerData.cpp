/*
 * Replaces the held black market record from either payload key, and logs the data when Receive
 * reports success.
 */
#include "playerdata/social/BlackMarketServerData.h"

#include "server/routing/BlockSupport.h"

namespace playerdata {

using namespace server;

void BlackMarketServerData::black_market(const Json& data) {
    if (Receive(data, _data)) LogData(__func__, data);
}

void BlackMarketServerData::_black_market(const Json& data) {
    if (Receive(data, _data)) LogData(__func__, data);
}

} // namespace playerdata
