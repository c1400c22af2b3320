/*
 * Keeps the completed task ids: achievement_task takes a whole list, while _achievement_task
 * appends one id without checking for duplicates, which do not affect ContainId.
 */
#include "playerdata/social/AchievementTaskServerData.h"

#include "server/routing/BlockSupport.h"

namespace playerdata {

using namespace server;

void AchievementTaskServerData::achievement_task(const Json& data) {
    if (Receive(data, _data)) LogData(__func__, data);
}

void AchievementTaskServerData::_achievement_task(const Json& data) {
    if (IsMissing(data)) return;
    _data.push_back(FromJson<int>(data));
    LogData(__func__, data);
}

} // namespace playerdata
