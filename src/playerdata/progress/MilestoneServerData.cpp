/*
 * Stores the reached rank targets as a list for the snapshot and as a map by rank_target_id for
 * lookups. The red dots join that map with the claims held by RankTargetServerData, so a dot needs
 * a target that is reached and not yet claimed.
 */
#include "playerdata/progress/MilestoneServerData.h"

#include "config/content/ProgressTables.h"
#include "playerdata/progress/RankTargetServerData.h"
#include "server/routing/BlockSupport.h"

namespace playerdata {

using namespace server;

void MilestoneServerData::milestone(const Json& data) {
    if (!Receive(data, _data)) return;
    for (const auto& reached : _data)
        _milestoneIdDic.emplace(reached->rank_target_id, reached);
    Logger::Debug("milestone data update success !!!" + base::JsonText(data));
}

void MilestoneServerData::DataUpdated() {
    Snapshot().milestone = _data;
}

FirstCalculators MilestoneServerData::AddFirstCalRedDot() {
    return {{EFirstType::Milestone, {this, &MilestoneServerData::CalRankProgressRedDot}}};
}

std::shared_ptr<Milestone> MilestoneServerData::CheckIsGet(int id) const {
    return base::ValueOr(_milestoneIdDic, id);
}

bool MilestoneServerData::CheckMileStoneRedDot(const std::vector<const config::RankTargetConfig*>& rows) const {
    return std::ranges::any_of(rows, [this](const auto* row) {
        // The table row's id serves both lookups, so reached and claimed targets share one set of
        // ids.
        return CheckIsGet(row->Id) && !Block<RankTargetServerData>().IsClaimed(row->Id);
    });
}

void MilestoneServerData::CalRankProgressRedDot() {
    const auto calculate = [this](ERankType rank, ERedDotSingleType dot) {
        // A ranking without table rows gets no call, and its dot stays as it was.
        if (const auto* rows = Tb().TbRankTarget->GetConfigListByType(static_cast<int>(rank)))
            SetRedDot(dot, CheckMileStoneRedDot(*rows));
    };
    calculate(ERankType::Chapter, ERedDotSingleType::ChapterMilestone);
    calculate(ERankType::Grade, ERedDotSingleType::GradeMileStone);
    calculate(ERankType::Weapon, ERedDotSingleType::WeaponMileStone);
    calculate(ERankType::Alliance, ERedDotSingleType::AllianceMileStone);
}

} // namespace playerdata
