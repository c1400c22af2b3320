/*
 * Shows one member's card and lets a player of high enough position appoint or remove that member.
 * OnOpen takes a copy of the record, clears what the last member left behind and calls Refresh,
 * which decides between the managing controls and the notice. A picked position is a preview until
 * it is confirmed: rows report to ShowPosition, and Btn_EnsureEvent sends what was stored there.
 * The card does not redraw the lobby, which listens for these commands itself.
 */
#include "screens/social/club/UIAllianceMemberForm.h"

#include "base/Text.h"
#include "config/content/AllianceTables.h"
#include "config/loading/GameTables.h"
#include "framework/localization/LocalizationComponent.h"
#include "screens/social/SocialUtil.h"
#include "screens/social/club/ClubState.h"
#include "server/commands/WebApi.h"
#include "shell/util/Util.h"
#include "ui/Controls.h"

namespace screens {

using namespace social;
namespace UIExtension = ui::UIExtension;

void AlliancePositionItem::ShowByData() {
    ui::SetText(_positionName, _data.Config->Name);
}

void AlliancePositionItem::Select(bool selected) {
    CommonItem::Select(selected);
    ui::SetShown(_goSpr, selected);
    _positionName->color = selected ? _selectedColor : base::Color{1, 1, 1, 1};
    // The row finds its card through its parents, so it has to sit somewhere under a
    // UIAllianceMemberForm. Deselecting reports nothing, and the card keeps its last choice.
    if (selected) GetComponentInParent<UIAllianceMemberForm>()->ShowPosition(_data.Config);
}

void UIAllianceMemberForm::OnOpen(const base::Any& userData) {
    UIFixBaseForm::OnOpen(userData);
    _memberData = UserData<server::Member>();
    // Refresh sets it again only for a player who may manage this member; otherwise it stays null
    // and Btn_EnsureEvent does nothing.
    _selectedPosition = nullptr;
    // The rows outlive the member shown, but the last one's pick must not.
    m_ItemList_Positions->SelectEmpty();
    m_ItemList_Positions->RefreshSelectState();
    SetPositionListOpen(false);
    ShowWhoMayManage();
    Refresh();
}

void UIAllianceMemberForm::ShowWhoMayManage() {
    auto& positions = config::Tb().TbAlliancePosition->GetPositions();
    // Sorts through the reference, lowest id first, so the names below come out in rising order.
    std::ranges::stable_sort(positions, {}, &config::AlliancePositionConfig::PositionId);
    std::vector<std::string> names;
    for (const config::AlliancePositionConfig* position : positions)
        if (position->PositionId >= Basic(BasicName::MIN_FIRE_MEMBER_POSITION)) names.push_back(position->Name);
    // With no position at or above the limit, the notice keeps its former text.
    if (!names.empty())
        ui::SetText(m_TxtM_NotManager, framework::JoinWords("Only", base::Join(names, ", "), "Can change position"));
}

void UIAllianceMemberForm::Refresh() {
    const auto standing = OwnStanding();
    // Covers a card opened without a member record as well as a player with no standing yet.
    if (!_memberData || !standing) {
        UIExtension::OpenTips("Club data abnormal");
        return Close();
    }
    const server::Member& member = *_memberData;
    ui::SetAvatarHead(m_Img_icon, member.head_icon);
    ui::SetText(m_TxtM_nametext, member.user_name);
    ui::SetText(m_TxtM_positiontext, PositionTag(member.position));
    ui::SetText(m_TxtM_levetext, shell::Util::LevelText(member.level));
    ui::SetText(m_TxtM_grade, member.grade);

    // The player must reach the limit and stand strictly above the member. With a limit of 5 and a
    // player at 8, a member at 7 can be managed but another at 8 cannot, and neither can the
    // player's own entry.
    const bool manages =
        standing->position >= Basic(BasicName::MIN_FIRE_MEMBER_POSITION) && member.position < standing->position;
    ui::SetShown(m_Trans_manager, manages);
    ui::SetShown(m_Trans_Notmanager, !manages);
    m_Btn_FireMember->SetInteractable(manages);
    // Starts from the member's present position, so there is a choice to confirm even before the
    // list is opened.
    if (manages) ShowPosition(config::Tb().TbAlliancePosition->GetPositionById(member.position));
}

void UIAllianceMemberForm::ShowPosition(const config::AlliancePositionConfig* position) {
    // Null is what a lookup gives for a position that the table lacks; the earlier choice is then
    // kept.
    if (!position) return;
    _selectedPosition = position;
    ui::SetText(m_TxtM_SelectedPosition, position->Name);
    // Overwrites the member's own tag as a preview. Nothing has been sent yet, and the record in
    // _memberData is unchanged.
    ui::SetText(m_TxtM_positiontext, PositionTag(position->PositionId));
    ui::SetText(m_TxtM_PositionNotice, position->Describe);
}

void UIAllianceMemberForm::SetPositionListOpen(bool open) {
    _positionListIsOpen = open;
    ui::SetShown(m_Trans_PoistionList, open);
    // A negative height turns the triangle upside down while the list is open.
    m_Rect_sprTriangle->SetLocalScale({1, open ? -1.0f : 1.0f, 1});
}

void UIAllianceMemberForm::TogglePositionList() {
    // Flips the state first, so the test below sees the new one and fills the list only on
    // opening.
    SetPositionListOpen(!_positionListIsOpen);
    const auto standing = OwnStanding();
    if (!_positionListIsOpen || !standing) return;
    std::vector<AlliancePositionItemData> rows;
    // Goes up to and including the player's own position, which is how the holder of the highest
    // one can pass it on.
    for (const config::AlliancePositionConfig* position : config::Tb().TbAlliancePosition->GetPositions())
        if (position->PositionId <= standing->position) rows.push_back({position});
    // Built once, and again only when the player's own position has changed.
    if (m_ItemList_Positions->DataCount() != std::ssize(rows)) m_ItemList_Positions->Show(rows);
}

void UIAllianceMemberForm::Btn_EnsureEvent() {
    if (!_selectedPosition) return;
    const int position = _selectedPosition->PositionId;
    const bool transfers = position == config::Tb().TbAlliancePosition->GetMaxPosition();
    // Holds the member's id and the position by value, so what is confirmed is what was chosen
    // when the dialog opened. It keeps no pointer to the card, and the reply needs none.
    const auto appoint = [member = _memberData.value().user_id, position] {
        server::Api().set_position(member, position, [] { UIExtension::OpenTips("Appointment successful"); });
    };
    UIExtension::OpenCommonDialog(transfers ? "Are you sure you want to transfer the position?"
                                            : "Are you sure you want to change this member's position?",
                                  appoint);
}

void UIAllianceMemberForm::Btn_FireMemberEvent() {
    const auto onRemoved = [this] {
        // A quick reply finds the card still paused behind the dialog, where Close would do nothing.
        if (GetNode()->ActiveSelf())
            Close();
        else
            UIExtension::CloseUIForm(this);
        UIExtension::OpenTips("The member has been removed from the club");
    };
    // Copies the whole record, because the card could be showing another member by the time the
    // dialog is confirmed. The card is the owner of both callbacks, since onRemoved closes it.
    const auto remove = [this, onRemoved, member = _memberData.value()] {
        server::Api().fire_member(member.user_id, member.position, {this, onRemoved});
    };
    UIExtension::OpenCommonDialog("Are you sure you want to remove this member?", {this, remove});
}

void UIAllianceMemberForm::Btn_CloseEvent() {
    Close();
}

} // namespace screens
