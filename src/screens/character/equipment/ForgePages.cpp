/*
 * Lets the player strengthen, evolve or reroll worn pieces, one page for each. RefreshUI lists the
 * pieces and names the one to choose; OnSelectItem stores that choice, draws its picture and name,
 * and hands over to the page's RefreshItemInfo for the gains and costs. Costs go through ShowCost,
 * which records them so that ShowHeld can redraw the owned figures when the player's amounts
 * change. Successful requests end in OnChanged, which starts again from RefreshUI. The chosen
 * class is kept in UIEquipmentMadeForm, outside the page, so it survives the rebuild.
 */
#include "screens/character/equipment/ForgePages.h"

#include "config/content/EquipmentTables.h"
#include "config/global/BasicTables.h"
#include "playerdata/growth/EquipmentServerData.h"
#include "screens/character/Display.h"
#include "screens/character/UICharacterFormUtil.h"
#include "screens/character/equipment/AttributeRows.h"
#include "screens/character/equipment/UIEquipmentMadeForm.h"
#include "server/commands/WebApi.h"
#include "shell/constants/BasicName.h"
#include "ui/item/Creator.h"
#include "ui/item/ItemMono.h"

namespace screens {
namespace {

using Changes = std::vector<EquAttrChangeItemData>;

} // namespace

void ForgePage::RefreshUI() {
    _activeEquimpentClass = UIEquipmentMadeForm::GetCurrentEquipmentClass();
    const auto& pieces = server::Block<playerdata::EquipmentServerData>().EquipmentList;
    SetShown(m_Trans_Workbench, !pieces.empty());
    SetShown(m_Trans_NothingWorn, pieces.empty());
    if (pieces.empty()) return Logger::Error("equipments is null or count is 0");
    BagEntries slots;
    // Falls back to the first slot when no worn piece has the active class.
    int chosen = 0;
    for (const EquipmentPtr& piece : pieces) {
        // The size before the append is this piece's own index: with classes 1, 3 and 5 worn and
        // class 3 active, chosen becomes 1.
        if (piece->equipment_class == _activeEquimpentClass) chosen = static_cast<int>(slots.size());
        slots.emplace_back(piece->equipment_id, 1,
                           ui::ItemOptions{.ItemCount = false,
                                           .ItemRedDot = HasRedDot(*piece),
                                           .Data = piece,
                                           .CustomAction = {this, &ForgePage::OnSelectItem},
                                           .SelectType = ui::ItemMonoSelectType::Single});
    }
    ui::Creator::CreateItemList(slots, m_EquipmentItemList, chosen);
    // Collects what the red dots of all listed pieces depend on, so that a change in one of those
    // amounts repaints the dots without rebuilding the list.
    std::vector<int> costs;
    for (const EquipmentPtr& piece : pieces)
        std::ranges::copy(RedDotItems(*piece), std::back_inserter(costs));
    FollowAmounts(m_listAmounts, costs, {this, &ForgePage::ShowListDots});
}

// Repaints the dots in place, which leaves the player's choice alone. The piece is read back from
// the options that RefreshUI stored in the slot; slots without one are skipped.
void ForgePage::ShowListDots() {
    for (ui::ItemMono* slot : m_EquipmentItemList->GetNode()->GetComponentsInChildren<ui::ItemMono>()) {
        const ui::ItemMonoDataPtr& shown = slot->MonoData();
        const auto piece = shown ? shown->CustomOptions.GetData<EquipmentPtr>() : nullptr;
        if (piece) SetShown(slot->m_RedDotImg, HasRedDot(*piece));
    }
}

void ForgePage::OnSelectItem(int index, bool selected, ui::CommonItem* row) {
    // Deselection is also reported here and must not replace the piece just chosen.
    if (!selected) return;
    if (!row->GetData()) return Logger::Error("data is null");
    _selectEquipment = row->GetData()->GetData<ui::ItemMonoDataPtr>()->CustomOptions.GetData<EquipmentPtr>();
    _activeEquimpentClass = _selectEquipment->equipment_class;
    // RefreshUI reads the class back from here, so the page returns to the same piece after a
    // successful step.
    UIEquipmentMadeForm::ChangeCurrentEquipmentClass(_activeEquimpentClass);

    const config::EquipmentConfig* piece = Tb().TbEquipment->GetOrDefault(_selectEquipment->equipment_id);
    SetShown(m_ItemMono, piece);
    if (!piece) return Logger::Error("equipmentConfig is null");
    m_ItemMono->InitWithEquimpent(_selectEquipment);
    ShowQuality(m_QualityFontComp, piece->EquipmentQuality, piece->Name);
    // Comes last because the pages' versions read _selectEquipment, which has to be the new piece
    // by now.
    RefreshItemInfo(*piece);
}

void ForgePage::ShowCost(ui::ItemMono* slot, engine::Label* owned, engine::Label* needed, int itemId, int amount) {
    slot->Show(itemId, amount, {.ItemCount = false});
    SetText(needed, "/" + shell::Util::FormatInt(amount));
    // The owned label is the key, with one entry for each. If a piece costing 10 of one item gives
    // way to a piece costing 25 of another, the old entry must go, or the label would keep being
    // written for an item that is no longer shown.
    std::erase_if(_held, [owned](const HeldFigure& figure) { return figure.owned.Get() == owned; });
    _held.push_back({owned, itemId, amount});
    std::vector<int> itemIds;
    // The whole list is followed again, since a page may show two costs and this call replaces
    // just one of them.
    for (const HeldFigure& figure : _held)
        itemIds.push_back(figure.itemId);
    FollowAmounts(m_amounts, itemIds, {this, &ForgePage::ShowHeld});
    ShowHeld();
}

void ForgePage::ShowHeld() {
    for (const HeldFigure& figure : _held) {
        if (!figure.owned) continue;
        SetText(figure.owned, shell::Util::FormatInt(OwnedAmount(figure.itemId)));
        // Holding exactly the cost is enough: with 10 needed, 10 is drawn white and 9 in the
        // shortage colour.
        figure.owned->color = OwnedAmount(figure.itemId) < figure.amount ? kShortageColor : base::kWhite;
    }
    ShowHeldMarks();
}

void ForgePage::ShowFirstCost(int itemId, int amount) {
    ShowCost(m_ItemMono_Require1, m_Text_Require1, m_Text_Need1, itemId, amount);
}

void ForgePage::OnChanged() {
    RefreshUI();
    UICharacterFormUtil::RefreshCharacterUI();
}

// The page is redrawn first, then the effect plays where the chosen piece's picture stands.
void ForgePage::OnImproved() {
    OnChanged();
    UIEquipmentMadeForm::PlayWeaponUpgradeEffect(m_ItemMono->GetNode()->Position());
}

bool EquipmentStrengthContainer::HasRedDot(const server::Equipment& piece) const {
    return piece.GetIsStrengthenResourceEnough();
}

std::vector<int> EquipmentStrengthContainer::RedDotItems(const server::Equipment& piece) const {
    const config::StrengthenConfig* step = piece.GetStrengthenConfig();
    // A piece without a strengthen row has no cost to follow, hence the empty list.
    return step ? std::vector{step->Item1, step->Item2} : std::vector<int>();
}

void EquipmentStrengthContainer::RefreshItemInfo(const config::EquipmentConfig& row) {
    const EquipmentCellPtr cell = _selectEquipment->GetEquipmentCell();
    // The level belongs to the cell and not to the piece; without a cell it counts as 0, and the
    // page reads as a step from 0 to 1.
    const int level = cell ? cell->strengthen_level : 0;
    SetText(m_Text_CurrentLevel, shell::Util::LevelText(level));
    SetText(m_Text_NextLevel, shell::Util::LevelText(level + 1));

    const config::StrengthenConfig* current = _selectEquipment->GetStrengthenConfig();
    const config::StrengthenConfig* next = _selectEquipment->GetNextStrengthenConfig();
    Changes changes;
    // What the slot's level adds on top of the piece's own attribute, which the piece's detail shows: written as an
    // addition, so that "Blade Attack 6" there and "+2" here read as the 8 that the hero gets.
    const auto add = [&](const AttributeLine& from, const AttributeLine& to) {
        // An attribute is listed only if both levels name it with a positive amount, so unused
        // columns leave no row.
        if (from.name.empty() || from.value <= 0 || to.name.empty() || to.value <= 0) return;
        EquAttrChangeItemData& change = changes.emplace_back(from, to, true, 0);
        change.CurrentShowStr = AttributeText(from.name, ": +", static_cast<float>(from.value));
        change.NextShowStr = AttributeText(to.name, ": +", static_cast<float>(to.value));
    };
    if (current && next) {
        add({current->Attribute1, current->Amount1}, {next->Attribute1, next->Amount1});
        add({current->Attribute2, current->Amount2}, {next->Attribute2, next->Amount2});
    }
    // Shown even when empty, so that rows of the piece chosen before do not remain.
    m_AttributeItemList->Show(changes);
    if (!current) return;

    // A step lacking either of its two items cannot be paid for and marks the highest level, where
    // the notice replaces the costs.
    const bool isHighest = current->Item1 == 0 || current->Item2 == 0;
    SetShown(m_MaxLevelContainer, isHighest);
    SetShown(m_StrengthContainer, !isHighest);
    if (isHighest) return;
    ShowFirstCost(current->Item1, current->ItemAmount1);
    ShowCost(m_ItemMono_Require2, m_Text_Require2, m_Text_Need2, current->Item2, current->ItemAmount2);
}

void EquipmentStrengthContainer::Btn_StrengthEvent() {
    // The class is sent and not the piece's id, in line with the level being kept in the cell.
    server::Api().strengthen_equipment(_activeEquimpentClass, false, {this, &EquipmentStrengthContainer::OnImproved});
}

void EquipmentStrengthContainer::Btn_BatchEvent() {
    server::Api().strengthen_equipment_batch({this, &EquipmentStrengthContainer::OnImproved});
}

bool EquipmentLevelupContainer::HasRedDot(const server::Equipment& piece) const {
    return piece.GetIsCanPhaseLevelUp();
}

std::vector<int> EquipmentLevelupContainer::RedDotItems(const server::Equipment& piece) const {
    return {piece.GetEquipmentConfig().EvolveItem};
}

void EquipmentLevelupContainer::RefreshItemInfo(const config::EquipmentConfig& row) {
    // The piece's name against its target's, each in its quality's look: a tier step may keep the quality, and a
    // quality against a name compared nothing.
    ShowQuality(m_CurrentPhase, row.EquipmentQuality, row.Name);
    const config::EquipmentConfig* target = Tb().TbEquipment->GetOrDefault(row.EvolveTarget);
    if (!target && row.EvolveTarget != 0) return;
    SetShown(m_Btn_LevelUp, target);
    SetShown(m_RequireGo, target);
    // Must be set before ShowFirstCost below, which ends in ShowHeldMarks and reads this row
    // there. Without a target it is null, and the mark is left untouched.
    _evolving = target ? &row : nullptr;
    AttributeLine nextBase;
    if (target) {
        nextBase = {target->Attribute1, target->Amount1};
        ShowQuality(m_NextPhase, target->EquipmentQuality, target->Name);
        ShowFirstCost(row.EvolveItem, row.EvolveAmount);
    } else {
        ShowQuality(m_NextPhase, row.EquipmentQuality, "Highest Tier Reached");
    }
    m_BaseAttributeList->Show(Changes{{{row.Attribute1, row.Amount1}, nextBase, true, 0}});

    // Scales the special lines to their value after the upgrade: with a ratio of 0.5, a line of 30
    // is previewed as 15. Without a target the ratio is 0, and so are the previewed values.
    const float ratio =
        target ? Tb().TbBasic->GetFloatValue(shell::BusinessConstants::BasicName::EQUIPMENT_EVOLVE_LINES_RATIO) : 0;
    Changes changes;
    for (const AttributeLine& line : AttributeLine::ParseAll(_selectEquipment->params.lines))
        changes.push_back({line, {line.name, base::ToInt(static_cast<float>(line.value) * ratio)}, true, row.Phase});
    m_SpecialAttributeList->Show(changes);
}

void EquipmentLevelupContainer::ShowHeldMarks() {
    if (_evolving) SetShown(m_RedDot, OwnedAmount(_evolving->EvolveItem) >= _evolving->EvolveAmount);
}

void EquipmentLevelupContainer::OnLevelUp() {
    server::Api().equipment_evolve(_activeEquimpentClass, {this, &EquipmentLevelupContainer::OnImproved});
}

// Sets each special line beside the reroll waiting at the same index. With three lines and two
// rerolled ones, the first two are shown as changes and the third alone. The index runs over the
// stored lines, so a line that fails to parse is left out without shifting the pairs after it.
void EquipmentRebuildContainer::RefreshItemInfo(const config::EquipmentConfig& row) {
    ShowFirstCost(row.EquipmentRebuildItem, row.EquipmentRebuildAmount);
    const std::vector<base::Json>& lines = _selectEquipment->params.lines;
    const auto& pending = _selectEquipment->params.temp_lines;
    Changes changes;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto line = AttributeLine::Parse(lines[i]);
        if (!line) continue;
        if (!pending || i >= pending->size())
            changes.push_back({*line, {}, false, row.Phase});
        else if (const auto rolled = AttributeLine::Parse((*pending)[i]))
            changes.emplace_back(*line, *rolled, true, row.Phase);
        else
            Logger::Error("nextValue is not int");
    }
    m_SpecialAttributeList->Show(changes);

    // A waiting reroll changes the look of the button and brings up the one for saving; a piece
    // without lines has nothing to reroll.
    m_ImgRebuildBtn->sprite = pending ? m_BtnBgBlue : m_BtnBgYellow;
    SetShown(m_GoSaveBtn, pending.has_value());
    SetShown(m_RebuildBtnContainer, !lines.empty());
    SetShown(m_RebuildDisableContainer, lines.empty());
}

void EquipmentRebuildContainer::OnRebuild() {
    // A reroll still has to be saved, so it just redraws the page; the sparks come with OnSave.
    server::Api().change_equipment_lines(_activeEquimpentClass, {this, &EquipmentRebuildContainer::OnChanged});
}

void EquipmentRebuildContainer::OnSave() {
    server::Api().confirm_equipment_lines(_activeEquimpentClass, true, {this, &EquipmentRebuildContainer::OnImproved});
}

} // namespace screens
