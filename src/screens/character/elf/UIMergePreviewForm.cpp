/*
 * Shows the merge tiers of one weapon a page at a time. OnOpen loads the tiers and hands ShowView
 * to the page selector as the action for both directions, so the arrow handlers only move the page
 * and the redraw follows from it.
 */
#include "screens/character/elf/UIMergePreviewForm.h"

#include "config/content/WeaponTables.h"
#include "screens/character/Display.h"

namespace screens {

void UIMergePreviewForm::OnOpen(const base::Any& userData) {
    UIFixBaseForm::OnOpen(userData);
    const auto weaponId = UserData<int>();
    if (!weaponId) return Close();
    _weaponMergeConfigs = Tb().TbWeaponMerge->GetWeaponMergeList(*weaponId);
    _doubleSideSelect.Init(0, static_cast<int>(_weaponMergeConfigs.size()))
        .SetClickAction({this, &UIMergePreviewForm::ShowView}, {this, &UIMergePreviewForm::ShowView});
    ShowView();
}

void UIMergePreviewForm::ShowView() {
    // Has to come before the page is read, since at() throws on an empty list.
    if (_weaponMergeConfigs.empty()) return Close();
    SetShown(m_Btn_Left, !_doubleSideSelect.IsFirst());
    SetShown(m_Btn_Right, !_doubleSideSelect.IsLast());
    const config::WeaponMergeConfig& tier = *_weaponMergeConfigs.at(_doubleSideSelect.CurrentPage);
    const config::WeaponConfig* weapon = Tb().TbWeapon->GetOrDefault(tier.EquipmentId);
    // The name of the weapon that the tier yields goes first; the tier's own name fills in when
    // that weapon has no row or a blank name.
    SetText(m_TxtM_Tilte, weapon && !weapon->Name.empty() ? weapon->Name : tier.Name);
    SetText(m_TxtM_Content, base::Format("Merge Tier {0}", tier.Level));
    ui::SetSpriteByName(m_Img_Weapon, tier.Icon);
}

void UIMergePreviewForm::Btn_LeftEvent() {
    _doubleSideSelect.Last();
}

void UIMergePreviewForm::Btn_RightEvent() {
    _doubleSideSelect.Next();
}

void UIMergePreviewForm::Btn_CloseEvent() {
    Close();
}

void UIMergePreviewForm::Btn_closeBgEvent() {
    Close();
}

} // namespace screens
