// What the desktop host shows over the game in place of a publisher's screens. A sheet is a layout on a canvas of its
// own, so it works whatever the game is doing, paused included. It destroys itself when it is answered.
#pragma once

#include "base/Delegate.h"
#include "base/Task.h"
#include "engine/layout/Reflect.h"
#include "ui/ControlKinds.h"

namespace desktop {

class HostSheet : public engine::Component {
    VORLEK_COMPONENT(HostSheet, engine::Component);

public:
    VORLEK_CONTROLS(m_Txt_Headline, m_Txt_Detail);
    VORLEK_CLICKS(Accept, Decline);

    // Shows that layout of content/layouts/prefabs/desktop. Ends with whether the player accepted.
    static base::Task<bool> Ask(std::string_view layout, std::string headline, std::string detail);

private:
    void Answer(bool accepted);

    base::Completion<bool> m_answer;
};

// Runs the placeholder ad's bar, and swaps "skip" for "finish" at its end.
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
