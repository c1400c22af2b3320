// The running patrol, the canteen's stored meals and the clock of the energy refill.
#pragma once

#include "server/records/ProgressRecords.h"
#include "server/routing/DataBase.h"

namespace config {
struct ChapterConfig;
} // namespace config

namespace playerdata {

class IdleServerData : public server::DataBase<std::shared_ptr<server::Idle>>, public server::IRedDotCalculate {
public:
    IdleServerData() : DataBase(std::make_shared<server::Idle>()) {}

    void idle(const base::Json& data);
    void _idle(const base::Json& data) { idle(data); }
    void _energy_update(const base::Json& data);
    void DataUpdated() override;
    server::FirstCalculators AddFirstCalRedDot() override;

    int GetStoredMealCount() const { return static_cast<int>(_data->canteen_meal.size()); }
    std::vector<int> GetStoredMealList() const { return _data->canteen_meal; }

    // The chapter whose patrol rates apply, those rates, and one of them per hour.
    static const config::ChapterConfig* GetPatrolAwardsByChapter();
    static server::AwardList GetIdleAwardList();
    static int GetIdleAmouts(int index);
    // What the patrol has gathered.
    const server::TripleList& GetAwardsData() const { return _data->rewards; }
    server::AwardList GetData() const;
    std::string GetPatrolTime() const;
    std::string GetAccumlatePatrolTime() const;

    // Today's fast patrols: those used, those taken for an advertisement, and whether they are unlimited.
    static int DailyParams();
    static int GetAdsTimes();
    static bool GetIdleFastInfinity();

    void OnCalIdleRedDot();
    void CalPatrolRedDot();
    void CalCanteenRedDot();

private:
    int PatrolStart() const { return static_cast<int>(_data->rewards_start); }
};

} // namespace playerdata
