/*
 * Passes full replies and changes alike through Receive, ignoring null and logging only what was
 * accepted.
 */
#include "playerdata/progress/ChallengeServerData.h"

#include "server/routing/BlockSupport.h"

namespace playerdata {

using namespace server;

void ChallengeServerData::challenge(const Json& data) {
    if (!data.is_null() && Receive(data, _data)) LogData(__func__, data);
}

void ChallengeServerData::_challenge(const Json& data) {
    if (!data.is_null() && Receive(data, _data)) LogData(__func__, data);
}

} // namespace playerdata
