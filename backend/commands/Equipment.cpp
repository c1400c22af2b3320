// Wearing, strengthening, evolving, refining and dismantling equipment.
#include "backend/commands/Families.h"
#include "backend/state/Strength.h"
#include "base/Math.h"
#include "base/OrderedMap.h"
#include "config/content/EquipmentTables.h"
#include "config/global/BasicTables.h"

namespace backend {
namespace {

// One piece is worn per class, so the class alone names it.
Equipment& WornPiece(Command& command) {
    return Existing(FindBy(command.player.equipment, &Equipment::equipment_class, command.Int("equipment_class")));
}

const config::EquipmentConfig& RowOf(const Command& command, int equipmentId) {
    return Existing(command.tables.TbEquipment->GetOrDefault(equipmentId));
}

Item TakeFromBag(Command& command, int recordId) {
    // Copied before the erase, which destroys the record that was found.
    Item piece = Existing(FindBy(command.player.item, &Item::id, recordId));
    std::erase_if(command.player.item, [&](const Item& held) { return held.id == recordId; });
    return piece;
}

base::Json WearEquipment(Command& command) {
    Player& player = command.player;
    const Item piece = TakeFromBag(command, command.Int("package_item_id"));
    // The class comes from the table and not from the request, so a piece can only go to its own
    // slot.
    const int equipmentClass = RowOf(command, piece.item_id).EquipmentClass;
    Equipment& worn = Ensure(player.equipment, &Equipment::equipment_class, equipmentClass);
    // Under a new id: the client keeps the emptied record of the old one.
    if (worn.equipment_id) player.item.push_back({player.NewRecordId(), worn.equipment_id, 1, 0, worn.params});
    // The piece keeps its record id when it moves from the bag to the slot. One without params
    // gets empty ones.
    worn = {piece.id, equipmentClass, piece.item_id, piece.params.value_or(Params{})};
    return nullptr;
}

/// Null at the highest level.
const config::StrengthenConfig* NextStep(const Command& command, const EquipmentCell& cell) {
    const auto* step = command.tables.TbStrengthen->GetConfig(cell.equipment_class, cell.strengthen_level);
    // A row that lacks either cost item marks the end, just as a missing row does.
    return step && step->Item1 && step->Item2 ? step : nullptr;
}

// Only looks. The loops below ask this before each further step, so that they stop quietly where
// StrengthenOnce would refuse.
bool CanStrengthen(const Command& command, const EquipmentCell& cell) {
    const auto* step = NextStep(command, cell);
    return step && command.Owned(step->Item1) >= step->ItemAmount1 && command.Owned(step->Item2) >= step->ItemAmount2;
}

void StrengthenOnce(Command& command, EquipmentCell& cell) {
    // The cost is that of the present level, so the step must be looked up before the level rises.
    const auto* step = NextStep(command, cell);
    Require(step, Code::AtMaximum);
    command.Spend(step->Item1, step->ItemAmount1);
    command.Spend(step->Item2, step->ItemAmount2);
    ++cell.strengthen_level;
    // Counted per step: a batch of five steps counts as five.
    command.Progress("strengthen");
}

// The strengthening belongs to the slot and not to the piece, so it stays when another piece is
// put on.
EquipmentCell& CellOf(Command& command, const Equipment& piece) {
    return Existing(FindBy(command.player.equipment_cell, &EquipmentCell::equipment_class, piece.equipment_class));
}

base::Json StrengthenEquipment(Command& command) {
    EquipmentCell& cell = CellOf(command, WornPiece(command));
    // The first step is tried without asking, so a player who cannot pay gets a refusal and not an
    // empty success. Only the steps after it depend on "batch" and on what is left.
    do
        StrengthenOnce(command, cell);
    while (command.Flag("batch") && CanStrengthen(command, cell));
    return nullptr;
}

// Always the lowest slot, which is the cheapest step and the way to the next set bonus.
base::Json StrengthenEquipmentBatch(Command& command) {
    // Only slots with a worn piece take part. The pointers hold because nothing is added to the
    // cells during the loop.
    std::vector<EquipmentCell*> cells;
    for (const Equipment& piece : command.player.equipment)
        cells.push_back(&CellOf(command, piece));
    Require(!cells.empty(), Code::NotFound);
    // Looked up anew each time, and the first of equals wins: levels 3, 1, 1 become 3, 2, 1, then
    // 3, 2, 2, then 3, 3, 2.
    const auto lowest = [&] { return std::ranges::min(cells, {}, &EquipmentCell::strengthen_level); };
    // Ends as soon as the lowest slot cannot be paid for, even if a higher one could be.
    do
        StrengthenOnce(command, *lowest());
    while (CanStrengthen(command, *lowest()));
    return nullptr;
}

base::Json EquipmentEvolve(Command& command) {
    Equipment& piece = WornPiece(command);
    const config::EquipmentConfig& row = RowOf(command, piece.equipment_id);
    // A row without a target is the last form of the piece.
    Require(row.EvolveTarget, Code::AtMaximum);
    command.Spend(row.EvolveItem, row.EvolveAmount);
    piece.equipment_id = row.EvolveTarget;
    const float ratio = command.tables.TbBasic->GetFloatValue("equipment_evolve_lines_ratio");
    // The lines are scaled and not rolled again; a ratio of 1.5 turns 10 into 15. A roll still
    // waiting for confirmation is scaled too, or confirming it later would bring back values of
    // the old piece.
    for (base::Json* lines : {&piece.params.lines, &piece.params.temp_lines})
        for (base::Json& line : *lines)
            for (base::Json& value : line)
                value = base::ToInt(value.get<float>() * ratio);
    return nullptr;
}

base::Json ChangeEquipmentLines(Command& command) {
    Equipment& piece = WornPiece(command);
    const config::EquipmentConfig& row = RowOf(command, piece.equipment_id);
    Require(row.LinesAmount > 0, Code::NotAllowed);
    command.Spend(row.EquipmentRebuildItem, row.EquipmentRebuildAmount);
    // The new roll only waits here, and the lines in force stay until ConfirmEquipmentLines.
    // Paying again replaces a waiting roll.
    piece.params.temp_lines = RollEquipment(command, piece.equipment_id).lines;
    return nullptr;
}

base::Json ConfirmEquipmentLines(Command& command) {
    Params& params = WornPiece(command).params;
    Require(!params.temp_lines.is_null(), Code::NotReady);
    // Either answer uses up the waiting roll. Without "confirm" the old lines stay, and a second
    // answer is refused because nothing is waiting.
    if (command.Flag("confirm")) params.lines = params.temp_lines;
    params.temp_lines = nullptr;
    return nullptr;
}

base::Json Dismantle(Command& command, const std::vector<int>& recordIds) {
    Require(!recordIds.empty(), Code::BadRequest);
    Awards yield;
    for (const int recordId : recordIds) {
        // Each piece leaves the bag at once, so an id listed twice is not found the second time.
        // Worn pieces are not in the bag and cannot be dismantled.
        const Item piece = TakeFromBag(command, recordId);
        const config::EquipmentConfig& row = RowOf(command, piece.item_id);
        Require(!piece.bool_lock, Code::Locked);
        // Pieces that yield the same item are added up under one entry.
        Increase(CountOf(yield, row.DecomposeItem), row.DecomposeAmount);
    }
    const float bonus = base::ValueOr(StrengthOf(command.world, command.player).total, "equipment_decompose_ratio");
    // The bonus is a share on top, applied once to the sums: with 0.5, a yield of 10 becomes 15.
    return command.Grant(Times(yield, 1 + bonus));
}

base::Json RecoverItem(Command& command) {
    Require(command.Int("amount") == 1, Code::BadRequest); // Pieces do not stack.
    return Dismantle(command, {command.Int("package_item_id")});
}

base::Json RecoverItemBatch(Command& command) {
    return Dismantle(command, command.Arg<std::vector<int>>("package_item_ids"));
}

} // namespace

void AddEquipmentCommands(Commands& commands) {
    commands["wear_equipment"] = WearEquipment;
    commands["strengthen_equipment"] = StrengthenEquipment;
    commands["strengthen_equipment_batch"] = StrengthenEquipmentBatch;
    commands["equipment_evolve"] = EquipmentEvolve;
    commands["change_equipment_lines"] = ChangeEquipmentLines;
    commands["confirm_equipment_lines"] = ConfirmEquipmentLines;
    commands["recover_item"] = RecoverItem;
    commands["recover_item_batch"] = RecoverItemBatch;
}

} // namespace backend
