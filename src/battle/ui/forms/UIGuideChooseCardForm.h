// Points out cards on the paused track, and resumes the game when it is closed.
#pragma once

#include "ui/form/UIFixBaseForm.h"

namespace battle {

// The form's user data, passed by value: card ids with their screen points.
struct UIGuideChooseCardFormData {
    std::vector<std::pair<int, base::Vec3>> CardArray;
};

class UIGuideChooseCardForm : public ui::UIFixBaseForm {
    VORLEK_COMPONENT(UIGuideChooseCardForm, ui::UIFixBaseForm);

public:
    VORLEK_CONTROLS(m_Btn_Close, m_Rect_CardMarker, m_TxtM_CloseTips);
    VORLEK_CLICKS(Btn_CloseEvent);

protected:
    void OnOpen(const base::Any& userData) override;
    void OnClose(bool isShutdown, const base::Any& userData) override;

private:
    void AllowClose(bool allowed);
};

} // namespace battle
