// Every hero of the game as a card, the owned ones first.
#pragma once

#include "screens/character/Fwd.h"
#include "ui/form/UIFixBaseForm.h"

namespace screens {

class UIHeroMainForm : public ui::UIFixBaseForm {
    VORLEK_COMPONENT(UIHeroMainForm, ui::UIFixBaseForm);

public:
    VORLEK_CONTROLS(m_Trans_BG, m_CGridS_scrollReuse, m_Btn_Exit);
    VORLEK_CLICKS(Btn_ExitEvent);

    void SpawnItem();

protected:
    void OnResume() override;

private:
    engine::Node* OnGetItemByRowColumn(int index, int row, int column);

    std::vector<const config::HeroConfig*> _heroConfigs;
};

} // namespace screens
