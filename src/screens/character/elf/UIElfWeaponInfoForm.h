// One weapon, with a tab for levels and one for stars. The user data is its WeaponDataPtr.
#pragma once

#include "screens/character/elf/WeaponWidgets.h"
#include "ui/form/UIFixBaseForm.h"

namespace screens {

class UIElfWeaponInfoForm : public ui::UIFixBaseForm {
    VORLEK_COMPONENT(UIElfWeaponInfoForm, ui::UIFixBaseForm);

public:
    using ETabType = EGrowthTab;

    VORLEK_CONTROLS(m_Rect_SafeArea, m_Img_topBg, m_Img_weaponType, m_TxtM_weaponTypeName, m_Btn_skin, m_Img_weaponIcon,
                    m_TxtM_weaponLv, m_ItemList_TopRightLayout, m_Trans_CostLayout, m_TxtM_grade, m_Trans_LevelUp,
                    m_CListS_weaponList, m_CListS_weaponAttrList, m_Btn_LevelUp, m_Btn_LevelUpSkip, m_Trans_StarUp,
                    m_CListS_starUpList, m_Btn_StarUp, m_Btn_StarUpSkip, m_TxtM_starUpTip, m_Trans_Max, m_TxtM_MaxText,
                    m_Btn_Exit, m_Btn_levelUpTab, m_Btn_starUpTab, (WeapCostItem, m_WeapConstItem),
                    (WeapSelfItem, m_WeapSelfItem), (ui::QualityFontTMP, m_QualityFontTmp),
                    (engine::Node, m_selectBgLevelUp), (engine::Node, m_selectBgStartUp), (engine::Node, m_EffectGo));
    VORLEK_CLICKS(Btn_skinEvent, Btn_LevelUpEvent, Btn_LevelUpSkipEvent, Btn_StarUpEvent, Btn_StarUpSkipEvent,
                  Btn_ExitEvent, Btn_levelUpTabEvent, Btn_starUpTabEvent);
    // Shown only for an owned weapon.
    std::vector<base::Ref<engine::Node>> m_IsGetGos;
    VORLEK_PROPERTIES(m_IsGetGos);

protected:
    void OnOpen(const base::Any& userData) override;
    void OnRegisterEvent() override;

private:
    // `isUp`: a step has just been taken.
    void ShowLevelUp(bool isUp);
    void ShowStarUp(bool isUp);
    void ShowDefault(ETabType tab);
    void ShowTopLeftArea();
    void ShowTopRightArea(ETabType tab);
    void SetCard();
    void SetAttrLine();
    void SetStarLine();
    template <class Step>
    void ShowMaterial(const Step* step);
    void OnStepTaken(ETabType tab);
    // Those that depend on whether the player can pay for the tab's step.
    void ShowStepButtons();
    // Those buttons and the marks of the cards, after a change in what the player holds of the copies or a material.
    void ShowHeldMarks();

    WeaponDataPtr _weaponData;
    std::vector<WeaponAttrLineItemData> _weaponAttrLineItemDatas, _starUpAttrLineItemDatas;
    std::vector<const config::CardConfig*> _cardConfigs;
    bool _isShowLevelUp = false;
    bool _isStarUp = false;
    ui::Subscriptions m_amounts;
};

} // namespace screens
