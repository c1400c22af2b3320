// Offers that pay out over time: monthly cards, welcome packs and limited packs. Orders.cpp sells those that cost
// money.
#include "backend/Calendar.h"
#include "backend/commands/Families.h"
#include "config/ConfigUtil.h"
#include "config/content/MarketTables.h"
#include "config/content/OfferTables.h"

#include <numeric>

namespace backend {
namespace {

// Keeps cards and packs as dated or counted records on the player. A card is a PaidItem whose
// purchase date numbers its days and whose expiry date ends it; ExtendCard is the one place here
// that moves those dates, for bought and free cards alike. Limited packs are counted in on_sale,
// where TakePack raises the count and RestockPacks sets it back to zero. BuyCard and TakePack only
// return the awards, so their callers must charge and grant.
constexpr auto kCard = "monthly_gift";
// Ids of rows in the monthly gift table, so they must match its data.
constexpr int kFreeCard = 3, kAllPacksCard = 7;
constexpr int kDaysPerMonth = 30;
constexpr int kMostAtOnce = 99;

// A card that still runs is made longer; one that has run out begins again.
void ExtendCard(Command& command, int giftId, int days) {
    const int today = DayOf(command.world.now);
    PaidItem* card = FindPaidItem(command.player, kCard, giftId);
    if (!card) card = &command.player.paid_item.emplace_back();
    // The expiry day itself no longer counts as running. Replacing the whole record also empties
    // award_done, so the days of a new run are numbered from 1 again.
    if (DayOfDate(card->expire_date) <= today)
        *card = {
            .item_type = kCard, .item_id = giftId, .purchase_date = DateText(today), .expire_date = DateText(today)};
    // Bought on day 100 for 30 days, a card expires on day 130 and pays on days 100 to 129.
    // Renewed on day 110, it expires on day 160 and keeps its purchase date, so the numbering of
    // its days goes on.
    card->expire_date = DateText(DayOfDate(card->expire_date) + days);
}

base::Json GetMonthlyGiftAward(Command& command) {
    const config::MonthlyGiftConfig& gift =
        Existing(command.tables.TBMonthlyGift->GetOrDefault(command.Int("gift_id")));
    const int today = DayOf(command.world.now);
    PaidItem* card = FindPaidItem(command.player, kCard, gift.GiftId);
    Require(card && DayOfDate(card->expire_date) > today, Code::Locked);

    // The client compares the length of the list with the day, so days that were missed are struck off as well.
    const int day = today - DayOfDate(card->purchase_date) + 1;
    // The purchase day is day 1. For a card bought on day 100 and claimed on day 104, day is 5 and
    // the list becomes 1 to 5, for one daily reward. A second claim that day finds length 5 and is
    // refused.
    Require(std::ssize(card->award_done) < day, Code::AlreadyClaimed);
    card->award_done.resize(day);
    std::iota(card->award_done.begin(), card->award_done.end(), 1);
    return command.Grant(config::ConfigUtil::Get<int, int>(gift, "DailyItemId", "DailyAmount"));
}

// Unlike a card's, the days of a welcome pack wait until they are claimed.
base::Json FirstRechargeAward(Command& command) {
    const config::FirstRechargeConfig& row =
        Existing(command.tables.TBFirstRecharge->GetOrDefault(command.Int("award_id")));
    PaidItem* pack = FindPaidItem(command.player, "first_recharge", row.FirstRechargeId);
    Require(pack != nullptr, Code::Locked);
    // Day 1 is open on the day of purchase. There is no upper bound, which is why later claims
    // still succeed.
    Require(DayOf(command.world.now) - DayOfDate(pack->purchase_date) + 1 >= row.Day, Code::NotReady);
    Command::Claim(pack->award_done, row.Id);
    return command.Grant(config::ConfigUtil::GetRewards(row));
}

base::Json PurchaseOnSale(Command& command) {
    const config::OnSaleConfig& pack = Existing(command.tables.TbOnSale->GetOrDefault(command.Int("goods_index")));
    const int times = command.Int("times", 1, kMostAtOnce);
    // Counts the packs against their limit before either way of paying.
    const Awards awards = TakePack(command, pack, times);
    if (command.Flag("bool_advertisement")) {
        Require(times == 1, Code::NotAllowed);
        command.WatchAd(pack.AdvertisementId, pack.PurchaseTimesLimit);
    } else {
        // A price of 0 is accepted only for packs without an advertisement, so one that has an
        // advertisement can't be had free by leaving out the flag. A priced pack must be priced in
        // diamonds; other currencies are refused here.
        Require(pack.OnSale == 0 ? pack.AdvertisementId <= 0 : pack.Resource == "jade", Code::NotAllowed);
        command.Spend(kJade, std::int64_t{pack.OnSale} * times);
    }
    return command.Grant(awards);
}

} // namespace

// The paid type is part of the key, so the free and paid tracks of one fund or pass are separate
// records. Gives null when the player holds no such record.
PaidItem* FindPaidItem(Player& player, std::string_view type, int id, int paidType) {
    const auto key = [](const PaidItem& held) {
        return std::tuple<std::string_view, int, int>(held.item_type, held.item_id, held.paid_type);
    };
    return FindBy(player.paid_item, key, std::tuple(type, id, paidType));
}

Awards BuyCard(Command& command, int giftId) {
    const config::TBMonthlyGift& gifts = *command.tables.TBMonthlyGift;
    const config::MonthlyGiftConfig& gift = gifts.Get(giftId);
    const PaidItem* held = FindPaidItem(command.player, kCard, giftId);
    // The cap looks at the span from purchase to expiry before this purchase, including days
    // already used. With a setting of 3, a span of 60 days may still grow, but one of 90 is
    // refused. A card that has run out skips the test, since ExtendCard restarts it.
    if (held && DayOfDate(held->expire_date) > DayOf(command.world.now))
        Require(DayOfDate(held->expire_date) - DayOfDate(held->purchase_date) <
                    std::max(1, command.world.Basic("monthly_gift_max_times")) * kDaysPerMonth,
                Code::LimitReached);

    ExtendCard(command, giftId, gift.Days);
    // The packs are extended by the days of this card, not their own, and without the cap above.
    // Only this card's immediate item is paid.
    if (giftId == kAllPacksCard)
        for (const config::MonthlyGiftConfig* pack : gifts.GetGiftPackConfigs())
            if (pack->Price > 0) ExtendCard(command, pack->GiftId, gift.Days);
    return {{gift.ImmediateItemId1, gift.ImmediateAmount1}};
}

// Each call adds one day, also to a card that is still running.
void GiveFreeCard(Command& command) {
    if (command.tables.TBMonthlyGift->GetOrDefault(kFreeCard)) ExtendCard(command, kFreeCard, 1);
}

// The reference points into the player's record, so raising it is what remembers the purchase.
Awards TakePack(Command& command, const config::OnSaleConfig& pack, int times) {
    int& taken = Ensure(command.player.on_sale, &OnSale::on_sale_id, pack.Id).purchase_times;
    Require((taken += times) <= pack.PurchaseTimesLimit, Code::LimitReached);
    return Times(pack.ItemList, times);
}

// Packs that were never taken have no record and need none, as TakePack creates it on first use.
void RestockPacks(Command& command, PackTab tab) {
    for (const config::OnSaleConfig* pack : command.tables.TbOnSale->GetConfigsByTimeTab(static_cast<int>(tab)))
        if (OnSale* record = FindBy(command.player.on_sale, &OnSale::on_sale_id, pack->Id)) record->purchase_times = 0;
}

void AddOfferCommands(Commands& commands) {
    commands["get_monthly_gift_award"] = GetMonthlyGiftAward;
    commands["first_recharge_award"] = FirstRechargeAward;
    commands["purchase_on_sale"] = PurchaseOnSale;
}

} // namespace backend
