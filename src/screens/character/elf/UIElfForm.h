// The elf, and a tile for every weapon that it might carry. It is drawn anew each time it comes to the front.
#pragma once

#include "screens/character/elf/WeaponData.h"
#include "ui/form/UIFixBaseForm.h"

namespace screens {

class ElfWeapItem : public engine::Component {
    VORLEK_COMPONENT(ElfWeapItem, engine::Component);

public:
    VORLEK_CONTROLS((engine::Image, m_WeaponType), (engine::Image, m_WeaponIcon), (engine::Image, m_WeaponQualityImg),
                    (engine::Node, m_UpGo), (ui::UIStarComp, m_StarComp), (engine::Label, m_WeaponLv),
                    (engine::Label, m_WeaponBreakCount), (engine::Node, m_UnLockGo), (engine::Node, m_LockGo), m_Slider,
                    (engine::Image, m_WeaponQualityImgGray));
    VORLEK_CLICKS(OnClickWeapon);

    void SetData(WeaponDataPtr weapon);

private:
    void ShowWeapon();

    WeaponDataPtr _WeaponData;
    ui::Subscriptions m_amounts;
};

class UIElfForm : public ui::UIFixBaseForm {
    VORLEK_COMPONENT(UIElfForm, ui::UIFixBaseForm);

public:
    VORLEK_CONTROLS(m_CGridS_view, m_Btn_skin, m_Trans_elfSpine, m_TxtM_AttriName, m_TxtM_AttriAmount, m_Btn_attrHelp,
                    m_Btn_Lotto);
    VORLEK_CLICKS(Btn_skinEvent, Btn_attrHelpEvent, Btn_LottoEvent);

protected:
    void OnOpen(const base::Any& userData) override;
    void OnResume() override;

private:
    void SpawnElfWeapItem();
    void ShowSpirit();
    engine::Node* OnGetItemByRowColumn(int index, int row, int column);

    std::vector<WeaponDataPtr> _weaponDataList;
    // The name and the amount of the elf's bonus.
    std::pair<std::string, std::string> _attrTuple;
};

} // namespace screens
