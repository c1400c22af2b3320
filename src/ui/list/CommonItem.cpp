/*
 * Ties a list row to its record and passes binding and selection on to the record's actions.
 */
#include "ui/list/CommonItem.h"

#include "engine/widgets/Button.h"

namespace ui {

CommonItemDataPtr CommonItemData::Create(base::Any data, SelectedAction onSelected) {
    return std::make_shared<CommonItemData>(nullptr, std::move(onSelected), std::move(data));
}

void CommonItem::BindData(int currentIndex, CommonItemDataPtr data) {
    if (!data) return Reset(currentIndex);
    _currentIndex = currentIndex;
    // Must be set before the bind action runs, because ItemMono::WireButton reads it during that
    // call.
    _itemData = data;
    data->OnBindDataAction(currentIndex, this);
}

void CommonItem::Select(bool selected) {
    if (SelectedMark) SelectedMark->SetActive(selected);
    // The local copy keeps the record alive if the action binds this row to another one.
    if (const CommonItemDataPtr data = _itemData) data->OnSelectedAction(_currentIndex, selected, this);
}

engine::Button* CommonItem::GetClickButton() {
    return GetComponent<engine::Button>();
}

} // namespace ui
