/*
 * Groups tasks, point milestones and sign-in rewards by their text columns at construction, then
 * answers queries from those groups. Narrower queries start from a group and filter or scan it, so
 * an unknown type ends in an empty result. The milestones of "seven" have a further index by
 * requirement, which is built from the groups and so must come after them.
 */
#include "config/content/TaskTables.h"

#include "config/ConfigUtil.h"
#include "config/table/RowQueries.h"

namespace config {

TbTask::TbTask(ConfigByteBuffer& buffer) : Table(buffer) {
    GroupBy(m_dataByTimeType, DataList(), &Row::TimeType);
    GroupBy(m_dataByTaskType, DataList(), &Row::TaskType);
}

const RowList<TaskConfig>& TbTask::GetTaskByTimeType(std::string_view timeType) const {
    return GroupOrEmpty(m_dataByTimeType, timeType);
}

const RowList<TaskConfig>& TbTask::GetTasksByTaskType(std::string_view taskType) const {
    return GroupOrEmpty(m_dataByTaskType, taskType);
}

RowList<TaskConfig> TbTask::GetTaskByTimeTypeAndSceneAndTaskType(std::string_view timeTypeStr, int scene,
                                                                 std::string_view taskTypeStr) const {
    RowList<Row> tasks = AllWith(GetTaskByTimeType(timeTypeStr), &Row::Scene, scene);
    // The scene filter has already run, so an empty task type still leaves only the tasks of that
    // scene.
    return taskTypeStr.empty() ? tasks : AllWith(tasks, &Row::TaskType, taskTypeStr);
}

RowGroups<int, TaskConfig> TbTask::GetTaskDicByData(std::string_view taskTimeType) const {
    // Built anew on each call and returned by value; fetch it once and read the days from it
    // instead of calling for each day.
    RowGroups<int, Row> byDay;
    GroupBy(byDay, GetTaskByTimeType(taskTimeType), &Row::Day);
    return byDay;
}

RewardList TbTask::GetItemList(const TaskConfig& taskConfig) const {
    return ConfigUtil::GetRewards(taskConfig);
}

TbTaskIntegral::TbTaskIntegral(ConfigByteBuffer& buffer) : Table(buffer) {
    GroupBy(m_dataByTimeType, DataList(), &Row::TimeType);
    // Only the "seven" rows enter this index, so a requirement may recur under another time type
    // without a clash.
    for (const Row* row : GetDataByTimeType("seven"))
        AddUnique(m_openingDaysByRequirement, row->Requirement, *row, "Requirement");
}

const RowList<TaskIntegralConfig>& TbTaskIntegral::GetDataByTimeType(std::string_view timeType) const {
    return GroupOrEmpty(m_dataByTimeType, timeType);
}

RowList<TaskIntegralConfig> TbTaskIntegral::GetDataByTimeTypeWithoutEnd(std::string_view timeType) const {
    // A copy, so that dropping the last entry leaves the stored group whole.
    RowList<Row> milestones = GetDataByTimeType(timeType);
    // Drops the last row of the list, whatever its requirement: three milestones leave the first
    // two, and a single one leaves none. The test is needed because pop_back on an empty list is
    // undefined.
    if (!milestones.empty()) milestones.pop_back();
    return milestones;
}

const TaskIntegralConfig* TbTaskIntegral::GetDataByTimeTypeAndRequirement(std::string_view timeType,
                                                                          int requirement) const {
    return FirstWith(GetDataByTimeType(timeType), &Row::Requirement, requirement);
}

const TaskIntegralConfig* TbTaskIntegral::GetTaskIntrgralConfigByRequirement(int requirement) const {
    return base::ValueOr(m_openingDaysByRequirement, requirement);
}

const TaskIntegralConfig& TbTaskIntegral::GetEndAwardRequirement() const {
    // Takes the greatest requirement, not the last row: for 20, 60, 40 it finds 60. Without
    // "seven" rows the index is empty, so the lookup misses whatever MaxOf gives, and the throw
    // follows.
    const Row* last = GetTaskIntrgralConfigByRequirement(MaxOf(GetDataByTimeType("seven"), &Row::Requirement));
    if (!last) throw KeyNotFoundException("the opening days have no milestones");
    return *last;
}

RewardList TbTaskIntegral::GetItemList(const TaskIntegralConfig& taskConfig) const {
    return ConfigUtil::GetRewards(taskConfig);
}

void SigningConfig::PostInit() {
    // Done once per row here, whereas tasks and milestones build their lists on request.
    ItemList = ConfigUtil::GetRewards(*this);
}

TbSigning::TbSigning(ConfigByteBuffer& buffer) : Table(buffer) {
    GroupBy(m_dataBySignType, DataList(), &Row::SignType);
}

const RowList<SigningConfig>& TbSigning::GetDataBySignType(std::string_view signType) const {
    return GroupOrEmpty(m_dataBySignType, signType);
}

const SigningConfig* TbSigning::GetAccByRequirement(int requirement) const {
    // Searches only the "accumulate" rows; a row of another sign type with the same requirement is
    // not considered.
    return FirstWith(GetDataBySignType("accumulate"), &Row::Requirement, requirement);
}

} // namespace config
