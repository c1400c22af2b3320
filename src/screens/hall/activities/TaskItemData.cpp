/*
 * Joins a row of the task table with the player's record for that task type, and works out from
 * the two whether the task is running, claimable or claimed. The result is a snapshot: the
 * constructor reads the record once, so a list has to build its tasks again after the record
 * changes. Sorting, progress and description then work on the stored values alone.
 */
#include "screens/hall/activities/TaskItemData.h"

#include "config/content/TaskTables.h"
#include "config/global/FunctionTables.h"
#include "playerdata/progress/TaskServerData.h"
#include "screens/hall/activities/Support.h"
#include "shell/registry/CustomGameEntry.h"
#include "ui/effects/UIEffectManager.h"
#include "ui/form/UIFixBaseForm.h"

namespace screens {

using namespace support;

TaskItemData::TaskItemData(const config::TaskConfig* row) : TaskConfig(row) {
    InitItemStatus();
}

// Each early return leaves the defaults, a task in progress with a count of 0, so a missing record
// or field is shown as nothing done yet.
void TaskItemData::InitItemStatus() {
    TaskData = Block<playerdata::TaskServerData>().GetTaskByTaskType(TaskConfig->TaskType);
    if (!TaskData) return;
    // The record's fields are named after the periods: "daily_times", "seven_done".
    const int* times = base::FindJsonField<int>(*TaskData, TaskConfig->TimeType + "_times");
    const auto* done = base::FindJsonField<std::vector<int>>(*TaskData, TaskConfig->TimeType + "_done");
    if (!times || !done) return;
    TaskTimes = *times;
    if (TaskTimes >= TaskConfig->Requirement) ItemStatus = TaskItemStatus::Compeleted;
    // This test has to come second, since a claimed task still meets its requirement. With a
    // requirement of 5 and a count of 7 the task is first Compeleted, and becomes Finished if its
    // id is in the done list.
    if (server::Contains(*done, TaskConfig->Id)) ItemStatus = TaskItemStatus::Finished;
}

std::vector<TaskItemData> TaskItemData::Sorted(const std::vector<const config::TaskConfig*>& rows) {
    std::vector<TaskItemData> tasks(rows.begin(), rows.end());
    // The order is that of the enumerators' values, so renumbering TaskItemStatus reorders the
    // lists. Being stable, the sort keeps tasks of equal status in the order of `rows`.
    std::ranges::stable_sort(tasks, {}, &TaskItemData::ItemStatus);
    return tasks;
}

// A count of 7 against a requirement of 5 gives 1.4. A requirement of 0 or less counts as full,
// which also avoids the division by zero.
float TaskItemData::Progress() const {
    return TaskConfig->Requirement > 0 ? static_cast<float>(TaskTimes) / static_cast<float>(TaskConfig->Requirement)
                                       : 1;
}

std::string TaskItemData::Description() const {
    return Format(TaskConfig->Describe, TaskTimes);
}

// Without a row for the feature the list stays open, so that the player is not left with neither
// form.
void TaskItemData::EnterScene(EUIFormId list) const {
    if (!Tb().TbFunctionShow->GetOrDefault(TaskConfig->FunctionShowName)) return;
    DataUtil::OpenUIByFunction(TaskConfig->FunctionShowName, ui::FormData());
    if (auto* form = ui::UIExtension::GetUI<ui::UIFixBaseForm>(list)) form->Close();
}

void FlyPoints(const std::string& icon, const engine::Node* from, engine::Node* to, const base::Json& awards) {
    constexpr int kParticles = 5;
    constexpr float kSeconds = 1.1f;
    // The callback takes its own copy of the awards, because it runs after the flight, when the
    // caller's reference may be gone.
    shell::CustomGameEntry::Get<ui::UIEffectManager>()->PlayAwardParticleImageEffect(
        icon, kParticles, from->Position(), to, [awards] { DataUtil::OpenUIAward(awards); }, true, kSeconds);
}

} // namespace screens
