/*
 * Shows the set bonus of the chosen tab, with the current level and the next one. RefreshUI is the
 * one path for opening and for both tab buttons: it finds the current row, lets Levels turn it
 * into zero, one or two list entries, and shows a hint when both lists are empty. The list items
 * then write caption and name and expand the row's attributes through ShowBonuses.
 */
#include "screens/character/equipment/UIEquipmentSuitForm.h"

#include "config/content/EquipmentTables.h"
#include "engine/widgets/Label.h"
#include "playerdata/growth/EquipmentCellServerData.h"
#include "playerdata/growth/EquipmentServerData.h"
#include "screens/character/Display.h"
#include "shell/constants/BusinessConstants.h"

namespace screens {
namespace {

// Shared by both kinds of set: turns the raw attribute and amount pairs into display texts, one
// row for each pair.
void ShowBonuses(ui::CommonItemList* list, const config::AttributeList& bonuses) {
    std::vector<EquipmentSuitAttrItemData> rows;
    for (const auto& [attribute, amount] : bonuses) {
        const auto [name, value] = shell::DataUtil::GetAttrChnNameAndAmountStr(attribute, amount);
        rows.push_back({name, value});
    }
    list->Show(rows);
}

// The set that the player has, if any, and the one after it.
template <class ItemData, class Table, class Row>
std::vector<ItemData> Levels(const Table& table, const Row* current) {
    namespace Caption = shell::BusinessConstants::SuitLevel;
    // Relies on consecutive ids for consecutive levels: with row 3 current, row 4 is the next, and
    // if the table has no row 4 the single entry is captioned as the maximum. Without a current
    // row the list is empty, which leads RefreshUI to the hint.
    if (!current) return {};
    const Row* next = table.GetOrDefault(current->Id + 1);
    if (!next) return {ItemData{current, Caption::MaxLevel}};
    return {ItemData{current, Caption::NowLevel}, ItemData{next, Caption::NextLevel}};
}

// The weakest piece alone picks the row by its phase and quality, so better pieces beside it do
// not raise the set.
const config::EquipmentSuitConfig* WornSuit() {
    const auto* weakest = server::Block<playerdata::EquipmentServerData>().GetMinEquipmentForSuit();
    return weakest ? Tb().TbEquipmentSuit->GetConfigByPhaseAndQuality(weakest->Phase, weakest->EquipmentQuality)
                   : nullptr;
}

// What earns the first set of the tab.
std::string EmptyText(bool byStrength) {
    if (!byStrength) return "No set yet. Wear a piece in each of the six slots.";
    // The first row of the table is quoted as the goal: a RequireEveryLevel of 5 ends the text
    // with "to +5." The test for an empty table has to come before front().
    const auto& levels = Tb().TbStrengthSuit->DataList();
    if (levels.empty()) return "No bonus yet.";
    return base::Format("No bonus yet. Enhance all six slots to +{0}.", levels.front()->RequireEveryLevel);
}

} // namespace

void EquipmentSuitAttrItem::ShowByData() {
    SetText(_attrName, _data.ContentName);
    SetText(_attrValue, _data.ContentValue);
}

void EquipmentSuitItem::ShowByData() {
    SetText(_titleText, _data.SuitLevel);
    const config::EquipmentSuitConfig* row = _data.EquipmentSuitConfig;
    // The caption is written even without a row, while name and bonuses need one.
    if (!row) return;
    ShowQuality(_suitName, row->MinQuality, row->Name);
    ShowBonuses(_itemListAttr, Tb().TbEquipmentSuit->GetSuitAttrItemList(*row));
}

void StrengthSuitItem::ShowByData() {
    SetText(_titleText, _data.SuitLevel);
    const config::StrengthSuitConfig* row = _data.StrengthSuitConfig;
    if (!row) return;
    // A row named "Master" with a required level of 10 reads "Master+10 (6 pcs)".
    SetText(_suitName, base::Format("{0}+{1} (6 pcs)", row->Name, row->RequireEveryLevel));
    ShowBonuses(_itemListAttr, playerdata::EquipmentCellServerData::GetSuitAttrItemList(*row));
}

void UIEquipmentSuitForm::OnOpen(const base::Any& userData) {
    UIFixBaseForm::OnOpen(userData);
    RefreshUI(_selectedTab);
}

void UIEquipmentSuitForm::RefreshUI(ETabType tab) {
    _selectedTab = tab;
    const bool byStrength = tab == ETabType::StrengthSuit;
    ShowTabButton(m_Btn_Suit, !byStrength);
    ShowTabButton(m_Btn_Strength, byStrength);
    SetText(m_TxtM_title, byStrength ? "Enhancement Master" : "Quality Set");
    const auto* strengthSuit = server::Block<playerdata::EquipmentCellServerData>().GetConfigForStrengthSuit();
    // Both lists are filled on each refresh, the one of the other tab with nothing, so that its
    // old rows go and do not count in the test for emptiness below.
    m_ItemList_Suit->Show(Levels<EquipmentSuitItemData>(*Tb().TbEquipmentSuit, byStrength ? nullptr : WornSuit()));
    m_ItemList_StrengthSuit->Show(
        Levels<StrengthSuitItemData>(*Tb().TbStrengthSuit, byStrength ? strengthSuit : nullptr));
    const bool empty = m_ItemList_Suit->DataCount() + m_ItemList_StrengthSuit->DataCount() == 0;
    SetShown(m_Trans_nocontent, empty);
    if (empty) SetText(m_Trans_nocontent->GetComponentInChildren<engine::Label>(), EmptyText(byStrength));
}

// The tabs hang from the dialog's lower edge, in front of it, and the chosen one a little further out, as the other
// hanging tabs do: clear of it, they floated apart over the screen behind.
void UIEquipmentSuitForm::ShowTabButton(ui::UIButtonSuper* button, bool selected) {
    engine::Tween::LocalMoveY(button->GetNode(), selected ? -408 : -400, 0.1f);
    button->GetComponent<engine::Image>()->sprite = selected ? _tabSelectedSprite : _tabNormalSprite;
}

void UIEquipmentSuitForm::Btn_SuitEvent() {
    RefreshUI(ETabType::EquipmentSuit);
}

void UIEquipmentSuitForm::Btn_StrengthEvent() {
    RefreshUI(ETabType::StrengthSuit);
}

void UIEquipmentSuitForm::Btn_CloseEvent() {
    Close();
}

} // namespace screens
