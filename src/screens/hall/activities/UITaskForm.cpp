/*
 * Draws the task screen and sends its claims. The selected tab decides what is shown: daily and
 * weekly tasks take turns in one list, and achievements have another. OnRefreshUI draws the tasks
 * and then the chests for that tab, on a normal opening, on a tap of the daily or weekly button
 * and after each finished claim. The rows only send a claim and show its reward, and the event
 * that follows brings their new state. Chest data is created for each redraw and released when a
 * chest is bound to something else.
 */
#include "screens/hall/activities/UITaskForm.h"

#include "config/content/TaskTables.h"
#include "playerdata/progress/TaskIntegralServerData.h"
#include "playerdata/progress/TaskServerData.h"
#include "screens/hall/activities/Support.h"
#include "shell/util/TableUtil.h"

namespace screens {
namespace {

using namespace support;
using playerdata::TaskIntegralServerData, playerdata::TaskServerData;
using shell::ETaskTimeType;
using enum TaskItemStatus;

} // namespace

void TaskItem::ShowByData() {
    const int needed = _data.TaskConfig->Requirement;
    SetText(_taskDescription, _data.Description());
    SetText(_taskPoints, _data.TaskConfig->Points);
    // Stops at the requirement: 12 done where 10 are needed reads 10/10.
    SetText(m_TxtM_Count, Format("{0}/{1}", std::min(_data.TaskTimes, needed), needed));
    // A fill of 1 is the full bar, so a larger Progress() is cut down to it.
    _taskProgress->fillAmount = std::min(_data.Progress(), 1.0f);
    SetShown(_statusBtnGetAward, _data.ItemStatus == Compeleted);
    SetShown(_statusBtnToDo, _data.ItemStatus == Progressing);
    SetShown(_statusIconFinish, _data.ItemStatus == Finished);
}

// SetUIEffect is virtual, so the member pointer reaches the override: a claim on an achievement
// opens the award window instead of sending points flying.
void TaskItem::OnClaim() {
    Api().task_done(_data.TaskConfig->Id, {this, &TaskItem::SetUIEffect});
}

void TaskItem::EnterScene() {
    _data.EnterScene(EUIFormId::UITaskForm);
}

// Looks the form up when the awards arrive, and does nothing if it is no longer there.
void TaskItem::SetUIEffect(const base::Json& awards) {
    if (const auto* form = ui::UIExtension::GetUI<UITaskForm>(EUIFormId::UITaskForm))
        FlyPoints(EffectIconString, _taskPoints->GetNode(), form->EffectTranform, awards);
}

void AchievementTaskItem::ShowByData() {
    TaskItem::ShowByData();
    CreateDefaultItemList(Tb().TbTask->GetItemList(*_data.TaskConfig), _itemListAward);
}

void AchievementTaskItem::SetUIEffect(const base::Json& awards) {
    DataUtil::OpenUIAward(awards);
}

// Keeps the address of the table's row, so the table has to outlive this object. The status is
// read here once and is not followed afterwards.
TaskIntegralItemData& TaskIntegralItemData::Create(int id) {
    TaskIntegralConfig = &Tb().TbTaskIntegral->Get(id);
    Status = Block<TaskIntegralServerData>().GetTaskIntegralStats(*TaskIntegralConfig);
    return *this;
}

// The old data is released only if another object takes its place, since binding the same one
// again leaves it in use. Null data empties the chest without redrawing it.
void TaskIntegralItem::BindData(int currentIndex, ui::CommonItemDataPtr data) {
    CommonItem::BindData(currentIndex, data);
    const auto previous = std::exchange(_itemData, data ? data->GetData<decltype(_itemData)>() : nullptr);
    if (previous != _itemData) ui::Creator::Release(previous);
    if (_itemData) ShowView();
}

// Claimable and opened go as two separate flags; a chest in Progressing has both false.
void TaskIntegralItem::ShowView() {
    ShowChest(Format("{0}", _itemData->TaskIntegralConfig->Requirement), _itemData->Status == Compeleted,
              _itemData->Status == Finished, m_boxAni);
}

// The form redraws the chests when the reply comes.
void TaskIntegralItem::Select(bool selected) {
    CommonItem::Select(selected);
    // Deselecting must neither claim nor open anything, and a chest without data has no row to
    // work with.
    if (!selected || !_itemData) return;
    const config::TaskIntegralConfig& row = *_itemData->TaskIntegralConfig;
    // Only a Compeleted chest is claimed; before and after that, a tap shows the contents.
    if (_itemData->Status == Compeleted)
        Api().task_integral_done(row.Id, ShowAward());
    else
        DataUtil::OpenBoxAward(Tb().TbTaskIntegral->GetItemList(row), GetNode()->Position());
}

void UITaskForm::OnOpen(const base::Any& userData) {
    UIFixBaseForm::OnOpen(userData);
    // A preload leaves the tabs and chests undrawn, and a later normal opening draws them through
    // OnRefreshUI.
    IsPreloadOpen() ? RefreshTaskListPreload() : OnRefreshUI();
}

void UITaskForm::OnRegisterEvent() {
    for (const EFirstType command : {EFirstType::TaskIntegralDone, EFirstType::TaskDone})
        Listen(command, {this, &UITaskForm::OnRefreshUI});
}

// Draws from _selectedTab, so whoever changes the tab must store it before calling.
void UITaskForm::OnRefreshUI() {
    RefreshTaskListUI(_selectedTab);
    ShowAccumulate(_selectedTab);
}

// Two rows are enough to have their template ready.
void UITaskForm::RefreshTaskListPreload() {
    // Achievement rows stand in the daily list here only as filling. The next daily or weekly
    // refresh replaces them.
    auto rows = Block<TaskServerData>().GetAchievementTaskList();
    // Shortens only: five rows become two, while a single row stays as it is.
    if (rows.size() > 2) rows.resize(2);
    m_ItemList_DailyTasks->Show(TaskItemData::Sorted(rows));
}

// The rows are set before SelectPanel shows their panel and stores the tab.
void UITaskForm::RefreshTaskListUI(ETaskTimeType tab) {
    if (tab == ETaskTimeType::Total)
        m_ItemList_Achievement->Show(TaskItemData::Sorted(Block<TaskServerData>().GetAchievementTaskList()));
    else
        m_ItemList_DailyTasks->Show(
            TaskItemData::Sorted(shell::TableUtil::GetTaskForNormalByTimeType(*Tb().TbTask, tab)));
    SelectPanel(tab);
}

// Besides switching the panels it stores the tab, so that a later event redraws the same one.
void UITaskForm::SelectPanel(ETaskTimeType tab) {
    _selectedTab = tab;
    const bool daily = tab == ETaskTimeType::Daily, weekly = tab == ETaskTimeType::Weekly;
    SetShown(m_Trans_NormalTask, daily || weekly);
    SetShown(m_Trans_TotalTask, !daily && !weekly);
    SetShown(m_Trans_TitleDaily, daily);
    SetShown(m_Trans_BgDaily, daily);
    SetShown(m_Trans_TitleWeekly, weekly);
    SetShown(m_Trans_BgWeekly, weekly);
    SetText(m_TxtM_Timer, weekly ? "Resets Weekly at 0:00 Monday" : "Resets Daily at 0:00");
    SetButtonMove(tab);
}

// The index is the distance from Daily, so Daily gives 0 and the enum has to go on in the order of
// the buttons listed here.
void UITaskForm::SetButtonMove(ETaskTimeType tab) {
    HangTabs({m_Btn_Daily, m_Btn_Weekly, m_Btn_Achievement},
             static_cast<int>(tab) - static_cast<int>(ETaskTimeType::Daily), _tabNormalSprite, _tabSelectedSprite);
}

// Builds new chest data at each call, so that each status is current. The list and the bar get the
// same count, so the bar measures the chests on show.
void UITaskForm::ShowAccumulate(ETaskTimeType tab) {
    const auto& points = Block<TaskIntegralServerData>();
    std::vector<std::shared_ptr<TaskIntegralItemData>> chests;
    for (const config::TaskIntegralConfig* row : points.GetTaskIntegralConfigs(tab, _accumulateCount))
        chests.push_back(ui::Creator::Create<TaskIntegralItemData>(row->Id));
    m_ItemList_AccSign->Show(chests);
    m_Img_progress->fillAmount = points.GetProgress(tab, _accumulateCount);
}

void UITaskForm::Btn_closeEvent() {
    Close();
}

// The tab is stored first, as OnRefreshUI reads it. The list is shared with the weekly tab, so it
// goes back to the top rather than keep the other tab's place.
void UITaskForm::Btn_DailyEvent() {
    _selectedTab = ETaskTimeType::Daily;
    ScrollToTop(m_ItemList_DailyTasks);
    OnRefreshUI();
}

void UITaskForm::Btn_WeeklyEvent() {
    _selectedTab = ETaskTimeType::Weekly;
    ScrollToTop(m_ItemList_DailyTasks);
    OnRefreshUI();
}

// Draws the achievements without touching the chests. SelectPanel, called on the way, stores the
// tab.
void UITaskForm::Btn_AchievementEvent() {
    RefreshTaskListUI(ETaskTimeType::Total);
}

} // namespace screens
