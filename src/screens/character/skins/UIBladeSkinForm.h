// The blades: a tab page of the big-sword screen.
#pragma once

#include "screens/character/skins/SkinPicker.h"
#include "ui/tabs/IPaymentTabPrefab.h"

namespace screens {

// Has separate marks for a blade that can be activated and for one that can get a star, where the
// card of the other skin screen joins both in one red dot.
class BladeSkinItem : public SkinCell {
    VORLEK_COMPONENT(BladeSkinItem, SkinCell);

public:
    VORLEK_CONTROLS((engine::Node, m_CanStarUpObj), (engine::Node, m_CanActiveObj));

protected:
    void ShowMarks(int quality, bool canActivate, bool canStarUp) override;
};

// Inherits its event handling and its buttons from SkinPicker and adds the drawing of a blade.
class UIBladeSkinForm : public SkinPicker, public ui::IPaymentTabPrefab {
    VORLEK_COMPONENT(UIBladeSkinForm, SkinPicker);

public:
    VORLEK_CONTROLS(m_TxtM_BladeName, m_Img_Blade, m_Trans_AttrParent, m_TxtM_Title, m_TxtM_AttrName,
                    m_TxtM_AttriAmount, m_TxtM_TotalAttriName, m_TxtM_TotalAttriAmount, m_CGridS_view);

    // The type is fixed here and OnOpen does not read another from the user data, so each opening
    // lists blades.
    UIBladeSkinForm() : SkinPicker(config::EAvatarType::blade_skin) {}

    // It draws in OnOpen, which the host calls next.
    void RefreshUI() override {}

protected:
    void OnOpen(const base::Any& userData) override;
    void ShowSkin(const config::AvatarConfig& skin, bool isOwned) override;
    void SpawnItem(int selectedIndex) override;

private:
    // Draws the selected blade alone; RefreshAllBladeAttr covers the sum, which does not depend on
    // the selection.
    void ShowBlade(const config::AvatarConfig& skin, bool isOwned);
    void RefreshAllBladeAttr();
};

} // namespace screens
