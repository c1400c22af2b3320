#include "startup/launch/HotUpdateLoadingForm.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

namespace startup {

void HotUpdateLoadingForm::OnCreate() {
    OnInit(this);
}

void HotUpdateLoadingForm::RefreshProgress(float curProgress, float totalProgress, const std::string& tips) {
    m_Img_ProgressValue->fillAmount = totalProgress > 0 ? base::Clamp01(curProgress / totalProgress) : 0;
    m_TxtM_Tips->SetText(tips);
}

} // namespace startup
