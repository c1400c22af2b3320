// The task points of each period and the chests they open, by time type.
#pragma once

#include "playerdata/progress/ProgressTypes.h"
#include "server/records/ProgressRecords.h"
#include "server/routing/DataBase.h"
#include "shell/constants/BusinessConstants.h"

#include <map>

namespace config {
struct TaskIntegralConfig;
} // namespace config

namespace playerdata {

class TaskIntegralServerData : public server::DataBase<std::map<std::string, std::shared_ptr<server::TaskIntegral>>>,
                               public server::IRedDotCalculate {
public:
    using Chests = std::vector<const config::TaskIntegralConfig*>;

    void task_integral(const base::Json& data);
    void _task_integral(const base::Json& data);
    server::FirstCalculators AddFirstCalRedDot() override;

    std::shared_ptr<server::TaskIntegral> GetTaskByTimeType(ETaskTimeType taskType) const;
    // The page of `count` chests that the player is working on, and how full its bar is.
    Chests GetTaskIntegralConfigs(ETaskTimeType taskTimeType, int count) const;
    float GetProgress(ETaskTimeType taskTimeType, int count) const;
    bool IsGetAward(const config::TaskIntegralConfig& row) const;
    // Reached and not yet claimed.
    bool IsGetRequirement(const config::TaskIntegralConfig& row) const;
    shell::BusinessConstants::TaskItemStatus GetTaskIntegralStats(const config::TaskIntegralConfig& row) const;

    bool CheckTaskIntegralRedDot(const Chests& rows) const;
    void OnCalTaskIntegralRedDot();
    void CalServiceOpeningTaskIntegralRedDot();
    void CalNormalTaskIntegralRedDot();
};

} // namespace playerdata
