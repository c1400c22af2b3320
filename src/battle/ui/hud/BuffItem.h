// A list row with a buff's icon and description. Its record holds a `const config::BuffConfig*`.
#pragma once

#include "ui/list/CommonItem.h"

namespace config {
struct BuffConfig;
}

namespace battle {

class BuffItem : public ui::DataItem<const config::BuffConfig*> {
    VORLEK_COMPONENT(BuffItem, ui::CommonItem);

public:
    VORLEK_CONTROLS((engine::Image, m_BuffIconImg), (engine::Label, m_BuffDescText));

    // Without a buff the row keeps its look.
    void ShowView();
    void ShowByData() override { ShowView(); }
};

} // namespace battle
