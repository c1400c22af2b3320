// The town: a tab of the bottom bar with the ways to the club, the canteen and the enemy handbook.
#pragma once

#include "ui/form/UIFixBaseForm.h"

namespace screens {

class UIMapForm : public ui::UIFixBaseForm {
    VORLEK_COMPONENT(UIMapForm, ui::UIFixBaseForm);

public:
    VORLEK_CONTROLS(m_Btn_Alliance, m_Btn_Place, m_Btn_Food, m_Btn_Handbook);
    VORLEK_CLICKS(Btn_AllianceEvent, Btn_PlaceEvent, Btn_FoodEvent, Btn_HandbookEvent);

protected:
    void OnOpen(const base::Any& userData) override;
};

} // namespace screens
