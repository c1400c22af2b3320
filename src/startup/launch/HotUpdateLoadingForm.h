// The boot loading view: a progress bar and a line of text. It is part of UIInitRootForm.
#pragma once

#include "ui/form/UIBaseForm.h"

namespace startup {

class HotUpdateLoadingForm : public ui::UIBaseForm {
    VORLEK_COMPONENT(HotUpdateLoadingForm, ui::UIBaseForm);

public:
    VORLEK_CONTROLS(m_Trans_Progress, m_Img_ProgressValue, m_TxtM_Tips);

    void RefreshProgress(float curProgress, float totalProgress, const std::string& tips);

protected:
    void OnCreate() override;
};

} // namespace startup
