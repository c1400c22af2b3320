/*
 * Drives a form of four tabs, each with an action button, a claim button and a list of rewards. A
 * tab button ends in SetTab, which switches the look of the tabs, stores the index and runs
 * RefreshUI. That rereads the tasks and finds the one for the tab through GetTaskType. Claiming
 * goes to the server, and its answer runs RefreshUI again before the award window opens. The tab
 * index ties together _tabs, the tab handlers and GetTaskType.
 */
#include "screens/hall/activities/UIDouYinAwardForm.h"

#include "config/content/TaskTables.h"
#include "playerdata/progress/TaskServerData.h"
#include "screens/hall/activities/Support.h"

namespace screens {
namespace {

using namespace support;

// GetData keeps just the task rows whose Scene equals this.
constexpr int kPlatformScene = 21;
constexpr base::Vec2 kBadgeShift{-14, 9};

} // namespace

// The range check comes before any tab is touched, so a bad index changes nothing and SetTab keeps
// its old selection. The loop visits each tab, not just the chosen one, because the tab left
// behind has to be switched off.
bool UIDouYinAwardForm::Tab::SelectTab(const std::vector<Tab>& tabs, int index) {
    if (index < 0 || index >= std::ssize(tabs)) return false;
    for (const Tab& tab : tabs)
        tab.OnSelected(&tab == &tabs[index]);
    return true;
}

void UIDouYinAwardForm::Tab::OnSelected(bool selected) const {
    SetShown(TabContent, selected);
    SetShown(TabSelectedImage, selected);
    const engine::Node* face = selected ? TabSelectedImage->GetNode() : TabButton->GetNode();
    TabButtonText->GetNode()->SetPosition(face->Position());
    // The badge is first put on a corner of the visible face and then nudged by kBadgeShift.
    // Setting the corner afresh each time keeps the nudge from adding up over repeated selections.
    if (engine::Node* badge = TabButton->GetNode()->Find("RedDot")) {
        badge->SetPosition(face->WorldCorners().back());
        badge->SetAnchoredPosition(badge->AnchoredPosition() + kBadgeShift);
    }
}

void UIDouYinAwardForm::OnInit(const base::Any& userData) {
    UIFixBaseForm::OnInit(userData);
    // The order is the tab index that the button handlers pass to SetTab, 0 for the sidebar up to
    // 3 for sharing. The list must be filled before SetTab, which rejects any index while it is
    // empty.
    _tabs = {{m_Btn_Sidebar, m_Img_SidebarSelected, m_Rect_Sidebar, m_TxtM_Sidebar, "Enter Sidebar"},
             {m_Btn_Desktop, m_Img_DesktopSelected, m_Rect_Desktop, m_TxtM_Desktop, "Add to Desktop"},
             {m_Btn_Subscribe, m_Img_SubscribeSelected, m_Rect_Subscribe, m_TxtM_Subscribe, "One-Click Subscribe"},
             {m_Btn_Share, m_Img_ShareSelected, m_Rect_Share, m_TxtM_Share, "Share"}};
    SetTab(_selected);
}

void UIDouYinAwardForm::SetTab(int index) {
    if (!Tab::SelectTab(_tabs, index)) return;
    _selected = index;
    RefreshUI();
}

void UIDouYinAwardForm::RefreshUI() {
    GetData();
    RefreshButtonLocal();
    const auto [row, record] = GetTask(_selected);
    // A tab without a task is an action that only the video platform can start, so here its button is grey and says
    // why when tapped, and there is nothing to claim. Where the platform offers it, the task's state decides.
    if (!row) {
        DataUtil::SetUIGray(m_Btn_Go->GetNode(), true);
        return SetUsable(m_Btn_GetAward, false);
    }
    RefreshButton(*row, record);
    CreateDefaultItemList(GetTaskItems(*row), m_Itemlist_AwardItems, true);
}

// A record is pushed for each row even when it is null, so that one index serves both lists. The
// raw pointers from GetTask rely on _serverTasks to hold the records, so don't keep them past the
// next call.
void UIDouYinAwardForm::GetData() {
    _taskConfigs.clear();
    _serverTasks.clear();
    for (const config::TaskConfig* row : Tb().TbTask->DataList()) {
        if (row->Scene != kPlatformScene) continue;
        _taskConfigs.push_back(row);
        _serverTasks.push_back(Block<playerdata::TaskServerData>().GetTaskByTaskType(row->TaskType));
    }
}

void UIDouYinAwardForm::RefreshButtonLocal() {
    SetText(m_TxtM_BtnGo, _tabs.at(_selected).TabContentTitle);
}

// Runs after RefreshButtonLocal, whose title stays unless the task is done. With Requirement 1 and
// daily_times 1, the action button is off and the claim button on; once row.Id is in daily_done,
// both are off. A null record counts as not done.
void UIDouYinAwardForm::RefreshButton(const config::TaskConfig& row, const server::Task* record) {
    const bool claimed = record && server::Contains(record->daily_done, row.Id);
    const bool done = claimed || (record && record->daily_times >= row.Requirement);
    SetUsable(m_Btn_Go, !done);
    if (done) SetText(m_TxtM_BtnGo, "Come Back Tomorrow");
    SetUsable(m_Btn_GetAward, done && !claimed);
    SetText(m_Txtm_GetAward, claimed ? "Already Claimed" : "Claim");
}

// An empty type equals no row's TaskType, so such a tab gets two nulls.
std::pair<const config::TaskConfig*, const server::Task*> UIDouYinAwardForm::GetTask(int tabIndex) const {
    const std::optional<std::string> type = GetTaskType(tabIndex);
    for (std::size_t i = 0; i < _taskConfigs.size(); ++i)
        if (_taskConfigs[i]->TaskType == type) return {_taskConfigs[i], _serverTasks[i].get()};
    return {};
}

ui::ItemPairs UIDouYinAwardForm::GetTaskItems(const config::TaskConfig& row) {
    return PositivePairs(Tb().TbTask->GetItemList(row));
}

void UIDouYinAwardForm::ShowTips(const std::string& text) {
    ui::UIExtension::OpenTips(text);
}

void UIDouYinAwardForm::Btn_GetAwardEvent() {
    const config::TaskConfig* row = GetTaskConfig(_selected);
    if (!row) return;
    // The row is captured at the tap, so the award shown belongs to the claimed task even if the
    // player has changed tabs since. RefreshUI empties _taskConfigs first, but the pointer leads
    // to the table's row and not into that list.
    Api().task_done(row->Id, {this, [this, row] {
                                  RefreshUI();
                                  DataUtil::OpenUIAward(GetTaskItems(*row));
                              }});
}

void UIDouYinAwardForm::Btn_CloseEvent() {
    Close();
}

void UIDouYinAwardForm::Btn_SidebarEvent() {
    SetTab(0);
}

void UIDouYinAwardForm::Btn_DesktopEvent() {
    SetTab(1);
}

void UIDouYinAwardForm::Btn_SubscribeEvent() {
    SetTab(2);
}

void UIDouYinAwardForm::Btn_ShareEvent() {
    SetTab(3);
}

// The actions themselves are the platform's.
void UIDouYinAwardForm::Btn_GoEvent() {
    if (!GetTaskConfig(_selected)) ShowTips("Only a video platform can do this.");
}
void UIDouYinAwardForm::Btn_DoneEvent() {}
void UIDouYinAwardForm::Btn_DoneTodayEvent() {}

} // namespace screens
