/*
 * Builds a slot's model from an id, a count and options. ItemRow picks the equipment or the item
 * table by the id, and Create adds the player's matching record if there is one. An id without a
 * row still gives a model, with both rows empty and an error logged.
 */
#include "ui/item/ItemMonoData.h"

#include "config/content/EquipmentTables.h"
#include "config/content/ItemTables.h"
#include "config/global/BasicTables.h"
#include "config/loading/GameTables.h"
#include "playerdata/growth/EquipmentServerData.h"
#include "server/routing/ItemServerData.h"
#include "shell/data/DataUtil.h"
#include "startup/runtime/Logger.h"

namespace ui {
namespace {

// Several records can share an id; the first in list order wins, and null records are skipped.
// `key` is the member that holds the id, so one function serves both record types.
template <class Record>
shell::Option<std::shared_ptr<Record>> FirstOwned(const server::Records<Record>& records, int Record::* key, int id) {
    const auto found =
        std::ranges::find_if(records, [&](const auto& record) { return record && (*record).*key == id; });
    return shell::SomeIfFound(found == records.end() ? nullptr : *found);
}

} // namespace

bool ItemRow::IsEquipmentId(int id) {
    // The bound is inclusive: with a minimum of 5000, id 5000 would be equipment and 4999 an item.
    return id >= config::Tb().TbBasic->GetIntValue("min_equipment_id");
}

ItemRow ItemRow::Find(int id) {
    if (IsEquipmentId(id)) {
        const config::EquipmentConfig* row = config::Tb().TbEquipment->GetOrDefault(id);
        // The class follows from the id alone, so a missing row still reports Equipment. Test the
        // result as a bool to learn whether a row was found.
        if (!row) return {.PackageClass = EItemPackageClass::Equipment};
        return {nullptr, row, EItemPackageClass::Equipment, row->Name, row->Icon, row->EquipmentQuality};
    }
    const config::ItemConfig* row = config::Tb().TbItem->GetOrDefault(id);
    if (!row) return {};
    return {row, nullptr, EItemPackageClass{row->PackageClass}, row->Name, row->Icon, row->ItemQuality};
}

ItemRow ItemRow::Require(int id, const std::type_info& reader) {
    ItemRow row = Find(id);
    if (!row) {
        const char* kind = IsEquipmentId(id) ? "EquipmentId" : "ItemId";
        startup::Logger::Error(fmt::format("{}:{}: {} 不存在", base::TypeName(reader), kind, id));
    }
    return row;
}

std::string ItemRow::Background() const {
    return shell::DataUtil::GetQuality(shell::QualityPrefix::ItemBg, Quality);
}

ItemMonoData& ItemMonoData::Create(Parameter parameter) {
    std::tie(ItemId, ItemCount, CustomOptions) = std::move(parameter);
    const ItemRow row = ItemRow::Require(ItemId, typeid(ItemMonoData));
    PackageClass = row.PackageClass;
    Config = shell::SomeIfFound(row.Item);
    EquipmentConfig = shell::SomeIfFound(row.Equipment);
    // A pooled model can still hold an earlier item's records, and the lookup below sets just one
    // of these two, so both are emptied first.
    Server = {};
    EquipmentServer = {};
    isSelected = false;

    if (ItemRow::IsEquipmentId(ItemId))
        EquipmentServer = FirstOwned(server::Block<playerdata::EquipmentServerData>().EquipmentList,
                                     &server::Equipment::equipment_id, ItemId);
    else
        Server = FirstOwned(server::Block<server::ItemServerData>().ItemData, &server::Item::item_id, ItemId);
    return *this;
}

} // namespace ui
