/*
 * Lets an item borrow the icon path rule of the equipment table and finds an item's id by
 * searching for its resource text.
 */
#include "config/content/ItemTables.h"

#include "config/content/EquipmentTables.h"
#include "config/table/RowQueries.h"

namespace config {

std::string ItemConfig::EquipmentClassIconPath() const {
    return TbEquipment::GetEquipmentClassIconPath(EquipmentClass);
}

int TbItem::GetItemIdByResId(std::string_view resId) const {
    const Row* row = FirstWith(DataList(), &Row::ResourceId, resId);
    return row ? row->ItemId : 0;
}

} // namespace config
