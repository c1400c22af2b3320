/*
 * Lists the milestones of one board with their holders and rewards. The entry given at opening
 * serves only to name the board. RefreshList runs once the form is open and again on each
 * GetUsersRankAward event, building every row anew so that its status follows the player data.
 * Selecting a row sends the claim.
 */
#include "screens/social/rank/UIRankAwardForm.h"

#include "config/content/ProgressTables.h"
#include "config/loading/GameTables.h"
#include "playerdata/progress/MilestoneServerData.h"
#include "playerdata/progress/RankTargetServerData.h"
#include "screens/social/SocialUtil.h"
#include "server/commands/WebApi.h"
#include "server/reddot/EventTypes.h"
#include "ui/Controls.h"
#include "ui/item/Creator.h"

namespace screens {

using namespace social;

RankProgressTaskItemData::RankProgressTaskItemData(const config::RankTargetConfig* row) : RankTargetConfig(row) {
    if (row) Milestone = server::Block<playerdata::MilestoneServerData>().CheckIsGet(row->Id);
    // A null row also ends here, since Milestone then stays null, and so row->Id below is read
    // only for a real row. Without a holder the status remains Progressing.
    if (!Milestone) return;
    const bool claimed = server::Block<playerdata::RankTargetServerData>().IsClaimed(row->Id);
    Status = claimed ? TaskItemStatus::Finished : TaskItemStatus::Compeleted;
}

void RankProgressTaskItem::ShowByData() {
    if (!_data.RankTargetConfig) return;
    const auto& holder = _data.Milestone;
    ui::SetText(_taskDes, _data.RankTargetConfig->Describe);
    ui::SetText(_nameText, holder ? holder->name : "Position Vacant (Awaiting)");
    ui::SetShown(_gettedGo, holder != nullptr);
    if (holder) ui::SetAvatarHead(_playerIcon, holder->head_icon);
    // The status decides how the rewards look: reached but unclaimed gives the red dot, not yet
    // reached the lock, and claimed the done mark. At most one of the three is set.
    ui::Creator::CreateItemList(config::Tb().TbRankTarget->GetAwardList(*_data.RankTargetConfig),
                                {.ItemRedDot = _data.Status == TaskItemStatus::Compeleted,
                                 .IsShowLock = _data.Status == TaskItemStatus::Progressing,
                                 .IsAwardDone = _data.Status == TaskItemStatus::Finished},
                                _itemListAward);
}

// Whatever the status: the server may know of a milestone that was reached after the login.
void RankProgressTaskItem::Select(bool selected) {
    CommonItem::Select(selected);
    if (selected && _data.RankTargetConfig) server::Api().get_users_rank_award(_data.RankTargetConfig->Id, ShowAwards);
}

void UIRankAwardForm::OnOpen(const base::Any& userData) {
    UIFixBaseForm::OnOpen(userData);
    // If the form is opened without an entry this is null, and RefreshList then shows nothing.
    _topUserRankItemData = UserData<UserRankItemDataPtr>().value_or(nullptr);
}

void UIRankAwardForm::OnRegisterEvent() {
    Listen(server::EFirstType::GetUsersRankAward, {this, &UIRankAwardForm::RefreshList});
}

void UIRankAwardForm::RefreshList() {
    if (_topUserRankItemData) Refresh(_topUserRankItemData->RankType);
}

void UIRankAwardForm::Refresh(ERankType board) {
    constexpr std::size_t kMostRows = 50;
    std::vector<RankProgressTaskItemData> rows;
    // A board without targets leaves the rows empty, and the list is still shown, with nothing in
    // it.
    if (const auto* targets = config::Tb().TbRankTarget->GetConfigListByType(static_cast<int>(board)))
        rows = std::vector<RankProgressTaskItemData>(targets->begin(), targets->end());
    // Rows are grouped by status in the order of the enum's values, then ordered by the two
    // requirements. The sort is stable, so full ties keep the order of the table.
    std::ranges::stable_sort(rows, {}, [](const RankProgressTaskItemData& row) {
        return std::tuple(row.Status, row.RankTargetConfig->Requirement, row.RankTargetConfig->RequirementSecondary);
    });
    // The cut must follow the sort, so that the rows lost are the last in that order: of 60
    // targets, the final 10 are dropped.
    rows.resize(std::min(rows.size(), kMostRows));
    m_ItemList_ProgressList->Show(rows, {}, -1, false);
}

void UIRankAwardForm::Btn_closeEvent() {
    Close();
}

} // namespace screens
