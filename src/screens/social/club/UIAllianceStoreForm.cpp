/*
 * Shows the rows of the store table as tiles and lets the player buy from them. Selecting a tile
 * works out the largest amount to offer and opens a dialog, whose answer goes to the server as an
 * exchange. The page redraws on opening and on the ExChangeAward event, which is how the coins and
 * the purchase counts are brought up to date.
 */
#include "screens/social/club/UIAllianceStoreForm.h"

#include "config/content/AllianceTables.h"
#include "config/content/ItemTables.h"
#include "config/loading/GameTables.h"
#include "screens/social/SocialUtil.h"
#include "screens/social/club/ClubState.h"
#include "server/commands/WebApi.h"
#include "server/reddot/EventTypes.h"
#include "server/routing/ItemServerData.h"
#include "ui/Controls.h"

namespace screens {

using namespace social;
namespace UIExtension = ui::UIExtension;

namespace {

// Any other class is limited by the day.
constexpr int kUnlimited = 0, kWeekly = 1;

} // namespace

void AllianceStoreItem::ShowByData() {
    const config::AllianceStoreConfig& goods = *_data.Config;
    // An item missing from the table still gets a tile, but with an empty name, so an amount of 5
    // reads "*5".
    const config::ItemConfig* item = config::Tb().TbItem->GetOrDefault(goods.ItemPurchase);
    ui::SetSpriteOfItem(_costIcon, goods.ItemResource);
    ui::SetSpriteOfItem(_icon, goods.ItemPurchase);
    ui::SetText(_costNum, goods.Amount);
    ui::SetText(_title, base::Format("{0}*{1}", item ? item->Name : "", goods.ItemAmount));
    // For unlimited goods the label is hidden, so the daily text that the code below still writes
    // into it is not seen.
    ui::SetShown(_limitTmp, goods.Class != kUnlimited);
    ui::SetText(
        _limitTmp,
        goods.Class == kWeekly
            ? base::Format("Weekly {0}/{1}", ClubData().GetAllianceStoreWeeklyPurchased(goods.Id), goods.LimitPurchase)
            : base::Format("Daily {0}/{1}", ClubData().GetAllianceStorePurchased(goods.Id), goods.LimitPurchase));
}

// The dialog offers the whole limit, whatever has been bought already; the server refuses what goes beyond it.
void AllianceStoreItem::Select(bool selected) {
    CommonItem::Select(selected);
    // Deselecting also arrives here and must not open the dialog.
    if (!selected) return;
    const config::AllianceStoreConfig& goods = *_data.Config;
    const config::ItemConfig* item = config::Tb().TbItem->GetOrDefault(goods.ItemPurchase);
    if (!item) return;

    const int owned = server::Block<server::ItemServerData>().GetItemAmountById(goods.ItemResource);
    // A price of 0 is caught before the division, which would otherwise divide by zero.
    const int affordable = goods.Amount == 0 ? 0 : owned / goods.Amount;
    // A LimitPurchase of 0 means no limit. Owning 250 at a price of 30 affords 8: a limit of 5
    // offers 5, and a limit of 0 offers all 8.
    const int most = goods.LimitPurchase == 0 ? affordable : std::min(goods.LimitPurchase, affordable);
    // The id is copied into the callback, so a later purchase does not depend on the tile or on
    // its current data.
    const auto buy = [id = goods.Id](int amount) { server::Api().exchange_award(id, amount, false, ShowAwards); };
    UIExtension::OpenSelectItemDialog(most, goods.ItemPurchase, goods.ItemResource, goods.Amount, buy,
                                      base::Format("{0} x{1}", item->Name, goods.ItemAmount));
}

void UIAllianceStoreForm::OnOpen(const base::Any& userData) {
    TabPage::OnOpen(userData);
    Refresh();
}

void UIAllianceStoreForm::OnRegisterEvent() {
    Listen(server::EFirstType::ExChangeAward, {this, &UIAllianceStoreForm::Refresh});
}

void UIAllianceStoreForm::Refresh() {
    // Without a standing the coins label keeps its earlier text; the goods are listed all the
    // same.
    if (const auto standing = OwnStanding()) ui::SetText(m_Txtm_coins, standing->contribution);
    std::vector<AllianceStoreItemData> rows;
    for (const config::AllianceStoreConfig* goods : config::Tb().TbAllianceStore->DataList())
        rows.push_back({goods});
    m_ItemList_Store->Show(rows);
}

} // namespace screens
