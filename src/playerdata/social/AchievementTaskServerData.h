// The ids of the achievement tasks that the player has completed.
#pragma once

#include "server/routing/DataBase.h"

namespace playerdata {

class AchievementTaskServerData : public server::DataBase<std::vector<int>> {
public:
    void achievement_task(const base::Json& data);
    void _achievement_task(const base::Json& data);

    bool ContainId(int id) const { return server::Contains(_data, id); }
};

} // namespace playerdata
