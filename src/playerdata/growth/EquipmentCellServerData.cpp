/*
 * Keeps the slots twice, as a map by equipment class for lookups and as a list for the snapshot
 * and the minimum level. Both hold the same records, so each handler has to update both. The suit
 * is derived from the lowest level in the list at each call.
 */
#include "playerdata/growth/EquipmentCellServerData.h"

#include "config/ConfigUtil.h"
#include "config/content/EquipmentTables.h"
#include "server/routing/BlockSupport.h"

namespace playerdata {

using namespace server;

void EquipmentCellServerData::equipment_cell(const Json& data) {
    if (data.is_null()) return;
    EquipmentList = FromJson<Records<EquipmentCell>>(data);
    for (const auto& cell : EquipmentList)
        _data[cell->equipment_class] = cell;
}

void EquipmentCellServerData::_equipment_cell(const Json& data) {
    // An update is a single slot as an object. A whole list, or null, goes to the full handler,
    // which ignores null.
    if (!data.is_object()) return equipment_cell(data);
    const auto cell = FromJson<std::shared_ptr<EquipmentCell>>(data);
    _data[cell->equipment_class] = cell;
    UpsertBy(EquipmentList, &EquipmentCell::equipment_class, cell);
}

void EquipmentCellServerData::DataUpdated() {
    Snapshot().equipmentCell = EquipmentList;
}

std::shared_ptr<EquipmentCell>
EquipmentCellServerData::GetEquipmentSeverDataByEquipmentClass(int equipmentClass) const {
    return base::ValueOr(_data, equipmentClass);
}

int EquipmentCellServerData::GetMinLevelInEquipments() const {
    // The minimum of an empty range is undefined, so no slots count as level 0.
    return EquipmentList.empty()
               ? 0
               : std::ranges::min(EquipmentList, {}, &EquipmentCell::strengthen_level)->strengthen_level;
}

const config::StrengthSuitConfig* EquipmentCellServerData::GetConfigForStrengthSuit() const {
    const int level = GetMinLevelInEquipments();
    if (level == 0) return nullptr;
    // The search relies on rows in ascending order of required level and takes the last one
    // reached. With requirements of 10, 20 and 30, level 25 gives the row for 20, level 35 the row
    // for 30, and level 9 none.
    const auto& rows = Tb().TbStrengthSuit->DataList();
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (level >= rows[i]->RequireEveryLevel && (i + 1 == rows.size() || level < rows[i + 1]->RequireEveryLevel))
            return rows[i];
    return nullptr;
}

std::vector<std::pair<std::string, float>>
EquipmentCellServerData::GetSuitAttrItemList(const config::StrengthSuitConfig& row) {
    return config::ConfigUtil::Get<std::string, float>(row, "ExpandAttribute", "ExpandAmount");
}

} // namespace playerdata
