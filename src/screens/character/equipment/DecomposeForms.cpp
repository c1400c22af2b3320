/*
 * Turns pieces of the bag into materials through two forms. The single form takes one bag record,
 * shows its yield and sends its id to the server. The batch form keeps two upper limits; changing
 * either rebuilds the list through Refresh, which marks the matching pieces, and SumSelection then
 * derives both the list to send and the yield shown. In both forms the server's answer arrives in
 * OnDismantled, which shows the awards and refreshes the character screen.
 */
#include "screens/character/equipment/DecomposeForms.h"

#include "config/content/EquipmentTables.h"
#include "framework/localization/LocalizationComponent.h"
#include "screens/character/Display.h"
#include "screens/character/UICharacterFormUtil.h"
#include "screens/character/equipment/FilterEntries.h"
#include "server/commands/WebApi.h"
#include "server/routing/ItemServerData.h"
#include "ui/item/Creator.h"
#include "ui/item/ItemMono.h"

namespace screens {
namespace {

constexpr int kHighestFilterPhase = 10;
constexpr int kHighestFilterQuality = 6;

// Builds the values 0 to highest inclusive, so a highest of 6 gives seven entries with the one for
// 6 flagged as last. Value 0 is titled here, so titleOf is called from 1 upwards.
std::vector<ui::SelectionItemDataPtr> FilterEntries(int highest, std::string (*titleOf)(int)) {
    std::vector<ui::SelectionItemDataPtr> entries;
    for (int value = 0; value <= highest; ++value)
        entries.push_back(
            std::make_shared<EquSelectionItemData>(value ? titleOf(value) : "None", value == highest, value));
    return entries;
}

// Tier 1 goes without the suffix because no lower tier can be picked; from 2 on the title says
// that the filter is an upper limit.
std::string PhaseTitle(int phase) {
    const std::string tier = framework::JoinWords(phase, "Tier");
    return phase == 1 ? tier : framework::JoinWords(tier, "and below");
}

std::string QualityTitle(int quality) {
    return quality == 1 ? QualityName(quality) : framework::JoinWords(QualityName(quality), "Below");
}

} // namespace

void UIEquipmentDecomposeForm::OnOpen(const base::Any& userData) {
    UIFixBaseForm::OnOpen(userData);
    _item = UserData<ItemPtr>().value_or(nullptr);
    if (!_item) return Close();
    const config::EquipmentConfig* row = Tb().TbEquipment->GetOrDefault(_item->item_id);
    if (!row) return CloseWithError(this, "equipmentConfig is null");
    // A yield item of 0 means that the piece gives nothing, so there is nothing to offer.
    if (row->DecomposeItem == 0) return CloseWithError(this, "costResourceId is 0");
    _ItemMono->Show(row->DecomposeItem, row->DecomposeAmount);
}

void UIEquipmentDecomposeForm::Btn_CloseEvent() {
    Close();
}

void UIEquipmentDecomposeForm::Btn_SubmitEvent() {
    // The request names the bag record by its own id; item_id is the key of the config row and may
    // be shared by several records.
    if (_item) server::Api().recover_item(_item->id, 1, {this, &UIEquipmentDecomposeForm::OnDismantled});
}

void UIEquipmentDecomposeForm::OnDismantled(const base::Json& awards) {
    ShowAwards(awards);
    UICharacterFormUtil::RefreshCharacterUI();
    Close();
}

void UIBatchDecomposeForm::OnOpen(const base::Any& userData) {
    UIFixBaseForm::OnOpen(userData);
    // Each selects its "None", which draws the list.
    m_PhaseSelection->InitData(FilterEntries(kHighestFilterPhase, PhaseTitle),
                               {this, &UIBatchDecomposeForm::OnSelectPhaseFilter});
    m_QualitySelection->InitData(FilterEntries(kHighestFilterQuality, QualityTitle),
                                 {this, &UIBatchDecomposeForm::OnSelectQualityFilter});
}

// With both filters at 0 nothing matches, so the form does not start with the whole bag selected.
// Otherwise a filter at 0 is ignored and the other acts as an inclusive limit: tier 3 with quality
// 0 takes tiers 1 to 3 of any quality, and tier 3 with quality 2 also demands quality 2 or lower.
bool UIBatchDecomposeForm::CheckIsInFilter(const server::Item& item) const {
    const config::EquipmentConfig* row = Tb().TbEquipment->GetOrDefault(item.item_id);
    if (!row || (_selectPhase == 0 && _selectQuality == 0)) return false;
    return (_selectPhase <= 0 || _selectPhase >= row->Phase) &&
           (_selectQuality <= 0 || _selectQuality >= row->EquipmentQuality);
}

void UIBatchDecomposeForm::Refresh() {
    const ui::SelectedAction onSelect{this, &UIBatchDecomposeForm::OnSelectItem};
    std::vector<ui::CommonItemDataPtr> slots;
    for (const ItemPtr& piece : server::Block<server::ItemServerData>().GetEquipmentItems()) {
        const ui::ItemMonoDataPtr slot = ui::Creator::Create(
            {piece->item_id,
             piece->amount,
             {.Data = piece, .CustomAction = onSelect, .SelectType = ui::ItemMonoSelectType::Multiple}});
        // The mark is set anew from the filters, so picks made by hand are lost whenever the list
        // is rebuilt.
        slot->isSelected = CheckIsInFilter(*piece);
        slots.push_back(ui::CommonItemData::Create(slot, onSelect));
    }
    m_ItemList->ApplyData(std::move(slots));
    // Has to follow ApplyData, because the sum is read back from the list's own data.
    SumSelection();
}

// Rebuilds the selection from nothing on each call, so repeated calls do not count a piece twice.
// Three marked pieces yielding 5, 5 and 10 give a total of 20.
void UIBatchDecomposeForm::SumSelection() {
    _selectItemList.clear();
    int yieldItem = 0;
    int total = 0;
    for (const ui::CommonItemDataPtr& record : m_ItemList->AllItemDatas()) {
        const auto slot = record->GetData<ui::ItemMonoDataPtr>();
        if (!slot->isSelected || slot->EquipmentConfig.IsNone()) continue;
        _selectItemList.push_back(slot->CustomOptions.GetData<ItemPtr>());
        total += slot->EquipmentConfig.Value()->DecomposeAmount;
        if (yieldItem == 0) yieldItem = slot->EquipmentConfig.Value()->DecomposeItem;
    }
    SetShown(m_AwardItemMono, total > 0);
    // With nothing marked yieldItem is still 0, and the award slot stays hidden without looking up
    // an item.
    if (yieldItem != 0) m_AwardItemMono->Show(yieldItem, total);
}

void UIBatchDecomposeForm::OnSelectItem(int index, bool selected, ui::CommonItem* row) {
    if (selected) SumSelection();
}

void UIBatchDecomposeForm::OnSelectPhaseFilter(int index, const ui::SelectionItemDataPtr& entry) {
    SetFilter(_selectPhase, entry);
}

void UIBatchDecomposeForm::OnSelectQualityFilter(int index, const ui::SelectionItemDataPtr& entry) {
    SetFilter(_selectQuality, entry);
}

// The filter is a reference to one of the two members, so both callbacks share this path. An entry
// without an int leaves the filter and the list as they are.
void UIBatchDecomposeForm::SetFilter(int& filter, const ui::SelectionItemDataPtr& entry) {
    const auto value = entry->GetCustomerData().TryAs<int>();
    if (!value) return;
    filter = *value;
    Refresh();
}

void UIBatchDecomposeForm::Btn_PhaseSelectionEvent() {
    m_PhaseSelection->Show();
}

void UIBatchDecomposeForm::Btn_QualitySelectionEvent() {
    m_QualitySelection->Show();
}

void UIBatchDecomposeForm::Btn_DecomposeEvent() {
    if (_selectItemList.empty()) return ui::UIExtension::OpenTips("Please select the equipment you wish to dismantle");
    std::vector<int> recordIds;
    for (const ItemPtr& piece : _selectItemList)
        recordIds.push_back(piece->id);
    server::Api().recover_item_batch(recordIds, {this, &UIBatchDecomposeForm::OnDismantled});
}

void UIBatchDecomposeForm::OnDismantled(const base::Json& awards) {
    ShowAwards(awards);
    // The form stays open, so the list and the pending selection are rebuilt from the bag before
    // another batch can be sent.
    Refresh();
    UICharacterFormUtil::RefreshCharacterUI();
}

void UIBatchDecomposeForm::Btn_ExitEvent() {
    Close();
}

} // namespace screens
