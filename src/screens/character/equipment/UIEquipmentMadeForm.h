// The forge: the host of three pages (ForgePages.h), which share the class of the piece being worked on. The user data
// is that class, as an int or as text; without it the last one stays.
#pragma once

#include "base/Math.h"
#include "engine/render/Sprite.h"
#include "screens/character/Fwd.h"
#include "ui/form/UIFixBaseForm.h"

namespace screens {

class UIEquipmentMadeForm : public ui::UIFixBaseForm {
    VORLEK_COMPONENT(UIEquipmentMadeForm, ui::UIFixBaseForm);

public:
    VORLEK_CONTROLS(m_Btn_Exit, (ui::PaymentTab, PaymentTab));
    VORLEK_CLICKS(Btn_ExitEvent);
    engine::SpritePtr m_LevelUpSprite, m_RebuildSprite, m_StrengthenSprite;
    VORLEK_PROPERTIES(m_LevelUpSprite, m_RebuildSprite, m_StrengthenSprite);

    int ActiveEquipmentClass = 1;

    void SetActiveClass(int equipmentClass) { ActiveEquipmentClass = equipmentClass; }
    // Of the open forge. Without one the first gives 1 and the second does nothing.
    static int GetCurrentEquipmentClass();
    static void ChangeCurrentEquipmentClass(int equipmentClass);
    static void PlayWeaponUpgradeEffect(base::Vec3 worldPosition);

protected:
    void OnEnable() override;
    void OnOpen(const base::Any& userData) override;
};

} // namespace screens
