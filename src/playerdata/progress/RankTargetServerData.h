// The rank targets whose reward the player has claimed.
#pragma once

#include "server/records/ProgressRecords.h"
#include "server/routing/DataBase.h"

namespace playerdata {

class RankTargetServerData : public server::DataBase<std::shared_ptr<server::RankTarget>> {
public:
    void rank_target(const base::Json& data);
    void _rank_target(const base::Json& data) { rank_target(data); }
    void DataUpdated() override;

    bool IsClaimed(int rankTargetId) const { return _data && server::Contains(_data->rank_target_ids, rankTargetId); }
};

} // namespace playerdata
