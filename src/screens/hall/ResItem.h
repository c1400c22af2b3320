// One counter of the top bar: an item's icon and amount, kept up to date. Stamina also shows its maximum and the time
// to its next point. A tap leads to where more can be had.
#pragma once

#include "ui/ControlKinds.h"
#include "ui/form/Subscriptions.h"

namespace screens {

class ResItem : public engine::Component {
    VORLEK_COMPONENT(ResItem, engine::Component);

public:
    enum class EResItemType { None = -1, Resource, Item, AllianceParams };
    static EResItemType KindOf(int itemId);

    VORLEK_CONTROLS((ui::UIButtonSuper, m_ResBtn), (engine::Image, m_ResIconImg), (engine::Label, m_ResNumTmp),
                    (engine::Label, m_ResRefreshTmp), (engine::Node, m_AddGo));

    ResItem& Init(int itemId);
    // Takes the place of the usual tap.
    ResItem& SetClickRes(base::Action<> onClick);
    // True hides the plus marker.
    ResItem& SetAdd(bool hidden);
    void Refresh();

protected:
    void OnCreate() override;
    void OnDisable() override { m_subscriptions.Clear(); }

private:
    void OnChangedRefresh() { Refresh(); }
    void OnClickRes();
    void ShowEnergy();
    void ShowCountdown(int seconds);

    int m_ResId = 0;
    EResItemType _resItemType = EResItemType::None;
    base::Action<> _onClickAction;
    ui::Subscriptions m_subscriptions;
};

} // namespace screens
