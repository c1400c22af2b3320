/*
 * Lets the player set a count between 1 and a total by slider or by single steps, and shows the
 * price for it. The step buttons and the slider all go through RefreshItemSelectProgress, which
 * clamps the count, redraws what depends on it and reports it to ValueChangeCallback. Confirming
 * checks the price against what the player has, then closes.
 */
#include "ui/forms/UISelectItemForm.h"

#include "config/content/ItemTables.h"
#include "config/loading/GameTables.h"
#include "engine/widgets/Slider.h"
#include "framework/localization/LocalizationComponent.h"
#include "shell/data/DataUtil.h"
#include "ui/Controls.h"

namespace ui {
namespace {

// Hides the image, and says so, if there is no such item.
bool ShowItemIcon(engine::Image* image, int itemId) {
    const config::ItemConfig* row = config::Tb().TbItem->GetOrDefault(itemId);
    SetShown(image, row);
    if (row) SetSpriteByPrefix(image, row->Icon);
    return row;
}

} // namespace

void UISelectItemForm::OnOpen(const base::Any& userData) {
    UIFixBaseForm::OnOpen(userData);
    _selectItemDialogData = UserData<SelectItemFormData>();
    // The optional stays empty, which is why later handlers test it; Price does not, so its
    // callers must.
    if (!_selectItemDialogData) return Close();

    const SelectItemFormData& data = *_selectItemDialogData;
    // At least 1, so that the clamp has a valid range and the slider's division never has a zero
    // divisor.
    _totalCount = std::max(data.TotalCount, 1);
    ShowIcons();
    SetText(m_TxtM_Tilte, data.Title);
    SetText(m_TxtM_Content, data.Description);
    SetShown(m_TxtM_Content, !data.Description.empty());
    RefreshItemSelectProgress(data.SelectMaxCount ? _totalCount : 1);
}

void UISelectItemForm::ShowIcons() {
    const SelectItemFormData& data = *_selectItemDialogData;
    if (data.ItemId != 0) {
        ShowItemIcon(m_Img_ItemIcon, data.ItemId);
    } else {
        SetShown(m_Img_ItemIcon, true);
        SetSpriteByPrefix(m_Img_ItemIcon, data.IconUrl);
    }
    // The price goes with its icon: no row for ConsumeItemId hides both.
    SetShown(m_TxtM_Price, ShowItemIcon(m_Img_Consume, data.ConsumeItemId));
}

void UISelectItemForm::RefreshItemSelectProgress(int count) {
    if (!_selectItemDialogData) return;
    // Price reads _currentCount, so the clamped count must be stored first.
    _currentCount = base::Clamp(count, 1, _totalCount);
    SetText(m_TxtM_ItemCount, _currentCount);
    SetText(m_TxtM_Price, Price());
    // Without notifying: rounded up again, 7 of 13 would come back as 8.
    m_Slider_SelectItemCount->SetValue(static_cast<float>(_currentCount) / static_cast<float>(_totalCount), false);
    // A step that would leave the count where it is shows that it can do nothing.
    shell::DataUtil::SetUIGray(m_Btn_Reduce->GetNode(), _currentCount <= 1);
    shell::DataUtil::SetUIGray(m_Btn_Add->GetNode(), _currentCount >= _totalCount);
    _selectItemDialogData->ValueChangeCallback(_currentCount, m_TxtM_Content->Text());
}

void UISelectItemForm::OnItemSliderValueChange(float value) {
    // Of 13, a slider at 0.5 gives 6.5 and so 7; at 0 it gives 0, which the clamp lifts to 1.
    RefreshItemSelectProgress(base::CeilToInt(value * static_cast<float>(_totalCount)));
}

void UISelectItemForm::Btn_ReduceEvent() {
    RefreshItemSelectProgress(_currentCount - 1);
}

void UISelectItemForm::Btn_AddEvent() {
    RefreshItemSelectProgress(_currentCount + (_currentCount < _totalCount ? 1 : 0));
}

void UISelectItemForm::Btn_SureEvent() {
    if (_selectItemDialogData) {
        if (_currentCount <= 0)
            return UIExtension::OpenTips(framework::JoinWords("Selection Quantity Cannot Be", 0), true);
        // A shortage only skips the callback; the form closes either way.
        if (!shell::DataUtil::CheckIsShortage(_selectItemDialogData->ConsumeItemId, Price()))
            _selectItemDialogData->ConfirmBtnCallback(_currentCount);
    }
    Close();
}

void UISelectItemForm::Btn_bgEvent() {
    Close();
}

void UISelectItemForm::Btn_CloseEvent() {
    Close();
}

} // namespace ui
