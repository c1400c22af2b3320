// The mark of a reward that is earned by watching an ad. A player who owns the ad-skip privilege is given those rewards
// without the ad, so the mark is hidden for them, and comes back should the privilege go. In a layout:
// <Icon sprite="ui_ad" class="AdMark"/>, or <Set node="Icon" class="AdMark"/> in a button with that icon.
#pragma once

#include "engine/layout/Reflect.h"
#include "ui/form/Subscriptions.h"

namespace ui {

class AdMark : public engine::Component {
    VORLEK_COMPONENT(AdMark, engine::Component);

public:
    // Whether the player's ads are skipped.
    static bool AdsSkipped();

protected:
    void OnCreate() override;
    void OnEnable() override { Refresh(); }
    void OnDestroy() override { m_subscriptions.Clear(); }

private:
    void Refresh();

    Subscriptions m_subscriptions;
};

} // namespace ui
