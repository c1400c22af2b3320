/*
 * Draws the weekly recharge page from the task tables and the player's progress, and sends the
 * claims for its rewards. Control runs downwards: ApplySelectionButtons fills the tabs,
 * OnSelectTabAction keeps the chosen tier, and RefreshContent redraws chests and weekday rows from
 * that tier. Items hold no logic for claiming; they call back into the container through actions
 * stored in their data. Every claim ends in TaskDone, whose follow-up starts again from the tabs.
 * A ticker keeps the time left current and redraws the content when the weekday changes.
 */
#include "screens/shop/offers/DailyRechargeContainer.h"

#include "config/content/TaskTables.h"
#include "engine/widgets/Slider.h"
#include "framework/localization/LocalizationComponent.h"
#include "screens/hall/activities/Support.h"
#include "screens/hall/activities/TaskItemData.h"
#include "shell/time/TimeUtils.h"
#include "ui/params/EStoreSkipType.h"

namespace screens {
namespace {

using namespace support;
using namespace shell::BusinessConstants::DailyRecharge;
namespace TimeUtils = shell::TimeUtils;

auto WeeklyTasks(int scene, std::string_view taskType = {}) {
    return Tb().TbTask->GetTaskByTimeTypeAndSceneAndTaskType(base::EnumDescription(shell::ETaskTimeType::Weekly), scene,
                                                             taskType);
}

ui::ItemPairs AwardsOf(const config::TaskConfig& row) {
    return PositivePairs(Tb().TbTask->GetItemList(row));
}

} // namespace

void DailyRechargePanelItem::ShowByData() {
    SetText(m_TxtM_Price, framework::JoinWords(_data.Price, "Tier"));
    SetShown(m_Trans_RedDot, _data.IsShowRedDot);
}

void DailyRechargePanelItem::Select(bool selected) {
    CommonItem::Select(selected);
    SetShown(m_ActiveGo, selected);
}

// The row must not be null, and it is kept by pointer, so it has to outlive this data. The state
// is worked out once, here; a later change in progress shows only when the container builds new
// items.
DailyRechargeItemData::DailyRechargeItemData(const config::TaskConfig* row, base::Action<int> onTaskDone)
    : TaskConfig(row), AwardApplyData(AwardsOf(*row)), OnTaskDone(std::move(onTaskDone)) {
    using enum DailyRechargeState;
    const TaskItemData task(row);
    ProgressStr = Format("{0}/{1}", task.TaskTimes, row->Requirement);
    ProgressValue = task.Progress();
    const int today = TimeUtils::GetDayOfWeek();
    // The order of the tests matters: a day still to come is Disable whatever its count. With Day
    // 3 and Requirement 60, a count of 40 gives Disable on day 2, Progressing on day 3 and Missed
    // on day 4. A count of 60 gives CanGetAward on day 3 and still on day 4, until the claim turns
    // it into Done.
    if (today < row->Day)
        State = Disable;
    else if (task.TaskTimes < row->Requirement)
        State = today == row->Day ? Progressing : Missed;
    else
        State = task.ItemStatus == TaskItemStatus::Finished ? Done : CanGetAward;
}

void DailyRechargeItem::ShowByData() {
    using enum DailyRechargeState;
    SetText(m_TxtTitle, _data.TaskConfig->Describe);
    SetText(m_TxtProgress, _data.ProgressStr);
    m_ProgressSlider->SetValue(_data.ProgressValue);
    // One node belongs to each state, and all five are set on every draw, so no button stays
    // behind from an earlier state.
    SetShown(m_BuyBtnGo, _data.State == Progressing);
    SetShown(m_GetAwardBtnGo, _data.State == CanGetAward);
    SetShown(m_AlreadyGotGo, _data.State == Done);
    SetShown(m_DisableBtnGo, _data.State == Disable);
    SetShown(m_MissedBtnGo, _data.State == Missed);
    CreateDefaultItemList(_data.AwardApplyData, m_ItemList);
}

void DailyRechargeItem::TaskDone() {
    _data.OnTaskDone(_data.TaskConfig->Id);
}

void DailyRechargeItem::OnToRecharge() {
    ui::UIExtension::OpenUI(EUIFormId::UIStoreForm, ui::FormData(ui::EStoreSkipType::Jade));
}

void DailyRechargeProgressItem::ShowByData() {
    SetText(m_TxtM_Day, Format("{0} Days", _data.Day));
    m_Img_Icon->sprite = _data.IsReceived ? m_SpriteReceived : m_SpriteUnReceived;
    SetShown(m_Trans_RedDot, _data.IsShowRedDot);
}

void DailyRechargeProgressItem::OnGetAward() {
    // Passes the item itself, since the container needs both its data and its position, where the
    // tooltip is placed.
    _data.OnGetAward(*this);
}

void StepProgress::SetStep(int step) {
    constexpr int kSteps = 6;
    // The lamps light at 2, 4 and 6 days. With 3 days only the first is on and the fill is 3 / 6 =
    // 0.5; with 7 the fill stops at 1. The cast to float comes before the division, which would
    // otherwise drop the fraction.
    SetShown(m_Trans_Marker1, step > 1);
    SetShown(m_Trans_Marker2, step > 3);
    SetShown(m_Trans_Marker3, step > 5);
    // A week has a day more than the track is long.
    m_Trans_Fill->SetLocalScale({static_cast<float>(std::min(step, kSteps)) / kSteps, 1, 1});
}

void DailyRechargeContainer::ApplySelectionButtons() {
    using enum shell::ETaskTaskType;
    // Both tiers share one progress scene, so only the task type tells their chests apart. The
    // weekday rows have a scene for each tier instead.
    const DailyRechargePanelItemData tiers[] = {
        {60, weekly_charge_60_limit_day, DAILY_RECHARGE_SCENE_60, DAILY_RECHARGE_SCENE_PROGRESS,
         DataUtil::CheckRedDot(ERedDotSingleType::DailyRecharge60)},
        {300, weekly_charge_300_limit_day, DAILY_RECHARGE_SCENE_300, DAILY_RECHARGE_SCENE_PROGRESS,
         DataUtil::CheckRedDot(ERedDotSingleType::DailyRecharge300)}};
    // Passing the kept index lets the same tier stay chosen when the page is redrawn after a
    // claim.
    m_SelectionBtnItemList->Show(tiers, {this, &DailyRechargeContainer::OnSelectTabAction}, _tabIndex);
}

void DailyRechargeContainer::OnSelectTabAction(int index) {
    _tabIndex = index;
    // Must be stored before RefreshContent, because both lists take their scenes from it. It is a
    // copy, so later redraws by the ticker need not ask the tab list.
    _selectPanelItemData = m_SelectionBtnItemList->GetData(index)->GetData<DailyRechargePanelItemData>();
    RefreshContent();
}

void DailyRechargeContainer::RefreshContent() {
    SetText(m_TextLeftTime, TimeUtils::CaculateDaysToMinute(TimeUtils::GetNextMonday()));
    // Noted before the rows are drawn: should the day change in between, the next tick still sees
    // a difference and draws again.
    _shownDay = TimeUtils::GetDayOfWeek();
    ApplyProgress();
    ApplyAwards();
    _countdown.Start({this, &DailyRechargeContainer::OnTick});
}

// Past midnight the day's rows move on: yesterday's top-up is missed and today's opens.
void DailyRechargeContainer::OnTick() {
    if (TimeUtils::GetDayOfWeek() != _shownDay) return RefreshContent();
    SetText(m_TextLeftTime, TimeUtils::CaculateDaysToMinute(TimeUtils::GetNextMonday()));
}

void DailyRechargeContainer::ApplyProgress() {
    std::vector<DailyRechargeProgressItemData> chests;
    int days = 0;
    for (const config::TaskConfig* row : WeeklyTasks(_selectPanelItemData.ProgressScene,
                                                     base::EnumDescription(_selectPanelItemData.ProgressTaskType))) {
        const TaskItemData task(row);
        // Each row overwrites the count, so the track shows that of the last row, or 0 if there
        // are no rows.
        days = task.TaskTimes;
        // IsFinished stays true after the claim, while the red dot shows only between reaching the
        // goal and claiming.
        chests.push_back({.IsFinished = task.ItemStatus != TaskItemStatus::Progressing,
                          .IsReceived = task.ItemStatus == TaskItemStatus::Finished,
                          .Day = row->Requirement,
                          .TaskId = row->Id,
                          .IsShowRedDot = task.ItemStatus == TaskItemStatus::Compeleted,
                          .OnGetAward = {this, &DailyRechargeContainer::OnGetProgressAward},
                          .AwardInfoList = AwardsOf(*row)});
    }
    m_ProgressItemList->Show(chests);
    m_StepProgress->SetStep(days);
}

void DailyRechargeContainer::ApplyAwards() {
    std::vector<DailyRechargeItemData> tasks;
    for (const config::TaskConfig* row : WeeklyTasks(_selectPanelItemData.Scene))
        tasks.push_back({row, {this, &DailyRechargeContainer::TaskDone}});
    m_RewardItemList->Show(tasks);
}

void DailyRechargeContainer::TaskDone(int taskId) {
    // Serves weekday rows and chests alike. The follow-up is the full redraw rather than
    // RefreshContent, because a claim can also change the red dots on the tabs.
    Api().task_done(taskId, ShowAward({this, &DailyRechargeContainer::ApplySelectionButtons}));
}

void DailyRechargeContainer::OnGetProgressAward(const DailyRechargeProgressItem& chest) {
    const DailyRechargeProgressItemData& data = chest.Data();
    // An unfinished chest only previews its rewards. IsReceived is tested after this, so a request
    // goes out just for a chest that is finished and unclaimed.
    if (!data.IsFinished) return m_ToolTipAward->ShowToolTip(data.AwardInfoList, chest.GetNode()->Position());
    data.IsReceived ? ui::UIExtension::OpenTips("Reward Already Claimed") : TaskDone(data.TaskId);
}

} // namespace screens
