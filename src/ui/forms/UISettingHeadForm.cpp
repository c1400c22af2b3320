/*
 * Shows the worn head and frame, and a list for one of two tabs, heads or frames. A tab button
 * rebuilds the list for its type and repaints both tabs. Selecting an unlocked entry sends
 * avatar_wear; the worn head and frame on display follow when the AvatarWear event calls Refresh.
 */
#include "ui/forms/UISettingHeadForm.h"

#include "config/content/AvatarTables.h"
#include "config/loading/GameTables.h"
#include "playerdata/growth/AvatarServerData.h"
#include "server/commands/WebApi.h"
#include "server/reddot/EventTypes.h"
#include "ui/Controls.h"

namespace ui {

using config::EAvatarType;
using playerdata::AvatarServerData;

void HeadItem::ShowUI() {
    // IconId is a head's or a frame's id by type: a head gets the default frame, while a frame is
    // drawn with no head in it.
    const bool isHead = _data.EAvatarType == EAvatarType::head_icon;
    SetShown(_icon, isHead);
    if (isHead) SetAvatarHead(_icon, _data.IconId);
    SetAvatarHeadFrame(_iconFrame, isHead ? _defaultHeadFrame : _data.IconId);
    SetShown(_lockCover, !_data.IsGet);
}

void HeadItem::Select(bool selected) {
    CommonItem::Select(selected);
    // Losing the selection also comes here and must send nothing.
    if (!selected) return;
    if (!_data.IsGet) return UIExtension::OpenTips("Not Yet Unlocked!");
    server::Api().avatar_wear(_data.EAvatarType, _data.IconId);
}

void UISettingHeadForm::OnOpen(const base::Any& userData) {
    UIFixBaseForm::OnOpen(userData);
    Refresh();
    // Opens on the heads, filling the list and marking the tab as a tap would.
    Btn_HeadIconSelectEvent();
}

void UISettingHeadForm::OnRegisterEvent() {
    Listen(server::EFirstType::AvatarWear, {this, &UISettingHeadForm::Refresh});
}

void UISettingHeadForm::Refresh() {
    const int head = AvatarServerData::GetCurAvatarId(EAvatarType::head_icon);
    SetAvatarHead(m_Img_head, head);
    SetAvatarHeadFrame(m_Img_headbg, AvatarServerData::GetCurAvatarId(EAvatarType::head_frame));
    // A head without a row shows an empty name rather than the previous one.
    const config::AvatarConfig* row = config::Tb().TbAvatar->GetEntity(EAvatarType::head_icon, head);
    SetText(m_TxtM_iconName, row ? row->SkinName : "");
}

void UISettingHeadForm::RefreshIconList(EAvatarType type) {
    const auto avatars = server::Block<AvatarServerData>().GetAvatarTypeServerData(type);
    if (!avatars) return;
    std::vector<HeadItemData> rows;
    // An id for which HasAvatar is false is listed too, and its row draws the lock.
    for (const int id : avatars->SortedAvatarIds())
        rows.push_back({id, type, avatars->HasAvatar(id), AvatarServerData::GetCurAvatarId(EAvatarType::head_icon)});
    if (!rows.empty()) m_ItemList_HeadIcon->Show(rows);
}

void UISettingHeadForm::OnSelectTabEffect(EAvatarType type) {
    // Run for both tabs each time, so marking one also clears the other.
    const auto show = [this](UIButtonSuper* tab, engine::Node* marker, bool selected) {
        tab->GetComponent<engine::Image>()->sprite = selected ? _tabSelectSprite : _tabUnSelectSprite;
        SetShown(marker, selected);
    };
    show(m_Btn_HeadIconSelect, m_Trans_selectedheadIcon, type == EAvatarType::head_icon);
    show(m_Btn_HeadFrameSelect, m_Trans_selectedheadframe, type == EAvatarType::head_frame);
}

void UISettingHeadForm::Btn_CloseEvent() {
    Close();
}

void UISettingHeadForm::Btn_HeadIconSelectEvent() {
    RefreshIconList(EAvatarType::head_icon);
    OnSelectTabEffect(EAvatarType::head_icon);
}

void UISettingHeadForm::Btn_HeadFrameSelectEvent() {
    RefreshIconList(EAvatarType::head_frame);
    OnSelectTabEffect(EAvatarType::head_frame);
}

} // namespace ui
