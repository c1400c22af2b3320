// The lists of the character screen's bag, and how other screens reach that screen.
#pragma once

#include "screens/character/Fwd.h"
#include "ui/item/ItemMonoData.h"

namespace screens {

class UIGemDetailForm;

using BagEntries = std::vector<ui::ItemMonoData::Parameter>;

namespace UICharacterFormUtil {

// Each with the finest first. The filter class 0 lets every gem through.
BagEntries GetGemsBag(int filterClass, const ui::SelectedAction& onSelect);
BagEntries GetEquipsBag(const ui::SelectedAction& onSelect);
BagEntries GetMaterialsBag(const ui::SelectedAction& onSelect);
BagEntries BuildItemDatas(const std::vector<ItemPtr>& items, const ui::SelectedAction& onSelect);
std::vector<ItemPtr> FilterItemByEquipmentClass(int equipmentClass, std::vector<ItemPtr> items);

// Null unless it is open.
UIGemDetailForm* GetGemDetailForm();
// Redraws the character screen, if it is open.
void RefreshCharacterUI();
// The close action of the screens that are entered from the character screen.
void OpenCharacterUI();

} // namespace UICharacterFormUtil
} // namespace screens
