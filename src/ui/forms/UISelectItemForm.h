// Asks how many to buy or use; see UIExtension::OpenSelectItemDialog. It only calls back for what the player can pay.
#pragma once

#include "ui/form/UIFixBaseForm.h"
#include "ui/params/SelectItemFormData.h"

namespace ui {

class UISelectItemForm : public UIFixBaseForm {
    VORLEK_COMPONENT(UISelectItemForm, UIFixBaseForm);

public:
    VORLEK_CONTROLS(m_Btn_bg, m_TxtM_Tilte, m_TxtM_Content, m_Img_ItemIcon, m_Btn_Reduce, m_TxtM_ItemCount, m_Btn_Add,
                    m_Slider_SelectItemCount, m_Btn_Sure, m_Img_Consume, m_TxtM_Price, m_Btn_Close);
    VORLEK_CLICKS(Btn_bgEvent, Btn_ReduceEvent, Btn_AddEvent, Btn_SureEvent, Btn_CloseEvent);

    void OnItemSliderValueChange(float value);
    VORLEK_HANDLERS(OnItemSliderValueChange);

protected:
    void OnOpen(const base::Any& userData) override;

private:
    void ShowIcons();
    void RefreshItemSelectProgress(int count);
    std::int64_t Price() const { return std::int64_t{_selectItemDialogData->SingleConsume} * _currentCount; }

    std::optional<SelectItemFormData> _selectItemDialogData;
    int _currentCount = 1;
    int _totalCount = 1;
};

} // namespace ui
