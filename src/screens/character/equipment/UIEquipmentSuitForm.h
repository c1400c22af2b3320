// The two set bonuses, each with its next level: for wearing six fine pieces, and for strengthening all six slots.
#pragma once

#include "engine/render/Sprite.h"
#include "screens/character/Fwd.h"
#include "ui/form/UIFixBaseForm.h"
#include "ui/list/CommonItem.h"

namespace screens {

// One bonus line, already formatted by ShowBonuses. The item just copies both texts into its
// labels.
struct EquipmentSuitAttrItemData {
    std::string ContentName, ContentValue;
};

class EquipmentSuitAttrItem : public ui::DataItem<EquipmentSuitAttrItemData> {
    VORLEK_COMPONENT(EquipmentSuitAttrItem, ui::CommonItem);

public:
    VORLEK_CONTROLS((engine::Label, _attrName), (engine::Label, _attrValue));

    void ShowByData() override;
};

// One level of the quality set. Levels builds it as {row, caption}, so the order of the fields
// matters. SuitLevel is that caption, not a number.
struct EquipmentSuitItemData {
    const config::EquipmentSuitConfig* EquipmentSuitConfig = nullptr;
    std::string SuitLevel;
};

// The name goes through ShowQuality with the row's MinQuality, hence a QualityFontTMP where
// StrengthSuitItem has a plain label.
class EquipmentSuitItem : public ui::DataItem<EquipmentSuitItemData> {
    VORLEK_COMPONENT(EquipmentSuitItem, ui::CommonItem);

public:
    VORLEK_CONTROLS((engine::Label, _titleText), (ui::QualityFontTMP, _suitName), (ui::CommonItemList, _itemListAttr));

    void ShowByData() override;
};

// The same pair for the strengthening set, under the same rule for the field order.
struct StrengthSuitItemData {
    const config::StrengthSuitConfig* StrengthSuitConfig = nullptr;
    std::string SuitLevel;
};

class StrengthSuitItem : public ui::DataItem<StrengthSuitItemData> {
    VORLEK_COMPONENT(StrengthSuitItem, ui::CommonItem);

public:
    VORLEK_CONTROLS((engine::Label, _titleText), (engine::Label, _suitName), (ui::CommonItemList, _itemListAttr));

    void ShowByData() override;
};

// Has one list for each kind of set, but puts entries in just the one of the selected tab.
class UIEquipmentSuitForm : public ui::UIFixBaseForm {
    VORLEK_COMPONENT(UIEquipmentSuitForm, ui::UIFixBaseForm);

public:
    enum class ETabType { EquipmentSuit, StrengthSuit };

    VORLEK_CONTROLS(m_Btn_Suit, m_Btn_Strength, m_TxtM_title, m_ItemList_Suit, m_ItemList_StrengthSuit,
                    m_Trans_nocontent, m_Btn_Close);
    VORLEK_CLICKS(Btn_SuitEvent, Btn_StrengthEvent, Btn_CloseEvent);
    engine::SpritePtr _tabSelectedSprite, _tabNormalSprite;
    VORLEK_PROPERTIES(_tabSelectedSprite, _tabNormalSprite);

    // Stores the tab and rebuilds title, buttons and both lists, so it also serves to redraw the
    // current tab.
    void RefreshUI(ETabType tab);

protected:
    void OnOpen(const base::Any& userData) override;

private:
    void ShowTabButton(ui::UIButtonSuper* button, bool selected);

    // Written by RefreshUI and read by OnOpen, so the same object opens again on its last tab.
    ETabType _selectedTab = ETabType::EquipmentSuit;
};

} // namespace screens
