// The odds of the store's chests, of which it has room for one or two. Its user data is the id of the pool to show.
#pragma once

#include "ui/form/UIFixBaseForm.h"

namespace config {
struct LottoConfig;
}

namespace screens {

class UIProbabilityForm : public ui::UIFixBaseForm {
    VORLEK_COMPONENT(UIProbabilityForm, ui::UIFixBaseForm);

public:
    VORLEK_CONTROLS(m_Btn_box1, m_Btn_box2, m_ItemList_Common, m_Btn_close);
    VORLEK_CLICKS(Btn_box1Event, Btn_box2Event, Btn_closeEvent);

protected:
    void OnOpen(const base::Any& userData) override;

private:
    void ShowView(int index);
    void Fail(const char* error);

    std::vector<const config::LottoConfig*> _lottoConfigs;
};

} // namespace screens
