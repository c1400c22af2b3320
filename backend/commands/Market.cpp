// The store's goods for coins and diamonds, and its chests.
#include "backend/commands/Families.h"
#include "base/Math.h"
#include "base/OrderedMap.h"
#include "config/content/EquipmentTables.h"
#include "config/content/ItemTables.h"
#include "config/content/MarketTables.h"

namespace backend {
namespace {

// Turns requests into goods or random prizes. Each handler looks up a config row, works out the
// quantity, takes payment by advertisement or by a resource, and returns what was granted.
// PurchaseMarketGoods counts purchases per period before it charges. SuperLotto charges for the
// whole batch first, then calls Draw once per prize. Draw picks from the list that PrizesOf builds
// and keeps its progress towards a promised prize in the player's lotto record, so that progress
// carries over between requests.
constexpr int kMostAtOnce = 9999;
constexpr int kMostDraws = 10;
constexpr int kGemClass = 2;

base::Json PurchaseMarketGoods(Command& command) {
    Player& player = command.player;
    const config::MarketConfig& goods = Existing(command.tables.TbMarket->GetOrDefault(command.Int("goods_id")));
    const int count = command.Int("amount", 1, kMostAtOnce);

    // The order gives goods.Class its meaning: 1 counts by week, 2 by day, 3 by month. Goods of
    // other classes have no purchase limit here.
    Counts* const periods[] = {&player.market.weekly_purchased, &player.market.daily_purchased,
                               &player.ledger.monthly_purchased};
    // The limit is tested on the total including this purchase: with 3 bought and a limit of 5, an
    // amount of 2 passes and 3 is refused.
    if (goods.Class >= 1 && goods.Class <= std::ssize(periods))
        Require((CountOf(*periods[goods.Class - 1], goods.Id) += count) <= goods.LimitPurchase, Code::LimitReached);

    if (goods.AdvertisementTimes > 0) {
        Require(command.Flag("bool_advertisement") && count == 1, Code::NotAllowed);
        command.WatchAd(goods.AdvertisementId, goods.AdvertisementTimes);
    } else {
        // The price that the quantity dialog shows.
        const int each = base::ToInt((1 - base::RoundHalfEven(goods.Discount, 2)) * goods.Amount);
        // Discount is the fraction taken off, and one unit is priced before multiplying: Amount 50
        // with Discount 0.2 costs 40 each, so 3 cost 120. The product is formed in 64 bits because
        // price times quantity may not fit an int.
        command.Spend(goods.ItemResource, std::int64_t{each} * count);
    }
    command.Progress("daily_store_shopping");
    return command.Grant(Times({goods.Item}, count));
}

// The weight is relative to the other prizes of the list, not a probability.
struct Prize {
    int itemId, quality;
    double weight;
};

// A pool that lists no items holds every first-tier piece of equipment, or every gem, of the qualities it weighs.
std::vector<Prize> PrizesOf(const config::Tables& tables, const config::LottoConfig& pool) {
    std::vector<Prize> prizes;
    if (!pool.Items.empty()) {
        // Weights run parallel to Items, so the current size of prizes is the index of the weight
        // that belongs to the next item.
        const base::Json weights = base::ParseJson(pool.Weights);
        for (const int itemId : base::FromJson<std::vector<int>>(base::ParseJson(pool.Items))) {
            const config::EquipmentConfig* piece = tables.TbEquipment->GetOrDefault(itemId);
            prizes.push_back({itemId, piece ? piece->EquipmentQuality : tables.TbItem->Get(itemId).ItemQuality,
                              weights.at(prizes.size())});
        }
        return prizes;
    }
    if (pool.TaskType == "lotto_gem") {
        for (const config::ItemConfig* item : tables.TbItem->DataList())
            if (item->PackageClass == kGemClass) prizes.push_back({item->ItemId, item->ItemQuality});
    } else {
        for (const config::EquipmentConfig* piece : tables.TbEquipment->DataList())
            if (piece->Phase == 1) prizes.push_back({piece->EquipmentId, piece->EquipmentQuality});
    }
    // The weight of a quality is shared equally by its prizes: weight 30 over 5 prizes gives 6
    // each. Adding a prize therefore leaves the odds of its quality unchanged.
    for (Prize& prize : prizes)
        prize.weight = base::ValueOr(pool.GetLottoQualitys(), prize.quality) /
                       double(std::ranges::count(prizes, prize.quality, &Prize::quality));
    return prizes;
}

// A draw of the promised quality or better starts the count again, whether it came by luck or by the promise.
int Draw(Command& command, const config::LottoConfig& pool, Lotto& record) {
    ++record.total_times;
    // The counter moves only for pools with a Minimum. With a Minimum of 10, the tenth draw since
    // the last good one is promised.
    const bool promised = pool.Minimum > 0 && ++record.minimum_times >= pool.Minimum;
    const std::vector<Prize> prizes = PrizesOf(command.tables, pool);
    std::vector<double> weights;
    // Lesser prizes get weight 0 instead of being left out, because the drawn index must still
    // point into prizes.
    for (const Prize& prize : prizes)
        weights.push_back(promised && prize.quality < pool.MinimumQuality ? 0 : prize.weight);
    const Prize& drawn = prizes.at(command.world.random.Weighted(weights));
    if (drawn.quality >= pool.MinimumQuality) record.minimum_times = 0;
    return drawn.itemId;
}

base::Json SuperLotto(Command& command) {
    const config::LottoConfig& pool = Existing(command.tables.TbLotto->GetOrDefault(command.Int("lotto_id")));
    const int times = command.Int("times", 1, kMostDraws);
    // Pools that accept diamonds take one ticket a draw; the others take ItemAmount tickets a
    // draw.
    const int tickets = pool.AllowJade == 1 ? times : times * pool.ItemAmount;
    if (command.Flag("bool_advertisement")) {
        Require(times == 1, Code::NotAllowed);
        command.WatchAd(pool.AdvertisementId, pool.AdvertisementTimes);
    } else if (pool.AllowJade == 1 && command.Owned(pool.ItemId) < tickets) {
        // Payment is never mixed: with 7 tickets and 10 draws, all 10 are paid in diamonds and the
        // tickets stay.
        command.Spend(kJade, std::int64_t{pool.JadeCost} * times);
    } else {
        command.Spend(pool.ItemId, tickets);
    }

    Awards draws;
    for (int draw = 0; draw < times; ++draw)
        draws.emplace_back(Draw(command, pool, Ensure(command.player.lotto, &Lotto::lotto_id, pool.Id)), 1);
    command.Progress(pool.TaskType, times);
    // A pool whose own TaskType is open_box was already counted by the line above, so it must not
    // be counted twice.
    if (pool.Type == config::LottoType::Market && pool.TaskType != "open_box") command.Progress("open_box", times);
    command.Grant(draws);
    return base::ToJson(draws); // One entry a draw: the client turns them over one by one.
}

} // namespace

void AddMarketCommands(Commands& commands) {
    commands["purchase_market_goods"] = PurchaseMarketGoods;
    commands["super_lotto"] = SuperLotto;
}

} // namespace backend
