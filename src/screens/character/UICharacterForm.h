// The player's figure among the worn pieces, above the bag. It follows no events: whoever changes equipment, gems or
// items calls UICharacterFormUtil::RefreshCharacterUI.
#pragma once

#include "engine/render/Sprite.h"
#include "screens/character/UICharacterFormUtil.h"
#include "ui/form/UIFixBaseForm.h"
#include "ui/widgets/UISelection.h"

namespace screens {

// Keeps only what the player has chosen to look at, plus the entries built from it. Worn pieces,
// items and the template in use are read again from the server blocks at each refresh.
class UICharacterForm : public ui::UIFixBaseForm {
    VORLEK_COMPONENT(UICharacterForm, ui::UIFixBaseForm);

public:
    VORLEK_CONTROLS(m_Btn_Avatar, m_Btn_Weapon, m_Btn_Hero, m_Btn_Suit, m_TxtM_SuitPhase, m_Btn_GemStone, m_TxtM_Grade,
                    m_Btn_Suit1, m_Btn_Suit2, m_Btn_Suit3, m_Btn_Disassemble, m_Btn_Compose, m_Btn_Selection,
                    m_TxtM_FilterTitle, m_Btn_EquLevelUp, m_TxtM_BagName, m_Img_Active, m_Btn_Gem, m_Btn_Equipment,
                    m_Btn_Matieral, (ui::CustomLoopGridViewExt, m_BagItemList), (ui::UICharacterComp, _uiCharacterComp),
                    (ui::CommonItemList, EquItemList), (ui::UISelection, Selection), m_Trans_EmptyBag);
    VORLEK_CLICKS(Btn_AvatarEvent, Btn_WeaponEvent, Btn_HeroEvent, Btn_SuitEvent, Btn_GemStoneEvent, Btn_Suit1Event,
                  Btn_Suit2Event, Btn_Suit3Event, Btn_DisassembleEvent, Btn_ComposeEvent, Btn_SelectionEvent,
                  Btn_EquLevelUpEvent, Btn_GemEvent, Btn_EquipmentEvent, Btn_MatieralEvent);
    // Sprites of the template buttons: the active one marks the template in use, the common one
    // the others.
    engine::SpritePtr m_TemplateCommonSpr, m_TemplateActiveSpr;
    VORLEK_PROPERTIES(m_TemplateCommonSpr, m_TemplateActiveSpr);

    void Refresh();
    // What a template switch and RefreshCharacterUI call, since both may change worn pieces and
    // bag alike.
    void RefreshAll();
    void RefreshBagList();

protected:
    void OnOpen(const base::Any& userData) override;

private:
    // The values index the arrays of titles and tab buttons in the source file, so a new or moved
    // tab must be matched there and in the switch of RefreshBagList.
    enum Tab { kGems, kEquipment, kMaterials };

    void CreateSelection();
    void RefreshEquList();
    void RefreshTemplateButtons();
    void SwitchGemTemplate(int templateId);
    void OnSelectTab(Tab tab);
    void OnSelectBag(int index, bool selected, ui::CommonItem* cell);
    void OnSelectGem(ui::ItemMono& cell, const ItemPtr& gem);
    void OnSelectCharacterEquipment(int index, bool selected, ui::CommonItem* cell);
    void OnSelectFilterSelection(int index, const ui::SelectionItemDataPtr& option);
    engine::Node* OnGetItemByIndex(int index, int row, int column);

    // 0 means no filter.
    int _filterEquipmentClass = 0;
    // Set through OnSelectTab, which ignores the tab already stored here.
    Tab _currentTabIndex = kGems;
    BagEntries m_bag; // Of the current tab.
};

} // namespace screens
