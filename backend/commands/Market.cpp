// The store's goods for coins and diamonds, and its chests.
#include "backend/commands/Families.h"
#include "base/Math.h"
#include "config/content/EquipmentTables.h"
#include "config/content/ItemTables.h"
#include "config/content/MarketTables.h"

namespace backend {
namespace {

constexpr int kMostAtOnce = 9999;
constexpr int kMostDraws = 10;

base::Json PurchaseMarketGoods(Command& command) {
    Player& player = command.player;
    const config::MarketConfig& goods = Existing(command.tables.TbMarket->GetOrDefault(command.Int("goods_id")));
    const int count = command.Int("amount", 1, kMostAtOnce);

    Counts* const periods[] = {&player.market.weekly_purchased, &player.market.daily_purchased,
                               &player.ledger.monthly_purchased};
    if (goods.Class >= 1 && goods.Class <= std::ssize(periods))
        Require((CountOf(*periods[goods.Class - 1], goods.Id) += count) <= goods.LimitPurchase, Code::LimitReached);

    if (goods.AdvertisementTimes > 0) {
        Require(command.Flag("bool_advertisement") && count == 1, Code::NotAllowed);
        command.WatchAd(goods.AdvertisementId, goods.AdvertisementTimes);
    } else {
        // The price that the quantity dialog shows.
        const int each = base::ToInt((1 - base::RoundHalfEven(goods.Discount, 2)) * goods.Amount);
        command.Spend(goods.ItemResource, std::int64_t{each} * count);
    }
    command.Progress("daily_store_shopping");
    return command.Grant(Times({goods.Item}, count));
}

int QualityOf(const config::Tables& tables, int itemId) {
    const config::EquipmentConfig* piece = tables.TbEquipment->GetOrDefault(itemId);
    return piece ? piece->EquipmentQuality : tables.TbItem->Get(itemId).ItemQuality;
}

// A draw of the promised quality or better starts the count again, whether it came by luck or by the promise.
int Draw(Command& command, const config::LottoConfig& pool, Lotto& record) {
    const auto items = base::FromJson<std::vector<int>>(base::ParseJson(pool.Items));
    auto weights = base::FromJson<std::vector<double>>(base::ParseJson(pool.Weights));
    const auto isPrize = [&](int itemId) { return QualityOf(command.tables, itemId) >= pool.MinimumQuality; };

    ++record.total_times;
    if (pool.Minimum > 0 && ++record.minimum_times >= pool.Minimum && std::ranges::any_of(items, isPrize))
        for (std::size_t i = 0; i < items.size(); ++i)
            if (!isPrize(items[i])) weights.at(i) = 0;
    const int drawn = items.at(command.world.random.Weighted(weights));
    if (isPrize(drawn)) record.minimum_times = 0;
    return drawn;
}

base::Json SuperLotto(Command& command) {
    const config::LottoConfig& pool = Existing(command.tables.TbLotto->GetOrDefault(command.Int("lotto_id")));
    const int times = command.Int("times", 1, kMostDraws);
    const int tickets = pool.AllowJade == 1 ? times : times * pool.ItemAmount;
    if (command.Flag("bool_advertisement")) {
        Require(times == 1, Code::NotAllowed);
        command.WatchAd(pool.AdvertisementId, pool.AdvertisementTimes);
    } else if (pool.AllowJade == 1 && command.Owned(pool.ItemId) < tickets) {
        command.Spend(kJade, std::int64_t{pool.JadeCost} * times);
    } else {
        command.Spend(pool.ItemId, tickets);
    }

    Awards draws;
    for (int draw = 0; draw < times; ++draw)
        draws.emplace_back(Draw(command, pool, Ensure(command.player.lotto, &Lotto::lotto_id, pool.Id)), 1);
    command.Progress(pool.TaskType, times);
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
