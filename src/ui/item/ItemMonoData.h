// What an item slot shows: an id, a count, display options, and the table row and the player's record behind the id.
// The slot and the list record that feeds it share one. Ids from "min_equipment_id" upwards are equipment.
#pragma once

#include "base/Pool.h"
#include "shell/constants/Enums.h"
#include "shell/util/Option.h"
#include "ui/list/CommonItem.h"

#include <tuple>

namespace config {
struct EquipmentConfig;
struct ItemConfig;
} // namespace config

namespace server {
struct Equipment;
struct Item;
} // namespace server

namespace ui {

using shell::EItemPackageClass;

// A view model that Creator can make from a P.
template <class T, class P>
class ICreate : public base::Poolable {
public:
    using Parameter = P;

    // From Creator::Create to Creator::Release.
    bool IsCreated = false;
    virtual T& Create(P parameter) = 0;
};

// A view model over the player's record of a thing and that thing's table row.
template <class Record, class Row>
struct IServerAndConfig {
    shell::Option<std::shared_ptr<Record>> Server;
    shell::Option<const Row*> Config;
};

enum class ItemMonoSelectType { None, Single, Multiple };

// As it stands, this shows count, icon and background: `{.IsAwardDone = true}` is a whole set of options.
struct ItemOptions {
    bool ItemCount = true;
    bool ItemIcon = true;
    bool ItemIconBg = true;
    bool ItemRedDot = false;
    base::Any Data;
    // Takes the place of the detail popup.
    SelectedAction CustomAction;
    ItemMonoSelectType SelectType = ItemMonoSelectType::None;
    bool IsShowLock = false;
    bool IsNew = false;
    bool IsAwardDone = false;

    // T's default if Data is empty; throws if it holds another type.
    template <class T>
    T GetData() const {
        return Data.HasValue() ? Data.As<T>() : T{};
    }
    void ClearNew() { IsNew = false; }
};

// The table row behind an id of either kind, and what the two kinds have in common.
struct ItemRow {
    // Both are null for an id that neither table has.
    const config::ItemConfig* Item = nullptr;
    const config::EquipmentConfig* Equipment = nullptr;
    EItemPackageClass PackageClass{};
    std::string Name;
    std::string Icon;
    int Quality = 0;

    static bool IsEquipmentId(int id);
    static ItemRow Find(int id);
    // The same, but a missing row is logged under the class `reader`.
    static ItemRow Require(int id, const std::type_info& reader);

    explicit operator bool() const { return Item || Equipment; }
    // The sprite of the tile behind the icon.
    std::string Background() const;
};

class ItemMonoData : public ICreate<ItemMonoData, std::tuple<int, int, ItemOptions>>,
                     public IServerAndConfig<server::Item, config::ItemConfig> {
public:
    using CustomData = ItemOptions;
    using ItemMonoSelectType = ui::ItemMonoSelectType;

    static CustomData DefaultCustomData() { return {}; }
    static CustomData CreateCustomData(base::Any data, bool itemCount = true, bool itemIcon = true,
                                       bool itemIconBg = true) {
        return {.ItemCount = itemCount, .ItemIcon = itemIcon, .ItemIconBg = itemIconBg, .Data = std::move(data)};
    }

    // (id, count, options). Nothing of an earlier item stays.
    ItemMonoData& Create(Parameter parameter) override;

    int ItemId = 0;
    CustomData CustomOptions;
    shell::Option<const config::EquipmentConfig*> EquipmentConfig;
    shell::Option<std::shared_ptr<server::Equipment>> EquipmentServer;
    int ItemCount = 0;
    EItemPackageClass PackageClass{};
    bool isSelected = false;
};

using ItemMonoDataPtr = std::shared_ptr<ItemMonoData>;

} // namespace ui
