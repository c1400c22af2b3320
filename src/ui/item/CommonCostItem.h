// "Owned / needed" for one item, on its own (<Consume>) or under an item slot (<CostSlot>).
#pragma once

#include "ui/item/ItemMono.h"

namespace ui {

class ConsumeComponent : public engine::Component {
    VORLEK_COMPONENT(ConsumeComponent, engine::Component);

public:
    // The icon's parent is the box that is shown or hidden. Of the two owned counts, one shows at a time.
    VORLEK_CONTROLS((engine::Image, ItemIcon), (engine::Label, HadShort), (engine::Label, HadEnough),
                    (engine::Label, NeedCount));

    void SetConsumeByItemId(int itemId, int needCount, bool isShowIcon = true);
};

class CommonCostItem : public ItemMono {
    VORLEK_COMPONENT(CommonCostItem, ItemMono);

public:
    VORLEK_CONTROLS((ui::ConsumeComponent, ConsumeComponent));

protected:
    using ItemMono::OnSomeFuncShow;
    void OnSomeFuncShow(const config::ItemConfig& row) override;
};

} // namespace ui
