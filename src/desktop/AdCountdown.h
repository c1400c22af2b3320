// The bar of the placeholder ad that the desktop host shows in place of a publisher's, on a sheet of its own.
#pragma once

#include "engine/layout/Reflect.h"
#include "ui/ControlKinds.h"

namespace desktop {

// Runs the bar, and swaps "skip" for "finish" at its end.
class AdCountdown : public engine::Component {
    VORLEK_COMPONENT(AdCountdown, engine::Component);

public:
    static constexpr float kSeconds = 3;

    VORLEK_CONTROLS(m_Slider_Watched, m_Btn_SkipAd, m_Btn_FinishAd);

protected:
    void Update() override;

private:
    float m_watched = 0;
};

} // namespace desktop
