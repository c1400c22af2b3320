/*
 * Turns the player's items into entries for the bag's grid. Each list starts from the items of one
 * package class, sorted in SortedBag, and ends in BuildItemDatas, which adds the marks and the tap
 * action. The functions at the end find the open forms by id, so callers need not hold a pointer
 * to them.
 */
#include "screens/character/UICharacterFormUtil.h"

#include "config/content/EquipmentTables.h"
#include "config/content/ItemTables.h"
#include "playerdata/growth/EquipmentServerData.h"
#include "screens/character/Display.h"
#include "screens/character/UICharacterForm.h"
#include "screens/character/gems/UIGemDetailForm.h"
#include "server/routing/ItemServerData.h"

namespace screens::UICharacterFormUtil {
namespace {

using shell::EItemPackageClass;

std::vector<ItemPtr> SortedBag(EItemPackageClass packageClass) {
    auto items = server::Block<server::ItemServerData>().GetItemsByPackageClass(static_cast<int>(packageClass));
    // Quality is negated so that an ascending sort puts the finest first, and equal qualities are
    // grouped by class. Quality 5 of class 2 gives (-5, 2) and comes before quality 4 of class 1
    // with (-4, 1). The sort is stable, so full ties keep the order they came in.
    std::ranges::stable_sort(items, {}, [](const ItemPtr& item) {
        const ui::ItemRow row = ui::ItemRow::Find(item->item_id);
        return std::pair(-row.Quality, row.Equipment ? row.Equipment->EquipmentClass
                                       : row         ? row.Item->EquipmentClass
                                                     : 0);
    });
    return items;
}

} // namespace

BagEntries GetGemsBag(int filterClass, const ui::SelectedAction& onSelect) {
    const std::vector<ItemPtr> gems = SortedBag(EItemPackageClass::Gem);
    return BuildItemDatas(filterClass == 0 ? gems : FilterItemByEquipmentClass(filterClass, gems), onSelect);
}

BagEntries GetEquipsBag(const ui::SelectedAction& onSelect) {
    return BuildItemDatas(SortedBag(EItemPackageClass::Equipment), onSelect);
}

BagEntries GetMaterialsBag(const ui::SelectedAction& onSelect) {
    return BuildItemDatas(SortedBag(EItemPackageClass::Material), onSelect);
}

BagEntries BuildItemDatas(const std::vector<ItemPtr>& items, const ui::SelectedAction& onSelect) {
    BagEntries entries;
    for (const ItemPtr& item : items) {
        const ui::ItemRow row = ui::ItemRow::Find(item->item_id);
        // The item itself travels as Data, which OnSelectBag reads back as an ItemPtr, so the type
        // must stay the same. The new mark is for gems only.
        entries.emplace_back(
            item->item_id, item->amount,
            ui::ItemOptions{.ItemRedDot =
                                row.Equipment && playerdata::EquipmentServerData::CheckIsBetter(*row.Equipment),
                            .Data = item,
                            .CustomAction = onSelect,
                            .IsShowLock = row.Item && item->bool_lock == 1,
                            .IsNew = item->isNew && row.PackageClass == EItemPackageClass::Gem});
    }
    return entries;
}

// Works on its own copy of the list and keeps the order, so a sorted list stays sorted.
std::vector<ItemPtr> FilterItemByEquipmentClass(int equipmentClass, std::vector<ItemPtr> items) {
    std::erase_if(items, [&](const ItemPtr& item) { return item->GetItemConfig().EquipmentClass != equipmentClass; });
    return items;
}

UIGemDetailForm* GetGemDetailForm() {
    return ui::UIExtension::GetUI<UIGemDetailForm>(EUIFormId::UIGemDetailForm);
}

void RefreshCharacterUI() {
    // The form is looked up at each call, because it may have been closed since the last one.
    if (auto* form = ui::UIExtension::GetUI<UICharacterForm>(EUIFormId::UICharacterForm)) form->RefreshAll();
}

void OpenCharacterUI() {
    OpenForm(EUIFormId::UICharacterForm);
}

} // namespace screens::UICharacterFormUtil
