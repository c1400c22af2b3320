/*
 * Runs the research page. OnOpen loads the technology ids, and Refresh turns them into tiles
 * holding the club's current levels and hands the list the last chosen index. OnSelectItem then
 * fills the detail area: the attributes now and at the next level, and either the cost, an unmet
 * requirement or the maximum. A successful upgrade goes back through Refresh, so levels are read
 * again from ClubData and not kept in the form.
 */
#include "screens/social/club/UIAllianceTechnologyForm.h"

#include "config/content/AllianceTables.h"
#include "config/loading/GameTables.h"
#include "screens/social/club/ClubState.h"
#include "server/commands/WebApi.h"
#include "shell/constants/BusinessConstants.h"
#include "shell/data/DataUtil.h"
#include "shell/util/Util.h"
#include "startup/runtime/Logger.h"
#include "ui/Controls.h"

namespace screens {

using namespace social;
namespace UIExtension = ui::UIExtension;

namespace {

constexpr int kSpellItem = 10009;
// The fifth tile, counted from 0. It pairs with the last entry of _preset.
constexpr int kBigNode = 4;

const config::TbAllianceTechnology& Technologies() {
    return *config::Tb().TbAllianceTechnology;
}

} // namespace

// Without club data the constructor returns early and the defaults stand: an empty id, level 0 and
// a null Config. Users of Config must therefore allow for null.
TechnologyItemData::TechnologyItemData(const std::string& technologyId) {
    if (!ClubData().GetAllianceRoot()) {
        startup::Logger::Error("服务器数据为空");
        return;
    }
    TechnologyId = technologyId;
    Level = ClubData().GetTechnologyLevel(technologyId);
    Config = Technologies().GetTechnologyByIdAndLevel(technologyId, Level);
    IsTipsOn = ClubData().GetTipsOfTechnologyById(technologyId);
}

void TechnologyItem::ShowByData() {
    // An index beyond the presets, or a preset of {0, 0}, leaves the tile where the layout put it.
    if (Index() < std::ssize(_preset) && _preset[Index()] != base::Vec2{0, 0})
        _node->SetAnchoredPosition(_preset[Index()]);
    // Both styles set the same properties, so a tile that changes its index takes on the other
    // size completely.
    const StyleStruct& style = Index() == kBigNode ? _bigStyle : _smallStyle;
    _node->SetSize(style.NodeRect);
    _sprIcon->GetNode()->SetSize(style.IconRect);
    _sprSelected->SetSize(style.SelectedRect);
    _sprnameBg->SetSize(style.NameBgRect);
    _textName->style.size = static_cast<float>(style.NameFontSize);
    if (Index() == kBigNode) _redDotGo->SetAnchoredPosition({-19, -19});

    ui::SetText(_textName, _data.Config ? _data.Config->Name : "");
    ui::SetShown(_redDotGo, _data.IsTipsOn);
    ui::SetSpriteByPrefix(_sprIcon, _data.Config ? _data.Config->Icon : "");
}

void TechnologyItem::Select(bool selected) {
    CommonItem::Select(selected);
    ui::SetShown(_sprSelected, selected);
}

void TechnologyAttrItem::ShowByData() {
    ui::SetText(_configText, _data.ContentName + ": " + _data.ContentValue);
    ui::SetText(_configNextText,
                _data.NextContentValue.empty() ? "Max Level" : _data.ContentName + ": " + _data.NextContentValue);
}

void UIAllianceTechnologyForm::OnOpen(const base::Any& userData) {
    TabPage::OnOpen(userData);
    // A player without a standing has no club to research for, so the page closes before any ids
    // are loaded.
    if (!OwnStanding()) return Close();
    ui::SetSpriteByPrefix(m_Img_Itemicon, "item_spell");
    _techIds = Technologies().GetTechnologyIds();
    Refresh();
}

void UIAllianceTechnologyForm::Refresh() {
    // Builds one row from each id through the explicit constructor, so the rows have the same
    // order and indexes as _techIds.
    const std::vector<TechnologyItemData> rows(_techIds.begin(), _techIds.end());
    m_ItemList_technologyList->Show(rows, {this, &UIAllianceTechnologyForm::OnSelectItem}, _currentIndex);
}

void UIAllianceTechnologyForm::OnSelectItem(int index) {
    _currentIndex = index;
    // An index outside the list throws here and does not read past the end.
    _techId = _techIds.at(index);
    // The temporary is gone after this line, but the pointer taken from it refers to a config row,
    // not to the temporary.
    const config::AllianceTechnologyConfig* current = TechnologyItemData(_techId).Config;
    if (!current) return;
    ShowAttributes(*current);
    ShowLevelUp(*current);
}

void UIAllianceTechnologyForm::ShowAttributes(const config::AllianceTechnologyConfig& current) {
    using shell::DataUtil::GetAttrChnNameAndAmountStr;
    // Null when the table has no next level; the list of gains is then empty and the rows show
    // "Max Level".
    const config::AllianceTechnologyConfig* next = Technologies().GetTechnologyByIdAndLevel(_techId, current.Level + 1);
    const auto gains = next ? Technologies().GetItemList(*next) : config::AttributeList();
    std::vector<TechnologyAttrItemData> rows;
    for (const auto& [attribute, amount] : Technologies().GetItemList(current)) {
        const auto [name, value] = GetAttrChnNameAndAmountStr(attribute, amount, false, next ? 2 : 1);
        std::string nextValue;
        // Matches attributes by position: rows.size() is the index of the current one, since its
        // row is added only at the end of the loop. The third attribute finds two rows and reads
        // gains[2]. Both levels must therefore list their attributes in the same order. Where the
        // next level has fewer, the text stays empty.
        if (rows.size() < gains.size())
            nextValue = GetAttrChnNameAndAmountStr(attribute, gains[rows.size()].second, false, 2).second;
        rows.push_back({name, value, nextValue});
    }
    m_ItemList_TechnologyAttrItem->Show(rows);
}

void UIAllianceTechnologyForm::ShowLevelUp(const config::AllianceTechnologyConfig& current) {
    ui::SetText(m_TxtM_TechTitle, current.Name + "·" + shell::Util::LevelText(current.Level));
    // A level above the table's maximum also counts as maxed, and none of the cost fields below
    // are touched then.
    const bool maxed = current.Level >= Technologies().GetMaxLevelByTechnologyId(_techId);
    ui::SetShown(m_Trans_Levelup, !maxed);
    ui::SetShown(m_Trans_MaxLevel, maxed);
    if (maxed) return;

    // Either the reason or the cost block is shown, never both. The early return leaves the old
    // cost text in place, inside the hidden block.
    const std::string unmet = UnmetRequirement(current);
    ui::SetText(m_TxtM_Limit, unmet);
    ui::SetShown(m_TxtM_Limit, !unmet.empty());
    ui::SetShown(m_Trans_Unlimited, unmet.empty());
    if (!unmet.empty()) return;

    const int spell = ClubData().GetSpell();
    // An exact match is enough. With 120 owned at a cost of 100 the label reads "120/100" and both
    // buttons get their red dot; with 80 neither does.
    const bool enough = spell >= current.CostAmount1;
    ui::SetText(m_TxtM_LevelUpCost, base::Format("{0}/{1}", spell, current.CostAmount1));
    m_TxtM_LevelUpCost->color = shell::BusinessConstants::Color::GetColorByEnough(enough);
    ui::SetShown(m_Trans_redDotUpgrade, enough);
    ui::SetShown(m_Trans_redDotBatchUpgrade, enough);
}

std::string UIAllianceTechnologyForm::UnmetRequirement(const config::AllianceTechnologyConfig& current) const {
    // The club's level is tested first, so when both requirements fail only this one is named.
    if (ClubData().GetAllianceLevel() < current.AllianceLevelRequirement)
        return base::Format("Club level must reach {0} to upgrade this skill", current.AllianceLevelRequirement);
    // The technology being upgraded is left out of the comparison. If the requirement is 3 and the
    // others stand at 3, 3, 3 and 2, the last one blocks the upgrade.
    for (const std::string& other : _techIds)
        if (other != _techId && ClubData().GetTechnologyLevel(other) < current.RequireOtherTechnologyLevel)
            return base::Format("Other skills must reach level {0} to upgrade this skill",
                                current.RequireOtherTechnologyLevel);
    return {};
}

void UIAllianceTechnologyForm::Upgrade(bool batch) {
    // The answer itself is not used; Refresh reads the new level and keeps the same tile chosen
    // through _currentIndex.
    const auto onUpgraded = [this] {
        UIExtension::OpenTips("Successfully upgraded");
        Refresh();
    };
    server::Api().upgrade_alliance_technology(_techId, batch, {this, onUpgraded});
}

void UIAllianceTechnologyForm::Btn_UpgradeEvent() {
    Upgrade(false);
}

void UIAllianceTechnologyForm::Btn_UpgradeBatchEvent() {
    Upgrade(true);
}

void UIAllianceTechnologyForm::OpenSpellDetail() {
    shell::DataUtil::OpenItemDetail(kSpellItem);
}

} // namespace screens
