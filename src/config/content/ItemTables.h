// The item catalogue. Ids from the constant "min_equipment_id" upwards are equipment (EquipmentTables.h).
#pragma once

#include "config/table/Table.h"

namespace config {

// Id and ItemId are separate columns, and TbItem is keyed by ItemId. Flags such as CanUse and
// CannotSell are stored as ints, not as bools.
struct ItemConfig : ConfigRowBase {
    VORLEK_COLUMNS(ItemConfig, (int, Id), (int, ItemId), (int, ItemClass), (std::string, ItemClassName),
                   (int, PackageClass), (std::string, Name), (std::string, Icon), (int, SceneItemId),
                   (int, ItemQuality), (int, MinUseLevel), (int, MaxUseLevel), (int, Phase), (int, BooleanStack),
                   (std::string, Describe), (int, CanUse), (int, IsAutoUse), (int, CannotSell),
                   (std::string, ResourceType), (std::string, ResourceId), (int, ResourceAmount), (int, EquipmentClass),
                   (std::string, Attribute1), (float, Amount1), (std::string, Attribute2), (float, Amount2),
                   (std::vector<int>, EffectWeapon), (std::vector<std::string>, JumpFuncNames), (int, TimeType),
                   (int, TimeAmount), (int, DecomposeItem), (int, DecomposeAmount), (std::string, PrefabUrlId),
                   (int, ServerLimit));

    // Derived from EquipmentClass at each call and not stored, so it follows the rule in
    // TbEquipment.
    std::string EquipmentClassIconPath() const;
};

// The search by ResourceId goes through the rows one by one, unlike a lookup by key. As 0 stands
// for "not found", no real item can use 0 as its ItemId.
class TbItem : public Table<ItemConfig, &ItemConfig::ItemId> {
public:
    using Table::Table;

    // The first item whose ResourceId is this text, or 0.
    int GetItemIdByResId(std::string_view resId) const;
};

} // namespace config
