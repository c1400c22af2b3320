/*
 * Fills the opening-days screen from the config tables and the player's records. Opening the form
 * and each finished claim of a task or chest go through FreshUI, which draws the points, then the
 * chests, then the day tabs. A tab carries its day's tasks and the list to show them in, so
 * selecting a tab is what fills the task list. Rows send their claims through Api() and leave
 * their own state alone, since the event that follows redraws them. The form keeps the index of
 * the chosen tab and hands it back to the tab list at each redraw.
 */
#include "screens/hall/activities/UIServiceOpeningActivityForm.h"

#include "config/content/TaskTables.h"
#include "engine/animation/Animator.h"
#include "engine/widgets/Slider.h"
#include "framework/localization/LocalizationComponent.h"
#include "playerdata/progress/ServiceDateServerData.h"
#include "playerdata/progress/TaskIntegralServerData.h"
#include "screens/hall/activities/Support.h"
#include "shell/time/TimeUtils.h"
#include "shell/util/TableUtil.h"
#include "startup/runtime/Logger.h"
#include "ui/list/ItemList.h"

namespace screens {
namespace {

using namespace support;
using playerdata::TaskIntegralServerData;
using startup::Logger;
using enum TaskItemStatus;

// Used for the task rows, the points record and the chests alike, so that all three speak of the
// same period.
constexpr auto kPeriod = shell::ETaskTimeType::Seven;
// Indexed by day minus one, so the order matters: day 1 reads SevenTask1 and day 7 reads
// SevenTask7.
constexpr std::array sevenETypes{ERedDotSingleType::SevenTask1, ERedDotSingleType::SevenTask2,
                                 ERedDotSingleType::SevenTask3, ERedDotSingleType::SevenTask4,
                                 ERedDotSingleType::SevenTask5, ERedDotSingleType::SevenTask6,
                                 ERedDotSingleType::SevenTask7};

// The fourth value logged tells whether the server record is missing. Such a task is printed in
// yellow, with an empty type at the end.
void LogTask(const TaskItemData& task) {
    const config::TaskConfig& row = *task.TaskConfig;
    Logger::Info(Format(task.TaskData ? "{0},{1},{2}: {3},{4}" : "<color=yellow>{0},{1},{2}: {3},{4}</color>", row.Id,
                        row.TaskType, row.Describe, !task.TaskData, task.TaskData ? task.TaskData->task_type : ""));
}

} // namespace

// ItemStatus shows at most one of the claim button, the go button and the finished icon.
void ServiceOpeningActivityTaskItem::ShowByData() {
    const config::TaskConfig& row = *_data.TaskConfig;
    SetText(TaskAwardNum, row.Points);
    SetText(TaskDescription, _data.Description());
    // The count stops at the requirement: 7 done where 5 are needed shows as 5/5.
    SetText(m_TxtM_Count, Format("{0}/{1}", std::min(_data.TaskTimes, row.Requirement), row.Requirement));
    TaskProgress->SetValue(_data.Progress());
    CreateDefaultItemList(Tb().TbTask->GetItemList(row), m_ItemList_Award, true);
    SetShown(BtnGetAward, _data.ItemStatus == Compeleted);
    SetShown(BtnToDo, _data.ItemStatus == Progressing);
    SetShown(CompletedIcon, _data.ItemStatus == Finished);
}

// Nothing is redrawn here. SetUIEffect goes along as the callback for the awards, and the button
// changes when the form refreshes.
void ServiceOpeningActivityTaskItem::OnClaim() {
    Api().task_done(_data.TaskConfig->Id, {this, &ServiceOpeningActivityTaskItem::SetUIEffect});
}

void ServiceOpeningActivityTaskItem::onToScene() {
    _data.EnterScene(EUIFormId::UIServiceOpeningActivityForm);
}

// Looks the form up when the awards arrive, as it may have been closed since the tap. Without a
// form no points fly.
void ServiceOpeningActivityTaskItem::SetUIEffect(const base::Json& awards) {
    if (const auto* form =
            ui::UIExtension::GetUI<UIServiceOpeningActivityForm>(EUIFormId::UIServiceOpeningActivityForm))
        FlyPoints(EffectIconString, TaskAwardNum->GetNode(), form->EffectTranform, awards);
}

// One claimable task is enough. Tasks that are Progressing or already Finished do not count.
bool ServiceOpeningActivityTaskSwitchItemData::IsRedPoint() const {
    return std::ranges::count(Tasks, Compeleted, &TaskItemData::ItemStatus) > 0;
}

// Draws the tab as unselected, and Select turns the marks over later. It also works out _isOpen,
// on which Select depends, so it has to run first.
void ServiceOpeningActivityTaskSwitchItem::ShowByData() {
    const int today = shell::TimeUtils::CalculateDaysFromNow(Block<playerdata::ServiceDateServerData>().ReadData());
    // With today at 3, days 1 to 3 are open and day 4 is still locked.
    _isOpen = today >= _data.DayValue;
    SetText(TaskDateText, framework::JoinWords("Day", _data.DayValue));
    SetShown(_SelectGo, false);
    SetShown(_UnSelectGo, true);
    SetShown(_CantSelectGo, !_isOpen);
    DataUtil::SetUIGray(_CantSelectGo, !_isOpen);
    GetClickButton()->SetInteractable(_isOpen);
    // A locked day never gets as far as the red dot lookup. Day 3 reads index 2, which is
    // SevenTask3.
    SetShown(_RedPointGo, _isOpen && DataUtil::CheckRedDot(sevenETypes.at(_data.DayValue - 1)));
}

// The day may have come since the tab was drawn, with the screen up: then the tap opens it, as it would have once the
// screen was opened again, rather than saying that it comes tomorrow.
void ServiceOpeningActivityTaskSwitchItem::OnClickLocked() {
    // Days still to wait: tab 5 on day 3 gives 2. Zero or less means that the day has come.
    const int days =
        _data.DayValue - shell::TimeUtils::CalculateDaysFromNow(Block<playerdata::ServiceDateServerData>().ReadData());
    if (days <= 0) {
        // Has to come before the list selects the tab, because Select does nothing until _isOpen
        // has been set here.
        ShowByData();
        if (auto* list = GetComponentInParent<ui::ItemListBase>()) list->Select(this);
        return;
    }
    // The count is at least 1 here, since zero and less returned above: 1 reads as tomorrow, 2 as
    // "in 2 days".
    ui::UIExtension::OpenTips(days <= 1 ? Format("Day {0} opens tomorrow.", _data.DayValue)
                                        : Format("Day {0} opens in {1} days.", _data.DayValue, days));
}

// A locked tab ignores selecting and deselecting alike. An open one swaps its marks and, when
// selected, puts its tasks into the list that the tabs share.
void ServiceOpeningActivityTaskSwitchItem::Select(bool selected) {
    if (!_isOpen) return;
    CommonItem::Select(selected);
    SetShown(_SelectGo, selected);
    SetShown(_UnSelectGo, !selected);
    if (selected) _data.TaskList->Show(_data.Tasks);
}

// Reads the status once, so a later change shows only when the item is built again. The row must
// not be null, and only its address is kept, so the table has to outlive the item.
ServiceOpeningTaskIntegralItemData::ServiceOpeningTaskIntegralItemData(const config::TaskIntegralConfig* row)
    : TaskIntegralConfig(row), TaskIntegralStatus(Block<TaskIntegralServerData>().GetTaskIntegralStats(*row)) {}

// Each status has its own look: closed while Progressing, animated while Compeleted, open once
// Finished.
void OpeningChest::ShowByData() {
    const TaskItemStatus status = _data.TaskIntegralStatus;
    SetShown(_imageClose, status == Progressing);
    SetShown(_imageOpen, status == Finished);
    SetShown(_sgp, status == Compeleted);
    if (status == Compeleted) _sgp->Play("idle", true);
}

// Only a Compeleted chest is claimed. The other two statuses open the list of contents at the
// chest's position, so a Finished chest can still be looked into.
void OpeningChest::OnTap() {
    const config::TaskIntegralConfig& row = *_data.TaskIntegralConfig;
    if (_data.TaskIntegralStatus == Compeleted)
        Api().task_integral_done(row.Id, ShowAward());
    else
        DataUtil::OpenBoxAward(Tb().TbTaskIntegral->GetItemList(row), GetNode()->Position());
}

void ServiceOpeningTaskIntegralItem::ShowByData() {
    OpeningChest::ShowByData();
    SetText(_pointsNum, _data.TaskIntegralConfig->Requirement);
}

// No list binds data to this chest, so it builds _data itself and then draws. It has to be called
// at each refresh, because the status is read only while _data is built.
void EndItem::CheckStatus() {
    _data = ServiceOpeningTaskIntegralItemData(&Tb().TbTaskIntegral->GetEndAwardRequirement());
    ShowByData();
    // The connecting picture appears once the final reward can be claimed, and stays after the
    // claim.
    SetShown(_connectImage, _data.TaskIntegralStatus != Progressing);
    CreateDefaultItemList(Tb().TbTaskIntegral->GetItemList(*_data.TaskIntegralConfig), _itemList, true);
}

void EndItem::Btn_EndPointsBoxEvent() {
    OnTap();
}

void UIServiceOpeningActivityForm::OnOpen(const base::Any& userData) {
    UIFixBaseForm::OnOpen(userData);
    FreshUI();
}

// Either claim redraws the whole screen, so the points, the chests and the tabs stay in step.
void UIServiceOpeningActivityForm::OnRegisterEvent() {
    for (const EFirstType command : {EFirstType::TaskIntegralDone, EFirstType::TaskDone})
        Listen(command, {this, &UIServiceOpeningActivityForm::FreshUI});
}

void UIServiceOpeningActivityForm::FreshUI() {
    CalculateUserPoints();
    RefreshTaskIntegralList();
    RefreshTaskList();
}

// The end figure comes from the last row of the chest table, so that table needs at least one row
// and its order matters.
void UIServiceOpeningActivityForm::CalculateUserPoints() {
    SetText(m_TxtM_EndPoints, Tb().TbTaskIntegral->DataList().back()->Requirement);
    _lastAward->CheckStatus();
    const auto record = Block<TaskIntegralServerData>().GetTaskByTimeType(kPeriod);
    // A player with no record for the period is shown 0 points.
    SetText(m_TxtM_StartPoints, record ? record->points : 0);
}

// The rows and the bar are asked for with the same count, so that the bar measures the chests on
// show. With no rows, an error is logged and the list and bar stay as they were.
void UIServiceOpeningActivityForm::RefreshTaskIntegralList() {
    const auto& points = Block<TaskIntegralServerData>();
    const auto rows = points.GetTaskIntegralConfigs(kPeriod, _integralCount);
    if (rows.empty()) return Logger::Error("taskIntegral列表为空");
    // Each row pointer becomes an item through the explicit constructor, which reads that chest's
    // status.
    m_ItemList_PointsTasksIntegralList->Show(std::vector<ServiceOpeningTaskIntegralItemData>(rows.begin(), rows.end()));
    m_Slider_Progress->SetValue(points.GetProgress(kPeriod, _integralCount));
}

// Days are read as 1 up to the number of entries, so the keys must run from 1 without a gap: seven
// entries mean days 1 to 7.
void UIServiceOpeningActivityForm::RefreshTaskList() {
    const auto rowsByDay = shell::TableUtil::GetTaskDicByData(*Tb().TbTask, kPeriod);
    if (rowsByDay.empty()) return Logger::Error("taskDay字典为空");
    std::vector<ServiceOpeningActivityTaskSwitchItemData> days;
    for (int day = 1; day <= std::ssize(rowsByDay); ++day) {
        days.push_back({day, TaskItemData::Sorted(rowsByDay.at(day)), m_ItemList_GetDailyAwardList});
        std::ranges::for_each(days.back().Tasks, LogTask);
    }
    // DefineSoltIndex stores each new choice, and the stored index is passed in again here. It
    // starts at 0, which is day 1.
    m_ItemList_DailyTaskList->Show(days, {this, &UIServiceOpeningActivityForm::DefineSoltIndex}, _selectDayTask);
}

void UIServiceOpeningActivityForm::Btn_CloseEvent() {
    Close();
}

} // namespace screens
