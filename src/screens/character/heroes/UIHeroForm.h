// One hero, with a tab for levels and one for stars, and arrows to the other heroes. The user data is the hero's row, a
// const HeroConfig*.
#pragma once

#include "screens/character/heroes/HeroWidgets.h"
#include "ui/form/UIFixBaseForm.h"
#include "ui/widgets/DoubleSideSelect.h"

namespace screens {

// The methods share the form's state instead of passing it round: the current row, the list of
// rows and the open tab are all fields. Both row fields hold plain pointers to const config data,
// so the config tables must outlive the form and nothing here may change a row.
class UIHeroForm : public ui::UIFixBaseForm {
    VORLEK_COMPONENT(UIHeroForm, ui::UIFixBaseForm);

public:
    using ETabType = EGrowthTab;

    VORLEK_CONTROLS(m_Btn_skin, m_Img_skill, m_TxtM_skillName, m_Img_heroName, m_TxtM_hearoName, m_Trans_skeleton,
                    m_Btn_left, m_Btn_right, m_Btn_wear, m_TxtM_grade, m_Trans_LevelUp, m_CListS_weaponAttrList,
                    m_Btn_LevelUp, m_Btn_LevelUpSkip, m_TxtM_hp, m_TxtM_hpAdd, m_TxtM_heroLv, m_Trans_StarUp,
                    m_CListS_starUpList, m_Btn_StarUp, m_Btn_StarUpSkip, m_TxtM_starUpTip, m_Trans_CostLayout,
                    m_Trans_Max, m_Btn_Exit, m_Btn_levelUpTab, m_Trans_LvUpBg, m_Btn_starUpTab, m_Trans_StarupBg,
                    (HeroSelfItem, m_HeroSelfItem), (HeroCostItem, m_HeroCostItem));
    VORLEK_CLICKS(Btn_skinEvent, Btn_leftEvent, Btn_rightEvent, Btn_wearEvent, Btn_LevelUpEvent, Btn_LevelUpSkipEvent,
                  Btn_StarUpEvent, Btn_StarUpSkipEvent, Btn_ExitEvent, Btn_levelUpTabEvent, Btn_starUpTabEvent);

protected:
    void OnOpen(const base::Any& userData) override;
    void OnRegisterEvent() override;

private:
    void InitTop();
    void UpdateCurrentHero();
    void ShowTop();
    void RefreshTab(ETabType tab);
    void ShowBottom();
    void RefreshBottom();
    void ShowLvUp(bool isUp);
    void ShowStarUp(bool isUp);
    // Takes the hero's record by reference, and Record() returns a fresh copy, so a caller must
    // keep that copy in a variable or use it within the same expression.
    void SetLvUpAttr(const server::Hero& hero, bool isMax);
    void SetStarUpAttr(const server::Hero& hero, bool isMax);
    void SpawnLvUp(const server::Hero& hero);
    // A template, so one body can serve several step types. The header has just the declaration,
    // so the definition must be visible in each source file that instantiates it. The step is a
    // pointer, which lets a caller pass null.
    template <class Step>
    void ShowGain(const Step* step, bool isMax);
    template <class Step>
    void ShowCost(const Step* step);
    // All zeros for a hero that the player lacks.
    server::Hero Record() const;
    void OnPageTurned();
    void OnRefresh();

    // One list for each tab, so filling the lines of one leaves those of the other as they were.
    std::vector<HeroAttrLineData> _starUpAttrLineItemDatas, _lvUpAttrLineItemDatas;
    bool _isStarUp = false;
    bool _isShowLevelUp = false;
    // A new form starts on the level tab, whichever hero it is opened for.
    ETabType _curTabId = ETabType::LevelUp;
    // Null until a row has been set, so code that can run before then has to check it.
    const config::HeroConfig* _heroConfig = nullptr;
    ui::DoubleSideSelect _doubleSideSelect;
    std::vector<const config::HeroConfig*> _allHeroConfigs;
};

} // namespace screens
