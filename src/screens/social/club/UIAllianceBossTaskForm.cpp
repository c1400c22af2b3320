/*
 * Lists the rewards for boss damage on two pages, and lets the player claim those that are due.
 * Refresh builds a fresh item for each config row of the current page, and the item's constructor
 * works out damage and status from the club data at that moment. The rows then only draw what was
 * worked out. A claim therefore has to end in another Refresh for the new status to show.
 */
#include "screens/social/club/UIAllianceBossTaskForm.h"

#include "config/content/AllianceTables.h"
#include "config/loading/GameTables.h"
#include "engine/widgets/Slider.h"
#include "screens/social/SocialUtil.h"
#include "screens/social/club/ClubState.h"
#include "server/commands/WebApi.h"
#include "shell/data/DataUtil.h"
#include "ui/Controls.h"
#include "ui/item/Creator.h"

namespace screens {

using namespace social;
namespace UIExtension = ui::UIExtension;

AllianceBossTaskItemData::AllianceBossTaskItemData(const config::AllianceBossConfig* taskConfig)
    : TaskConfig(taskConfig) {
    const auto standing = OwnStanding();
    // Without a standing the item keeps its defaults: in progress, with no damage.
    if (!standing) return;
    TaskType = taskConfig->RequirementType;
    const bool own = TaskType == UIAllianceBossTaskForm::kOwnDamage,
               club = TaskType == UIAllianceBossTaskForm::kClubDamage;
    // A requirement type that is neither of the two shows 0 damage and can never become claimable.
    DamageAmount = own ? standing->boss_damage : club ? ClubData().GetTotalBossDamage() : 0;
    // Claimed is tested first, because a claimed reward still meets its requirement. With 600
    // damage against 500 the status is Compeleted until the row's id is in boss_stage_award, and
    // Finished from then on.
    if (server::Contains(standing->boss_stage_award, taskConfig->Id))
        ItemStatus = TaskItemStatus::Finished;
    else if ((own || club) && DamageAmount >= taskConfig->DamageRequirement)
        ItemStatus = TaskItemStatus::Compeleted;
}

void AllianceBossTaskItem::ShowByData() {
    // The row needs a config row behind it; a default-constructed item has none and must not be
    // shown.
    const config::AllianceBossConfig& row = *_data.TaskConfig;
    const bool club = row.RequirementType == UIAllianceBossTaskForm::kClubDamage;
    ui::SetText(_taskDescription,
                base::Format(club ? "Club damage dealt today: {0}" : "Personal damage dealt today: {0}",
                             row.DamageRequirement));
    ui::SetText(_taskProgressText, base::Format("{0}/{1}", _data.DamageAmount, row.DamageRequirement));
    _taskProgress->SetValue(static_cast<float>(_data.DamageAmount) / static_cast<float>(row.DamageRequirement));
    // The three controls stand for one status each, so exactly one of them is visible for these
    // states.
    ui::SetShown(_statusBtnGetAward, _data.ItemStatus == TaskItemStatus::Compeleted);
    ui::SetShown(_statusBtnToDo, _data.ItemStatus == TaskItemStatus::Progressing);
    // "Not yet" can do nothing, and is drawn so.
    shell::DataUtil::SetUIGray(_statusBtnToDo->GetNode(), true);
    ui::SetShown(_statusIconFinish, _data.ItemStatus == TaskItemStatus::Finished);
    ui::Creator::CreateDefaultItemList(config::Tb().TbAllianceBoss->GetAwardList(row.Id), _itemListAward);
}

// The server pays every reward of this kind that is due.
void AllianceBossTaskItem::Claim() {
    // Sends the requirement type and not the row's id, so one tap can change several rows.
    server::Api().receive_alliance_boss_reward(_data.TaskConfig->RequirementType, [](const base::Json& awards) {
        // The form is looked up when the reply arrives, as it may have been closed by then; the
        // awards are shown in either case.
        if (auto* form = UIExtension::GetUI<UIAllianceBossTaskForm>(ui::EUIFormId::UIAllianceBossTaskForm))
            form->Refresh();
        ShowAwards(awards);
    });
}

void UIAllianceBossTaskForm::OnOpen(const base::Any& userData) {
    UIFixBaseForm::OnOpen(userData);
    Refresh();
}

void UIAllianceBossTaskForm::Refresh() {
    const auto* rows = config::Tb().TbAllianceBoss->GetAlliancBossConfigsByType(_currentIndex);
    // With no rows for this page, the list, title and tabs stay as they were.
    if (!rows || rows->empty()) return;
    m_ItemList_Tasks->Show(std::vector<AllianceBossTaskItemData>(rows->begin(), rows->end()));
    const bool own = _currentIndex == kOwnDamage;
    ui::SetText(m_TxtM_title, own ? "Personal boss damage" : "Club boss damage");
    // Tabs count from 0 and pages from 1, so kOwnDamage (1) is tab 0 and kClubDamage (2) is tab 1.
    support::HangTabs({m_Btn_PersonPage, m_Btn_AlliancePage}, own ? 0 : 1, _pageUnOpen, _pageOpen);
}

void UIAllianceBossTaskForm::Btn_PersonPageEvent() {
    _currentIndex = kOwnDamage;
    Refresh();
}

void UIAllianceBossTaskForm::Btn_AlliancePageEvent() {
    _currentIndex = kClubDamage;
    Refresh();
}

void UIAllianceBossTaskForm::Btn_closeEvent() {
    Close();
}

} // namespace screens
