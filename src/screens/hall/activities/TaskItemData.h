// How far the player is with one task, and the things that every list of tasks does with it.
#pragma once

#include "base/Json.h"
#include "shell/constants/BusinessConstants.h"
#include "ui/catalogue/EUIFormId.h"

namespace config {
struct TaskConfig;
}
namespace engine {
class Node;
}
namespace server {
struct Task;
}

namespace screens {

using shell::BusinessConstants::TaskItemStatus;

struct TaskItemData {
    TaskItemData() = default;
    explicit TaskItemData(const config::TaskConfig* row);

    // What can be claimed comes first, and what has been claimed last.
    static std::vector<TaskItemData> Sorted(const std::vector<const config::TaskConfig*>& rows);

    // From 0, and past 1 once the task is more than done.
    float Progress() const;
    std::string Description() const;
    // Opens the feature in which the task is done, and closes the form that lists it.
    void EnterScene(ui::EUIFormId list) const;

    const config::TaskConfig* TaskConfig = nullptr;
    std::shared_ptr<server::Task> TaskData; // null until its type has been counted once
    TaskItemStatus ItemStatus = TaskItemStatus::Progressing;
    int TaskTimes = 0;

private:
    void InitItemStatus();
};

// A claimed task's points fly to their counter, and then the award popup opens.
void FlyPoints(const std::string& icon, const engine::Node* from, engine::Node* to, const base::Json& awards);

} // namespace screens
