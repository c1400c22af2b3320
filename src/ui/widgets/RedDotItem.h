// The red dot that says "something to do here". It asks the red-dot manager whenever it is enabled and whenever one of
// its state keys changes. In a layout: <RedDot type="Mail" on="Mail"/> inside the control that it marks.
#pragma once

#include "engine/layout/Reflect.h"
#include "server/reddot/EventTypes.h"
#include "server/reddot/FunctionShowTypes.h"
#include "server/reddot/RedDotTypes.h"
#include "ui/form/Subscriptions.h"

namespace ui {

class RedDotItem : public engine::Component {
    VORLEK_COMPONENT(RedDotItem, engine::Component);

public:
    base::Ref<engine::Node> m_RedDotGo;
    std::vector<server::EFirstType> m_RedDotRefresh;
    // A single type comes before the bundles, and of several bundles the last decides.
    server::ERedDotSingleType m_RedDotSingleType{};
    std::vector<server::ERedDotBundleType> m_RedDotBundleType;
    // The dot stays hidden while this feature is locked.
    server::EFunctionShowFunc m_FunctionShowFunc{};
    VORLEK_PROPERTIES(m_RedDotGo, m_RedDotRefresh, m_RedDotSingleType, m_RedDotBundleType, m_FunctionShowFunc);

    void OnRedDotRefresh();
    // Drives another dot from other keys. The type None keeps the present type.
    void ResetRedDotRefreshFromList(engine::Node* dot, std::vector<server::EFirstType> keys,
                                    server::ERedDotSingleType singleType);

protected:
    void OnCreate() override { Subscribe(); }
    void OnEnable() override { OnRedDotRefresh(); }
    void OnDestroy() override { m_subscriptions.Clear(); }

private:
    void Subscribe();

    Subscriptions m_subscriptions;
};

} // namespace ui
