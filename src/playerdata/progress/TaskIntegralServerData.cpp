/*
 * Tracks task points and claimed chests in one record per period, keyed by the text of its time
 * type. Full and partial messages fill the same map. Chest state is worked out by comparing a
 * table row with the record of its period, and the page, the status and the red dots are built on
 * that comparison.
 */
#include "playerdata/progress/TaskIntegralServerData.h"

#include "config/content/TaskTables.h"
#include "playerdata/progress/ChestPage.h"
#include "server/reddot/FunctionShowManager.h"
#include "server/routing/BlockSupport.h"

namespace playerdata {

using namespace server;
using shell::BusinessConstants::TaskItemStatus;

namespace {

const TaskIntegralServerData::Chests& ChestsOf(ETaskTimeType period) {
    return Tb().TbTaskIntegral->GetDataByTimeType(base::EnumDescription(period));
}

} // namespace

void TaskIntegralServerData::task_integral(const Json& data) {
    // Leaving here keeps the records already stored when the message has nothing to read.
    if (IsMissing(data)) return;
    // The new index replaces the whole map, so a period absent from the message is dropped.
    _data = IndexBy(FromJson<Records<TaskIntegral>>(data), &TaskIntegral::time_type);
    LogData(__func__, data);
}

void TaskIntegralServerData::_task_integral(const Json& data) {
    if (IsMissing(data)) return;
    const auto changed = FromJson<std::shared_ptr<TaskIntegral>>(data);
    // An update carries a single period; the records of the other periods stay.
    _data[changed->time_type] = changed;
    LogData(__func__, data);
}

FirstCalculators TaskIntegralServerData::AddFirstCalRedDot() {
    return {{EFirstType::TaskIntegral, {this, &TaskIntegralServerData::OnCalTaskIntegralRedDot}}};
}

std::shared_ptr<TaskIntegral> TaskIntegralServerData::GetTaskByTimeType(ETaskTimeType taskType) const {
    auto found = base::ValueOr(_data, base::EnumDescription(taskType));
    if (!found) Logger::Warning(base::Format("task type {0} not exist !!", taskType));
    return found;
}

TaskIntegralServerData::Chests TaskIntegralServerData::GetTaskIntegralConfigs(ETaskTimeType taskTimeType,
                                                                              int count) const {
    const std::string period = base::EnumDescription(taskTimeType);
    // The last chest of the opening days is their grand prize, which has a place of its own.
    const Chests all = taskTimeType == ETaskTimeType::Seven ? Tb().TbTaskIntegral->GetDataByTimeTypeWithoutEnd(period)
                                                            : ChestsOf(taskTimeType);
    const auto record = base::ValueOr(_data, period);
    // Claimed chests are matched by row id. A period without a record is paged as if nothing had
    // been claimed.
    return ChestPage(all, &config::TaskIntegralConfig::Id, record ? record->stage_award : std::vector<int>(), count);
}

float TaskIntegralServerData::GetProgress(ETaskTimeType taskTimeType, int count) const {
    const auto record = base::ValueOr(_data, base::EnumDescription(taskTimeType));
    return record
               ? ChestPageProgress(ChestsOf(taskTimeType), GetTaskIntegralConfigs(taskTimeType, count), record->points)
               : 0;
}

bool TaskIntegralServerData::IsGetAward(const config::TaskIntegralConfig& row) const {
    const auto record = base::ValueOr(_data, row.TimeType);
    return record && Contains(record->stage_award, row.Id);
}

bool TaskIntegralServerData::IsGetRequirement(const config::TaskIntegralConfig& row) const {
    const auto record = base::ValueOr(_data, row.TimeType);
    // Reaching the requirement exactly is enough: with 100 needed, 100 points open the chest and
    // 99 do not. Once its id is in stage_award the answer turns false, which also puts out the
    // dot.
    return record && record->points >= row.Requirement && !IsGetAward(row);
}

TaskItemStatus TaskIntegralServerData::GetTaskIntegralStats(const config::TaskIntegralConfig& row) const {
    // The claimed test must come first, since IsGetRequirement is false for a claimed chest too
    // and would make it look unfinished.
    if (IsGetAward(row)) return TaskItemStatus::Finished;
    return IsGetRequirement(row) ? TaskItemStatus::Compeleted : TaskItemStatus::Progressing;
}

bool TaskIntegralServerData::CheckTaskIntegralRedDot(const Chests& rows) const {
    return std::ranges::any_of(rows, [this](const auto* row) { return IsGetRequirement(*row); });
}

void TaskIntegralServerData::OnCalTaskIntegralRedDot() {
    CalServiceOpeningTaskIntegralRedDot();
    CalNormalTaskIntegralRedDot();
    Hall().FunctionShowManager().CaculateFunctionShow();
}

void TaskIntegralServerData::CalServiceOpeningTaskIntegralRedDot() {
    // The full list is used here, so the grand prize that GetTaskIntegralConfigs leaves out can
    // also light the dot.
    SetRedDot(ERedDotSingleType::ServiceOpeningTaskIntegral, CheckTaskIntegralRedDot(ChestsOf(ETaskTimeType::Seven)));
}

void TaskIntegralServerData::CalNormalTaskIntegralRedDot() {
    SetRedDot(ERedDotSingleType::DailyTaskIntegral, CheckTaskIntegralRedDot(ChestsOf(ETaskTimeType::Daily)));
    SetRedDot(ERedDotSingleType::WeeklyTaskIntegral, CheckTaskIntegralRedDot(ChestsOf(ETaskTimeType::Weekly)));
    // Each period has its own dot, so claiming a daily chest cannot hide a weekly or total one
    // that waits.
    SetRedDot(ERedDotSingleType::TotalTaskIntegral, CheckTaskIntegralRedDot(ChestsOf(ETaskTimeType::Total)));
}

} // namespace playerdata
