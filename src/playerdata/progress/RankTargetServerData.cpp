/*
 * Holds the claimed rank targets that MilestoneServerData checks; a null message leaves the stored
 * record as it was.
 */
#include "playerdata/progress/RankTargetServerData.h"

#include "server/routing/BlockSupport.h"

namespace playerdata {

using namespace server;

void RankTargetServerData::rank_target(const Json& data) {
    if (!data.is_null()) Receive(data, _data);
}

void RankTargetServerData::DataUpdated() {
    Snapshot().rank_target = _data;
}

} // namespace playerdata
