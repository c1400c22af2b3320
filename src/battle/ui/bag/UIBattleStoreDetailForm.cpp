/*
 * Fills the detail form from two table rows: the merge row named by the user data, and the weapon
 * row that it points to. Everything is set once, in OnOpen, and nothing refreshes it later.
 */
#include "battle/ui/bag/UIBattleStoreDetailForm.h"

#include "config/content/WeaponTables.h"
#include "config/loading/GameTables.h"
#include "framework/localization/LocalizationComponent.h"
#include "shell/util/Util.h"
#include "ui/Controls.h"

namespace battle {

void UIBattleStoreDetailForm::OnOpen(const base::Any& userData) {
    UIFixBaseForm::OnOpen(userData);
    _detailFormData = UserData<UIBattleStoreDetailFormData>().value_or(UIBattleStoreDetailFormData{});
    const auto* merge = config::Tb().TbWeaponMerge->GetOrDefault(_detailFormData.MergeConfigId);
    const auto* weapon = merge ? config::Tb().TbWeapon->GetOrDefault(merge->EquipmentId) : nullptr;
    // Covers both lookups: the weapon is searched for only through a merge row, so merge is not
    // null below this line either.
    if (!weapon) return Close();

    ui::SetSpriteByPrefix(m_Img_DetailIcon, merge->Icon);
    m_TxtM_DetailleLevel->SetText(framework::JoinWords("Merge", base::Format("LV.{0}", merge->Level)));
    // The weapon's properties are worked out with this merge level's ratios. The names must match
    // the property keys exactly, "colddown" included; other properties are passed over.
    for (const auto& [name, value] : weapon->GetRatioProperty(merge->RatioArray)) {
        if (name == "range") m_TxtM_DetailDistance->SetText(base::ToText(value, "F1"));
        if (name == "attack") ui::SetText(m_TxtM_DetailAttack, base::ToInt(value));
        if (name == "colddown") m_TxtM_DetailCD->SetText(base::ToText(value, "F1"));
    }
    m_TxtM_DetailTarget->SetText(weapon->GetTargetStr());
    m_TxtM_DetailName->SetText(weapon->Name);
    m_TxtM_DetailName->color = shell::Util::GetQualityLightColor(weapon->Quality);
    if (const auto* label = config::Tb().TbWeaponLabel->GetOrDefault(weapon->Label2))
        ui::SetSpriteByPrefix(m_Img_DetailTag, label->Icon);
}

void UIBattleStoreDetailForm::Btn_DetailCloseEvent() {
    Close();
}

} // namespace battle
