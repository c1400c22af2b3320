/*
 * Fills a drop-down list and reports what is chosen. The initial selection and later ones go
 * through the same handler, which records the index, runs the owner's action, hides the list if
 * the entry wants that, and updates the button text. Rows take their text, icon and colours from
 * their entries.
 */
#include "ui/widgets/UISelection.h"

#include "ui/Controls.h"

namespace ui {

void UISelection::InitData(std::vector<SelectionItemDataPtr> entries, SelectAction selectAction) {
    // Must be stored before Show, whose initial selection already runs it.
    _selectAction = std::move(selectAction);
    ItemList->Show(entries, {this, &UISelection::OnSelectItem}, 0);
    // Needed because the first entry may be one that keeps the list open when selected.
    Hide();
}

void UISelection::OnCreate() {
    CoverBg->onClick.Add({this, &UISelection::Hide});
}

void UISelection::OnSelectItem(int index) {
    SelectedIndex = index;
    const auto entry = ItemList->GetData(index)->GetData<SelectionItemDataPtr>();
    _selectAction(index, entry);
    if (entry->GetIsAutoCloseOnSelect()) Hide();
    SetText(m_btnText, entry->GetTitle());
}

void UISelectionItem::ShowByData() {
    if (Icon) SetSpriteByPrefix(Icon, _data->GetIconPath());
    SetShown(Icon, !_data->GetIconPath().empty());
    TxtTitle->SetText(_data->GetTitle());
    line->SetActive(!_data->GetIsLast());
}

void UISelectionItem::Select(bool selected) {
    CommonItem::Select(selected);
    // Without an entry there are no colours to choose from.
    if (!_data) return;
    TxtTitle->color = selected ? _data->GetSelectColor() : _data->GetCommonColor();
    SelectIcon->SetActive(selected);
    if (Icon) Icon->color = selected ? _data->GetSelectColor() : base::kWhite;
}

} // namespace ui
