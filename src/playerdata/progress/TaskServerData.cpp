/*
 * Joins the player's task counters with the task and handbook tables to decide what can be
 * claimed. The counters are kept twice, as the list that goes to the snapshot and as a map by task
 * type for lookups, and both message handlers must keep the two in step. The red-dot pass picks
 * table rows for a page, finds the counters of each row's task type and applies that page's own
 * test.
 */
#include "playerdata/progress/TaskServerData.h"

#include "config/content/ProgressTables.h"
#include "config/content/TaskTables.h"
#include "playerdata/progress/ServiceDateServerData.h"
#include "server/reddot/FunctionShowManager.h"
#include "server/routing/BlockSupport.h"
#include "shell/constants/BusinessConstants.h"

namespace playerdata {

using namespace server;

namespace {

constexpr int kTaskFormScene = 0;
constexpr int kAchievementScene = 1;
constexpr int kOpeningDays = 7;

TaskServerData::TaskRows RowsOf(ETaskTimeType period, int scene, std::string_view taskType = {}) {
    return Tb().TbTask->GetTaskByTimeTypeAndSceneAndTaskType(base::EnumDescription(period), scene, taskType);
}

int TimesIn(const Task& counters, std::string_view timeType) {
    const auto period = base::EnumFromDescription<ETaskTimeType>(timeType);
    if (period == ETaskTimeType::Daily) return counters.daily_times;
    if (period == ETaskTimeType::Weekly) return counters.weekly_times;
    // The opening-days period and an unknown text both give 0, so such a row can pass the normal
    // test only if its requirement is 0 or less.
    return period == ETaskTimeType::Total ? counters.total_times : 0;
}

// Whether some row has counters that pass the test.
template <class Test>
bool AnyRow(const TaskServerData& block, const TaskServerData::TaskRows& rows, Test test) {
    return std::ranges::any_of(rows, [&](const config::TaskConfig* row) {
        const auto counters = block.GetTaskByTaskType(row->TaskType);
        // A row whose task type has no counters yet counts as not claimable, so the tests may use
        // the counters without a null check.
        return counters && test(*row, *counters);
    });
}

} // namespace

void TaskServerData::task(const Json& data) {
    if (Receive(data, _data)) _taskDic = IndexBy(_data, &Task::task_type);
}

void TaskServerData::_task(const Json& data) {
    if (IsMissing(data)) return;
    for (const auto& changed : FromJson<Records<Task>>(data)) {
        // List and map must receive the same record; updating just one would make the snapshot and
        // the lookups disagree.
        UpsertBy(_data, &Task::task_type, changed);
        _taskDic[changed->task_type] = changed;
    }
}

void TaskServerData::DataUpdated() {
    Snapshot().task = _data;
}

FirstCalculators TaskServerData::AddFirstCalRedDot() {
    return {{EFirstType::task, {this, &TaskServerData::OnCalTaskRedDot}}};
}

std::shared_ptr<Task> TaskServerData::GetTaskByTaskType(const std::string& taskType) const {
    return base::ValueOr(_taskDic, taskType);
}

std::shared_ptr<Task> TaskServerData::GetTaskByTaskType(ETaskType taskType) const {
    return GetTaskByTaskType(base::EnumDescription(taskType));
}

TaskServerData::TaskRows TaskServerData::GetAchievementTaskList() const {
    base::OrderedMap<std::string, TaskRows> chains;
    // Rows that share a task type form one achievement chain, kept in table order.
    for (const auto* row : RowsOf(ETaskTimeType::Total, kAchievementScene))
        chains[row->TaskType].push_back(row);

    TaskRows shown;
    for (const auto& [taskType, chain] : chains) {
        const auto counters = GetTaskByTaskType(taskType);
        // The highest claimed id stands for the last step, so ids must rise along a chain. The
        // empty check is needed because max has no result for an empty range.
        const int lastClaimed = counters && !counters->total_done.empty() ? std::ranges::max(counters->total_done) : 0;
        // With rows 101, 102 and 103 linked by PreId, a claim on 101 finds 102. After 103 no row
        // follows, and the finished chain is left out. With no claim the first row is shown.
        const auto* next = lastClaimed == 0 ? chain.front() : FindBy(chain, &config::TaskConfig::PreId, lastClaimed);
        if (next) shown.push_back(next);
    }
    return shown;
}

bool TaskServerData::CheckRedDotForTaskConfigs(const TaskRows& rows) const {
    return AnyRow(*this, rows, [](const config::TaskConfig& row, const Task& counters) {
        // A row for day 3 cannot light on day 2, even if its weekly count is already high enough.
        return TimeUtils::GetDayOfWeek() >= row.Day && counters.weekly_times >= row.Requirement &&
               !Contains(counters.weekly_done, row.Id);
    });
}

bool TaskServerData::CheckRedDotForServiceOpeningTaskCfg(const TaskRows& rows) const {
    return AnyRow(*this, rows, [](const config::TaskConfig& row, const Task& counters) {
        return counters.seven_times >= row.Requirement && !counters.ContainsInSevenDone(row.Id);
    });
}

bool TaskServerData::CheckRedDotForNormalTaskCfg(const TaskRows& rows) const {
    return AnyRow(*this, rows, [](const config::TaskConfig& row, const Task& counters) {
        // A claim in any of the four lists settles the row, while the count compared below comes
        // from the row's own period.
        const bool claimed = Contains(counters.daily_done, row.Id) || Contains(counters.weekly_done, row.Id) ||
                             Contains(counters.total_done, row.Id) || Contains(counters.seven_done, row.Id);
        return !claimed && TimesIn(counters, row.TimeType) >= row.Requirement;
    });
}

bool TaskServerData::CheckRedDotForHandbook(const std::vector<const config::HandbookConfig*>& rows) const {
    // The handbook's rewards are filed as rows of the sign-in task.
    const auto claims = GetTaskByTaskType(ETaskType::SignIn);
    const auto main = Snapshot().main;
    return claims && std::ranges::any_of(rows, [&](const config::HandbookConfig* row) {
               const auto type = base::EnumFromDescription<EUnLockType>(row->UnlockType);
               // Chapter unlocks compare with the chapter and other known types with the level;
               // before the main record arrives, progress is 1. An unreadable unlock type is
               // rejected in the next line.
               const int progress = !main ? 1 : type == EUnLockType::Chapter ? main->chapter : main->level;
               return type && progress >= row->UnlockValue && !Contains(claims->total_done, row->TaskId);
           });
}

void TaskServerData::OnCalTaskRedDot() {
    OnCalDailyRechargeRedDot();
    CalServiceOpeningRedDot();
    CalNormalTaskRedDot();
    CalHandbookTaskRedDot();
    Hall().FunctionShowManager().CaculateFunctionShow();
}

void TaskServerData::OnCalDailyRechargeRedDot() {
    using namespace shell::BusinessConstants::DailyRecharge;
    using enum ERedDotSingleType;
    const auto waits = [this](int scene, std::string_view taskType = {}) {
        return CheckRedDotForTaskConfigs(RowsOf(ETaskTimeType::Weekly, scene, taskType));
    };
    // The two progress dots share one scene and are told apart by task type.
    SetRedDotGroup(DailyRechargeAll,
                   {{DailyRecharge60, waits(DAILY_RECHARGE_SCENE_60)},
                    {DailyRecharge300, waits(DAILY_RECHARGE_SCENE_300)},
                    {DailyRechargeProgress60, waits(DAILY_RECHARGE_SCENE_PROGRESS, "weekly_charge_60_limit_day")},
                    {DailyRechargeProgress300, waits(DAILY_RECHARGE_SCENE_PROGRESS, "weekly_charge_300_limit_day")}});
}

void TaskServerData::CalServiceOpeningRedDot() {
    const auto rowsByDay = Tb().TbTask->GetTaskDicByData(base::EnumDescription(ETaskTimeType::Seven));
    const int today = TimeUtils::CalculateDaysFromNow(Block<ServiceDateServerData>().ReadData());
    // Stops at the smallest of the days elapsed, the days in the table and seven. On day 3 the
    // dots for days 1 to 3 are set, and later ones are not touched.
    for (int day = 1; day <= std::min({today, static_cast<int>(rowsByDay.size()), kOpeningDays}); ++day) {
        // Relies on the seven enum values being consecutive: day 3 is SevenTask1 + 2.
        const auto dot = static_cast<ERedDotSingleType>(static_cast<int>(ERedDotSingleType::SevenTask1) + day - 1);
        SetRedDot(dot, CheckRedDotForServiceOpeningTaskCfg(base::ValueOr(rowsByDay, day)));
    }
}

void TaskServerData::CalNormalTaskRedDot() {
    SetRedDot(ERedDotSingleType::DailyTask, CheckRedDotForNormalTaskCfg(RowsOf(ETaskTimeType::Daily, kTaskFormScene)));
    SetRedDot(ERedDotSingleType::WeeklyTask,
              CheckRedDotForNormalTaskCfg(RowsOf(ETaskTimeType::Weekly, kTaskFormScene)));
    SetRedDot(ERedDotSingleType::TotalTask,
              CheckRedDotForNormalTaskCfg(RowsOf(ETaskTimeType::Total, kAchievementScene)));
}

void TaskServerData::CalHandbookTaskRedDot() {
    using enum ERedDotSingleType;
    for (const auto& [enemyType, dot] : {std::pair(1, NormalHandbook), {2, EliteHandbook}, {3, BossHandbook}}) {
        const auto* rows = Tb().TbHandbook->GetListByEnemyType(enemyType);
        // An enemy type without rows turns its dot off instead of leaving the old state.
        SetRedDot(dot, rows && CheckRedDotForHandbook(*rows));
    }
}

} // namespace playerdata
