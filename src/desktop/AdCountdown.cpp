/*
 * Each update adds unscaled time, so the time scale does not alter the wait, and opposite tests
 * keep exactly one button active.
 */
#include "desktop/AdCountdown.h"

#include "engine/time/Time.h"
#include "engine/widgets/Slider.h"
#include "ui/widgets/UIButtonSuper.h"

namespace desktop {

void AdCountdown::Update() {
    m_watched += engine::Time::UnscaledDelta();
    m_Slider_Watched->SetValue(m_watched / kSeconds);
    m_Btn_SkipAd->GetNode()->SetActive(m_watched < kSeconds);
    m_Btn_FinishAd->GetNode()->SetActive(m_watched >= kSeconds);
}

} // namespace desktop
