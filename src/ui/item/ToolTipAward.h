// A box of rewards that floats over a page until the player taps anywhere. In a layout: <AwardTip>.
#pragma once

#include "ui/ControlKinds.h"
#include "ui/params/AwardData.h"

namespace ui {

class ToolTipAward : public engine::Component {
    VORLEK_COMPONENT(ToolTipAward, engine::Component);

public:
    VORLEK_CONTROLS(m_ItemList, (engine::Node, m_TransContent));

    // A little above that point of the interface's world.
    void ShowToolTip(const ItemPairs& awards, base::Vec3 position);

protected:
    void OnCreate() override;

private:
    bool m_wasAskedFor = false;
};

} // namespace ui
