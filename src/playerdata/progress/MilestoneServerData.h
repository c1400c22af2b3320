// The rank targets that have been reached on this server, each with the player who was first.
#pragma once

#include "playerdata/progress/ProgressTypes.h"
#include "server/records/ProgressRecords.h"
#include "server/routing/DataBase.h"

#include <map>

namespace config {
struct RankTargetConfig;
} // namespace config

namespace playerdata {

class MilestoneServerData : public server::DataBase<server::Records<server::Milestone>>,
                            public server::IRedDotCalculate {
public:
    void milestone(const base::Json& data);
    void DataUpdated() override;
    server::FirstCalculators AddFirstCalRedDot() override;

    // Null while nobody has reached that rank target.
    std::shared_ptr<server::Milestone> CheckIsGet(int id) const;
    // Whether one of the targets is reached and its reward unclaimed.
    bool CheckMileStoneRedDot(const std::vector<const config::RankTargetConfig*>& rows) const;
    void CalRankProgressRedDot();

private:
    std::map<int, std::shared_ptr<server::Milestone>> _milestoneIdDic;
};

} // namespace playerdata
