/*
 * Hosts the forge's tabs and keeps the equipment class they work on. Opening first settles the
 * class from the user data and then gives the tab bar its three entries. The static functions look
 * up the forge through UIExtension, so a caller needs no pointer to it.
 */
#include "screens/character/equipment/UIEquipmentMadeForm.h"

#include "base/Text.h"
#include "screens/character/Display.h"
#include "shell/constants/BusinessConstants.h"
#include "shell/managers/SoundManager.h"
#include "shell/registry/CustomGameEntry.h"
#include "ui/effects/UIEffectManager.h"
#include "ui/tabs/PaymentTab.h"

namespace screens {
namespace {

namespace Constants = shell::BusinessConstants;

UIEquipmentMadeForm* OpenForge() {
    return ui::UIExtension::GetUI<UIEquipmentMadeForm>(EUIFormId::UIEquipmentMadeForm);
}

} // namespace

int UIEquipmentMadeForm::GetCurrentEquipmentClass() {
    const UIEquipmentMadeForm* forge = OpenForge();
    // The fallback equals the initial value of ActiveEquipmentClass.
    return forge ? forge->ActiveEquipmentClass : 1;
}

void UIEquipmentMadeForm::ChangeCurrentEquipmentClass(int equipmentClass) {
    // Changes the field and nothing else: no page is redrawn from here.
    if (UIEquipmentMadeForm* forge = OpenForge()) forge->SetActiveClass(equipmentClass);
}

void UIEquipmentMadeForm::PlayWeaponUpgradeEffect(base::Vec3 worldPosition) {
    shell::CustomGameEntry::Get<ui::UIEffectManager>()->SpawnEffect(Constants::EntityAsset::UIEffect::WeaponUpgrade,
                                                                    worldPosition, 0.5f);
    shell::CustomGameEntry::Get<shell::SoundManager>()->PlaySound(Constants::SoundId::Effect::EquipmentUpgrade);
}

void UIEquipmentMadeForm::OnEnable() {
    UIFixBaseForm::OnEnable();
    Logger::Debug("=====enable=====");
}

void UIEquipmentMadeForm::OnOpen(const base::Any& userData) {
    UIFixBaseForm::OnOpen(userData);
    const auto text = UserData<std::string>();
    // Text is tried before an int, so "3" and 3 both select class 3, and without either a current
    // 5 stays 5. This comes before ApplyItems, so that a page asking for the class while it is set
    // up gets the new one.
    SetActiveClass((text ? base::ParseInt(*text) : UserData<int>()).value_or(ActiveEquipmentClass));

    using enum server::EFirstType;
    using Dot = server::ERedDotSingleType;
    namespace Page = Constants::TabPrefabName;
    // The first two entries name record types and a red dot. Refinement stops after its page, so
    // its remaining fields keep their defaults.
    PaymentTab->ApplyItems({
        {m_StrengthenSprite,
         m_StrengthenSprite,
         "Enhance",
         Page::EquipmentStrengthContainer,
         "",
         {equipment, equipment_cell, Main},
         Dot::EquipmentStrengthen},
        {m_LevelUpSprite,
         m_LevelUpSprite,
         "Quality Upgrade",
         Page::EquipmentLevelupContainer,
         "",
         {equipment, equipment_cell, recover_item, recover_item_batch},
         Dot::EquipmentPhaseLevelUp},
        {m_RebuildSprite, m_RebuildSprite, "Refinement", Page::EquipmentRebuildContainer},
    });
}

void UIEquipmentMadeForm::Btn_ExitEvent() {
    Close();
}

} // namespace screens
