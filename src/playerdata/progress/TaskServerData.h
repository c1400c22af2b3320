// One set of counters per task type. Daily, weekly and opening-days tasks, achievements, the daily-recharge page and
// the handbook all read their progress here.
#pragma once

#include "playerdata/progress/ProgressTypes.h"
#include "server/records/ProgressRecords.h"
#include "server/routing/DataBase.h"

#include <map>

namespace config {
struct HandbookConfig;
struct TaskConfig;
} // namespace config

namespace playerdata {

class TaskServerData : public server::DataBase<server::Records<server::Task>>, public server::IRedDotCalculate {
public:
    using TaskRows = std::vector<const config::TaskConfig*>;

    void task(const base::Json& data);
    void _task(const base::Json& data);
    void DataUpdated() override;
    server::FirstCalculators AddFirstCalRedDot() override;

    std::shared_ptr<server::Task> GetTaskByTaskType(const std::string& taskType) const;
    std::shared_ptr<server::Task> GetTaskByTaskType(ETaskType taskType) const;
    // The next row of each achievement chain that is not complete.
    TaskRows GetAchievementTaskList() const;

    // Whether one of the rows can be claimed: on the daily-recharge page, in the opening days, on the task form.
    bool CheckRedDotForTaskConfigs(const TaskRows& rows) const;
    bool CheckRedDotForServiceOpeningTaskCfg(const TaskRows& rows) const;
    bool CheckRedDotForNormalTaskCfg(const TaskRows& rows) const;
    bool CheckRedDotForHandbook(const std::vector<const config::HandbookConfig*>& rows) const;

    void OnCalTaskRedDot();
    void OnCalDailyRechargeRedDot();
    void CalServiceOpeningRedDot();
    void CalNormalTaskRedDot();
    void CalHandbookTaskRedDot();

private:
    std::map<std::string, std::shared_ptr<server::Task>> _taskDic;
};

} // namespace playerdata
