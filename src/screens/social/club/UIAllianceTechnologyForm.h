// The research page: five technologies, and what the next level of the chosen one brings and costs.
#pragma once

#include "base/Fields.h"
#include "screens/social/TabPage.h"
#include "ui/list/CommonItem.h"

namespace config {
struct AllianceTechnologyConfig;
}

namespace screens {

// A tile's data, read from the club's state when it is built. It does not follow later changes, so
// an upgrade needs new objects.
struct TechnologyItemData {
    TechnologyItemData() = default;
    explicit TechnologyItemData(const std::string& technologyId);

    std::string TechnologyId;
    int Level = 0;
    // Null if the table has no row for that level.
    const config::AllianceTechnologyConfig* Config = nullptr;
    // Drives the red dot on the tile.
    bool IsTipsOn = false;
};

struct StyleStruct {
    // The order matters: _smallStyle and _bigStyle are filled by position, so a member inserted in
    // the middle shifts the values after it.
    base::Vec2 NodeRect, IconRect, SelectedRect, RedDotRect, NameBgRect;
    int NameFontSize = 0;
    VORLEK_FIELDS(NodeRect, IconRect, SelectedRect, RedDotRect, NameBgRect, NameFontSize)
};

// Four small ones stand round a big one.
class TechnologyItem : public ui::DataItem<TechnologyItemData> {
    VORLEK_COMPONENT(TechnologyItem, ui::CommonItem);

public:
    VORLEK_CONTROLS((engine::Image, _sprIcon), (engine::Node, _sprSelected), (engine::Node, _sprnameBg),
                    (engine::Label, _textName), (engine::Node, _redDotGo), (engine::Node, _node));
    // Positions by list index. The first four form the corners of a rectangle and the fifth lies
    // near its middle, where the big tile goes. A {0, 0} entry would mean "keep the layout's
    // position".
    std::vector<base::Vec2> _preset{{-160, -87}, {170, -87}, {-160, -412}, {170, -412}, {8, -240}};
    // Used for every index except the big one. A small node is 120 wide with a name in size 23,
    // against 200 and 30 in the big style.
    StyleStruct _smallStyle{{120, 120}, {115, 115}, {155, 155}, {25, 25}, {158, 40}, 23};
    StyleStruct _bigStyle{{200, 200}, {166, 166}, {215, 215}, {35, 35}, {200, 60}, 30};
    VORLEK_PROPERTIES(_preset, _smallStyle, _bigStyle);

    void ShowByData() override;
    void Select(bool selected) override;
};

struct TechnologyAttrItemData {
    std::string ContentName, ContentValue;
    // Empty at the highest level.
    std::string NextContentValue;
};

class TechnologyAttrItem : public ui::DataItem<TechnologyAttrItemData> {
    VORLEK_COMPONENT(TechnologyAttrItem, ui::CommonItem);

public:
    VORLEK_CONTROLS((engine::Label, _configText), (engine::Label, _configNextText));

    void ShowByData() override;
};

class UIAllianceTechnologyForm : public social::TabPage {
    VORLEK_COMPONENT(UIAllianceTechnologyForm, ui::UIFixBaseForm);

public:
    VORLEK_CONTROLS(m_Btn_QSMark, m_ItemList_technologyList, m_TxtM_TechTitle, m_ItemList_TechnologyAttrItem,
                    m_Trans_Levelup, m_TxtM_Limit, m_Trans_Unlimited, m_Img_Itemicon, m_TxtM_LevelUpCost, m_Btn_Upgrade,
                    m_Trans_redDotUpgrade, m_Btn_UpgradeBatch, m_Trans_redDotBatchUpgrade, m_Trans_MaxLevel);
    VORLEK_CLICKS(Btn_UpgradeEvent, Btn_UpgradeBatchEvent, OpenSpellDetail);

protected:
    void OnOpen(const base::Any& userData) override;

private:
    void Refresh();
    // The index refers to _techIds, and _techId is set from it before the two methods below run.
    void OnSelectItem(int index);
    // Pass a row that belongs to _techId: this method finds the next level through that member,
    // and ShowLevelUp finds the maximum the same way.
    void ShowAttributes(const config::AllianceTechnologyConfig& current);
    void ShowLevelUp(const config::AllianceTechnologyConfig& current);
    // Empty if only the cost is in the way.
    std::string UnmetRequirement(const config::AllianceTechnologyConfig& current) const;
    void Upgrade(bool batch);

    // Loaded on opening and then left alone, since the list's indexes point into it.
    std::vector<std::string> _techIds;
    std::string _techId;
    // Outlives a Refresh, so the same technology stays chosen after an upgrade.
    int _currentIndex = 0;
};

} // namespace screens
