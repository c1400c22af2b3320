// Two forms that nobody touches: the show of the worn hero while he is transformed into, which the battle opens and
// closes, and a container that has its content loaded unseen and then closes itself.
#pragma once

#include "ui/form/UIFixBaseForm.h"

namespace battle {

class UIBattleTransformForm : public ui::UIFixBaseForm {
    VORLEK_COMPONENT(UIBattleTransformForm, ui::UIFixBaseForm);

public:
    VORLEK_CONTROLS(m_Ske_Main, m_Ske_Text);

protected:
    void OnOpen(const base::Any& userData) override;

private:
    void SetRender();
};

class UIBattlePreloadContainerForm : public ui::UIFixBaseForm {
    VORLEK_COMPONENT(UIBattlePreloadContainerForm, ui::UIFixBaseForm);

protected:
    void OnInit(const base::Any& userData) override;
    void OnOpen(const base::Any& userData) override;

private:
    base::Task<> CloseWhenDue(base::Owner showing);

    // The game time at which it was built.
    float time = 0;
};

} // namespace battle
