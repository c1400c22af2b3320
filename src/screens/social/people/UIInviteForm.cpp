/*
 * Compares the player's invitees with the configured stages and shows one row for each stage, with
 * its state and rewards. Refresh builds the rows from the stored invite data, and each row works
 * out its status as it is built. Claiming does not touch the row: the form listens for
 * ReceiveInviteStageAward and builds them all again.
 */
#include "screens/social/people/UIInviteForm.h"

#include "config/content/SocialTables.h"
#include "config/loading/GameTables.h"
#include "platform/sdk/SDKBase.h"
#include "playerdata/social/InviteServerData.h"
#include "screens/social/SocialUtil.h"
#include "server/commands/WebApi.h"
#include "server/reddot/EventTypes.h"
#include "shell/data/DataUtil.h"
#include "ui/Controls.h"
#include "ui/item/Creator.h"

namespace screens {

using namespace social;
namespace UIExtension = ui::UIExtension;

namespace {

const playerdata::InviteServerData& Invites() {
    return server::Block<playerdata::InviteServerData>();
}

} // namespace

social::TaskItemStatus InviteItemData::CheckIsGet() const {
    using enum social::TaskItemStatus;
    const auto& state = Invites().ReadData();
    const auto& invitees = Invites().GetInviteServarData();
    // Without invite data or invitees a stage counts as in progress, whatever it asks for.
    if (!state || invitees.empty()) return Progressing;
    // Tested before the count, since a claimed stage would otherwise still meet its condition and
    // offer the reward again.
    if (server::Contains(state->stage_award, InviteConfig->Id)) return Finished;
    const auto counts = [&](const auto& invitee) { return invitee->invite_user_level >= InviteConfig->Level; };
    // For a stage that asks for 3 invitees of level 10, levels 12, 10 and 9 count as 2 and leave
    // it in progress; it can be claimed once the third reaches 10.
    return std::ranges::count_if(invitees, counts) < InviteConfig->NumberOfInvitees ? Progressing : Compeleted;
}

void InviteItem::ShowByData() {
    ui::SetText(_taskDescription, _data.InviteConfig->Describe);
    ui::Creator::CreateDefaultItemList(config::Tb().TbInvite->GetItemList(*_data.InviteConfig), _itemListAward);
    CheckShow();
}

void InviteItem::CheckShow() {
    ui::SetShown(_statusBtnGetAward, _data.TaskItemStatus == TaskItemStatus::Compeleted);
    ui::SetShown(_statusBtnToDo, _data.TaskItemStatus == TaskItemStatus::Progressing);
    // "Not yet" can do nothing, and is drawn so.
    shell::DataUtil::SetUIGray(_statusBtnToDo->GetNode(), true);
    ui::SetShown(_statusGoCompeleted, _data.TaskItemStatus == TaskItemStatus::Finished);
}

void InviteItem::OnBtnGetAward() {
    server::Api().receive_invite_stage_award(_data.InviteConfig->Id, ShowAwards);
}

void UIInviteForm::OnOpen(const base::Any& userData) {
    UIFixBaseForm::OnOpen(userData);
    Refresh();
}

void UIInviteForm::OnRegisterEvent() {
    Listen(server::EFirstType::ReceiveInviteStageAward, {this, &UIInviteForm::OnRefresh});
}

void UIInviteForm::Refresh() {
    const auto& stages = config::Tb().TbInvite->DataList();
    const auto& state = Invites().ReadData();
    // Without stages or invite data the form keeps what it last showed.
    if (stages.empty() || !state) return;
    ui::SetText(m_TxtM_InviteCode, state->invite_coupon);
    ui::SetText(m_TxtM_Num, Invites().GetInviteServarData().size());
    std::vector<InviteItemData> rows(stages.begin(), stages.end());
    // The order of the groups is that of the enum's values, so reordering TaskItemStatus reorders
    // the screen. A stable sort keeps the table's order within a group.
    std::ranges::stable_sort(rows, {}, &InviteItemData::TaskItemStatus);
    m_ItemList_SelfAward->Show(rows, {}, -1, false);
}

void UIInviteForm::Btn_CopyEvent() {
    Sdk().Clipboard(m_TxtM_InviteCode->Text());
}

void UIInviteForm::Btn_InviteEvent() {
    const auto& state = Invites().ReadData();
    Sdk().ShareReviewImage("", state ? state->invite_coupon : "");
}

void UIInviteForm::Btn_CloseEvent() {
    Close();
}

} // namespace screens
