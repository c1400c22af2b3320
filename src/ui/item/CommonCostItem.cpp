/*
 * Shows the amount of an item the player owns against the amount needed, putting the owned count
 * in one of two labels depending on whether it covers the need.
 */
#include "ui/item/CommonCostItem.h"

#include "config/content/ItemTables.h"
#include "server/routing/ItemServerData.h"
#include "shell/data/DataUtil.h"
#include "shell/util/Util.h"
#include "ui/Controls.h"

namespace ui {

void ConsumeComponent::SetConsumeByItemId(int itemId, int needCount, bool isShowIcon) {
    const int owned = server::Block<server::ItemServerData>().GetItemAmountById(itemId);
    SetShown(ItemIcon->GetNode()->Parent(), isShowIcon);
    // Exactly enough counts as enough: 5 owned of 5 needed shows HadEnough, 4 of 5 shows HadShort.
    SetShown(HadEnough, owned >= needCount);
    SetShown(HadShort, owned < needCount);
    NeedCount->SetText(shell::Util::FormatInt(needCount));
    HadShort->SetText(shell::Util::FormatInt(owned));
    HadEnough->SetText(HadShort->Text());
    if (isShowIcon) shell::DataUtil::SetItemIcon(itemId, ItemIcon);
}

void CommonCostItem::OnSomeFuncShow(const config::ItemConfig& row) {
    ItemMono::OnSomeFuncShow(row);
    // The slot itself has already drawn the icon, so the cost part hides its own icon box.
    ConsumeComponent->SetConsumeByItemId(row.ItemId, _itemMonoData->ItemCount, false);
}

} // namespace ui
