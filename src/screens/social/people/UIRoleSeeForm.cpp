/*
 * Shows another player's profile from a single reply. OnOpen stores the id, Refresh requests the
 * profile, and OnProfileArrived parses the reply into _roleSeeData before drawing the basic info,
 * the equipment and the weapons. The weapon cells, the figure and the equipment popup read from
 * that member afterwards, so it must be filled before any of them is shown. A like leads back to
 * Refresh, which replaces the whole profile.
 */
#include "screens/social/people/UIRoleSeeForm.h"

#include "config/content/WeaponTables.h"
#include "config/loading/GameTables.h"
#include "screens/character/equipment/CharacterEquItem.h"
#include "screens/character/equipment/UIEquipmentDetailForm.h"
#include "screens/social/SocialUtil.h"
#include "server/commands/WebApi.h"
#include "shell/data/DataUtil.h"
#include "shell/util/Util.h"
#include "ui/Controls.h"
#include "ui/display/UICharacterComp.h"
#include "ui/list/CustomLoopViews.h"

namespace screens {

using namespace social;
namespace UIExtension = ui::UIExtension;

std::shared_ptr<server::EquipmentCell> RoleSeeData::GetEquipmentCell(int equipmentClass) const {
    const auto found = std::ranges::find(equipment_cell, equipmentClass, &server::EquipmentCell::equipment_class);
    return found == equipment_cell.end() ? nullptr : *found;
}

// The initialisers depend on the order in which the header declares the members: WeaponId is
// needed for WeaponConfig, which in turn is needed for Icon and QualityBg. A label without a row
// leaves TypeIcon empty.
RoleSeeWeaponItemData::RoleSeeWeaponItemData(const server::Weapon& weapon)
    : WeaponId(weapon.weapon_id), WeaponConfig(&config::Tb().TbWeapon->Get(WeaponId)), Level(weapon.level),
      Star(weapon.star), Icon(WeaponConfig->Icon),
      QualityBg(shell::DataUtil::GetQuality(shell::QualityPrefix::ItemBg, WeaponConfig->Quality)) {
    if (const auto* label = config::Tb().TbWeaponLabel->GetOrDefault(WeaponConfig->Label2)) TypeIcon = label->Icon;
}

void RoleSeeWeaponItem::BindData(const RoleSeeWeaponItemData& data) {
    ui::SetSpriteByPrefix(m_QualityBg, data.QualityBg);
    ui::SetSpriteByPrefix(m_TypeIcon, data.TypeIcon);
    ui::SetSpriteByName(m_Icon, data.Icon);
    ui::SetText(m_TxtLevel, data.Level);
    // Every star node is set either way, so a cell bound again to a weapon with fewer stars drops
    // the surplus. With Star 3, nodes 0 to 2 show and the rest hide.
    for (int i = 0; i < std::ssize(m_StartGos); ++i)
        ui::SetShown(m_StartGos[i], i < data.Star);
}

void UIRoleSeeForm::OnOpen(const base::Any& userData) {
    UIFixBaseForm::OnOpen(userData);
    const std::optional<int> userId = UserData<int>();
    if (!userId) return Close();
    _userId = *userId;
    Refresh();
}

// Bound to this showing, so that a late reply is not taken for the next player's.
void UIRoleSeeForm::Refresh() {
    server::Api().view_user(_userId, {Showing(), this, &UIRoleSeeForm::OnProfileArrived});
}

void UIRoleSeeForm::OnProfileArrived(const base::Json& data) {
    // A null reply leaves the form as it stands, while one that cannot be read as a profile closes
    // it with a tip.
    if (data.is_null()) return;
    std::optional<RoleSeeData> profile = base::TryFromJson<RoleSeeData>(data);
    if (!profile) {
        UIExtension::OpenTips("Currently Unviewable");
        return Close();
    }
    _roleSeeData = *std::move(profile);
    ShowBasicInfo();
    // The raw list goes along because its nulls mark the empty places. A false result closes the
    // form before the weapon list is filled.
    if (!ShowEquipment(base::Member(data, "equipment"))) return Close();
    m_weaponList->Show<RoleSeeWeaponItem>(static_cast<int>(_roleSeeData.weapon.size()), this,
                                          [this](RoleSeeWeaponItem& cell, int index) {
                                              // The callback reads the member whenever a cell is
                                              // drawn, and a later refresh may have brought fewer
                                              // weapons than the count given here.
                                              if (index < std::ssize(_roleSeeData.weapon))
                                                  cell.BindData(RoleSeeWeaponItemData(*_roleSeeData.weapon[index]));
                                          });
}

void UIRoleSeeForm::ShowBasicInfo() {
    ui::SetAvatarHead(m_Img_Head, _roleSeeData.avatar.head_icon);
    ui::SetAvatarHeadFrame(m_Img_Frame, _roleSeeData.avatar.head_frame);
    ui::SetText(m_TxtM_Name, _roleSeeData.name);
    ui::SetText(m_TxtM_Level, _roleSeeData.level);
    ui::SetText(m_TxtM_Grade, shell::Util::FormatInt(_roleSeeData.grade));
    _uiCharacterComp->SetOtherPlayer(&_roleSeeData.avatar);
}

bool UIRoleSeeForm::ShowEquipment(const base::Json& listed) {
    std::vector<CharacterEquItemData> slots;
    // `place` counts positions on the screen and slots.size() counts the pieces laid out so far.
    // For a list of A, null, B with the default offsets, A takes place 0 at (-224, 228), place 1
    // stays empty, and B takes place 2, the left column of row 1, at (-224, 98).
    for (std::size_t place = 0; slots.size() < _roleSeeData.equipment.size(); ++place) {
        // Places past the end of the raw list count as filled. Each of them adds a slot, so the
        // loop ends even if that list is shorter than the records.
        if (place < listed.size() && listed[place].is_null()) continue;
        const auto& piece = _roleSeeData.equipment[slots.size()];
        const auto cell = _roleSeeData.GetEquipmentCell(piece->equipment_class);
        if (!cell) return false;
        const std::size_t column = place % 2, row = place / 2;
        slots.emplace_back(piece, cell)
            .SetPosition(column == 0 ? startLeftX : startRightX, startY - margin * static_cast<float>(row), 0);
    }
    m_EquipmentList->Show(slots, {this, &UIRoleSeeForm::OnSelectEquipment});
    return true;
}

void UIRoleSeeForm::OnSelectEquipment(int index) {
    // One slot was made for each record and in the same order, so the list's index is also the
    // index of the record, whatever places were left empty.
    const auto& piece = _roleSeeData.equipment.at(index);
    const UIEquipmentDetailForm::EquipmentDetailFormParam readOnly{
        false, piece, _roleSeeData.GetEquipmentCell(piece->equipment_class)};
    UIExtension::OpenUI(ui::EUIFormId::UIEquipmentDetailForm, ui::FormData(readOnly));
}

void UIRoleSeeForm::Btn_ZanEvent() {
    const auto onLiked = [this](const base::Json& awards) {
        ShowAwards(awards);
        Refresh();
    };
    server::Api().worship_user(_userId, {this, onLiked});
}

void UIRoleSeeForm::Btn_CloseEvent() {
    Close();
}

} // namespace screens
