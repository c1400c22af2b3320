/*
 * Answers questions about bag items and worn pieces by joining the server's records with the
 * config tables. A worn piece finds its cell through its equipment class, and the cell's level
 * then selects the strengthening step. Nothing is cached, so an answer follows the current cell
 * and bag.
 */
#include "server/records/ItemRecords.h"

#include "config/content/EquipmentTables.h"
#include "config/content/ItemTables.h"
#include "playerdata/growth/EquipmentCellServerData.h"
#include "server/routing/BlockSupport.h"
#include "server/routing/ItemServerData.h"

namespace server {

namespace {

const config::StrengthenConfig* StrengthenStep(const std::shared_ptr<EquipmentCell>& cell, int levelsAhead) {
    if (!cell) return nullptr;
    // At strengthen_level 7, levelsAhead 0 asks for step 7 and 1 asks for step 8. The addition
    // wraps at the int limit instead of overflowing, which would be undefined.
    return Tb().TbStrengthen->GetConfig(cell->equipment_class, base::WrappingAdd(cell->strengthen_level, levelsAhead));
}

} // namespace

bool Item::isEquipment() const {
    // The bound is inclusive: the id equal to MIN_EQUIMENT_ID already counts as equipment.
    return item_id >= BasicInt(BasicName::MIN_EQUIMENT_ID);
}

const config::ItemConfig& Item::GetItemConfig() const {
    return Tb().TbItem->Get(item_id);
}

const config::EquipmentConfig& Equipment::GetEquipmentConfig() const {
    return Tb().TbEquipment->Get(equipment_id);
}

std::shared_ptr<EquipmentCell> Equipment::GetEquipmentCell() const {
    return Block<playerdata::EquipmentCellServerData>().GetEquipmentSeverDataByEquipmentClass(equipment_class);
}

const config::StrengthenConfig* Equipment::GetStrengthenConfig() const {
    return StrengthenStep(GetEquipmentCell(), 0);
}

const config::StrengthenConfig* Equipment::GetNextStrengthenConfig() const {
    return StrengthenStep(GetEquipmentCell(), 1);
}

bool Equipment::GetIsStrengthenResourceEnough() const {
    const auto* step = GetStrengthenConfig();
    // The null test must come first, as a piece may have no cell or step. Both cost items must be
    // set, so a step with a 0 in either gives false.
    return step && step->Item1 != 0 && step->Item2 != 0 && HasItems(step->Item1, step->ItemAmount1) &&
           HasItems(step->Item2, step->ItemAmount2);
}

bool Equipment::GetIsCanPhaseLevelUp() const {
    const auto& row = GetEquipmentConfig();
    // A target of 0 means there is nothing to evolve into, whatever the bag holds.
    return row.EvolveTarget != 0 && HasItems(row.EvolveItem, row.EvolveAmount);
}

} // namespace server
