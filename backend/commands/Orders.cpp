// Products that a real game would sell for money. Nothing is charged here: an order counts as paid when somebody who
// knows the order password says so.
#include "backend/Calendar.h"
#include "backend/commands/Families.h"
#include "config/ConfigUtil.h"
#include "config/content/MarketTables.h"
#include "config/content/OfferTables.h"
#include "config/content/StoreTables.h"

namespace backend {
namespace {

struct Order {
    int player = 0;
    base::Json award; ///< Null until it is paid.
    VORLEK_FIELDS(player, award)
};

void AddPaidItem(Command& command, const std::string& type, int id, int paidType = 0) {
    const auto isIt = [&](const PaidItem& held) {
        return held.item_type == type && held.item_id == id && held.paid_type == paidType;
    };
    Require(std::ranges::none_of(command.player.paid_item, isIt), Code::LimitReached);
    command.player.paid_item.push_back(
        {.item_type = type, .item_id = id, .paid_type = paidType, .purchase_date = DateText(DayOf(command.world.now))});
}

// A card that still runs is made longer; one that has run out begins again.
Awards BuyCard(Command& command, int giftId) {
    const config::MonthlyGiftConfig& gift = command.tables.TBMonthlyGift->Get(giftId);
    const int today = DayOf(command.world.now);
    std::vector<PaidItem>& items = command.player.paid_item;
    auto card = std::ranges::find_if(
        items, [&](const PaidItem& held) { return held.item_type == "monthly_gift" && held.item_id == giftId; });
    if (card == items.end()) card = items.emplace(items.end());
    if (DayOfDate(card->expire_date) <= today)
        *card = {.item_type = "monthly_gift",
                 .item_id = giftId,
                 .purchase_date = DateText(today),
                 .expire_date = DateText(today)};
    card->expire_date = DateText(DayOfDate(card->expire_date) + gift.Days);
    return {{gift.ImmediateItemId1, gift.ImmediateAmount1}};
}

Awards BuyPack(Command& command, int packId) {
    const config::OnSaleConfig& pack = command.tables.TbOnSale->Get(packId);
    int& times = Ensure(command.player.on_sale, &OnSale::on_sale_id, packId).purchase_times;
    Require(++times <= pack.PurchaseTimesLimit, Code::LimitReached);
    Ensure(command.player.rmb_gift, &RmbGift::store_id, packId);
    return pack.ItemList;
}

base::Json Deliver(Command& command, const config::StoreConfig& product) {
    Player& player = command.player;
    const int* reached = base::FindJsonField<int>(player.main, product.DisplayType);
    Require(!reached || *reached >= product.DisplayValue, Code::Locked);

    Awards awards = config::ConfigUtil::Get<int, int>(product, "ItemId", "ItemAmount");
    const auto add = [&](const Awards& more) { awards.insert(awards.end(), more.begin(), more.end()); };
    if (product.Type == "recharge" && !Holds(player.recharge.first_jade_id_done, product.Id)) {
        player.recharge.first_jade_id_done.push_back(product.Id);
        add({{product.ItemId1, product.ItemId1FirstExpand}});
    }
    if (product.FirstRechargeId > 0) AddPaidItem(command, "first_recharge", product.FirstRechargeId);
    if (product.OnSaleId > 0) add(BuyPack(command, product.OnSaleId));
    if (product.Type == "monthly_gift" || product.Type == "vvip") add(BuyCard(command, product.FundId));
    if (product.Type == "fund" || product.Type == "permit")
        AddPaidItem(command, product.Type, product.FundId, product.PaidType);
    if (product.Type == "popup_bag") AddPaidItem(command, product.Type, product.Id);

    Increase(player.recharge.recharge_accumulated, product.Rmb);
    Increase(player.recharge.monthly_recharge_accumulated, product.Rmb);
    return command.Grant(awards);
}

const config::StoreConfig& PaidProduct(const Command& command) {
    Require(command.world.secrets.IsOrderPassword(command.Arg<std::string>("password")), Code::NotAllowed);
    return Existing(command.tables.TbStore->GetOrDefault(command.Int("jade_id")));
}

// Without a publisher, the client names the order and vouches for the payment itself.
base::Json RechargeOrder(Command& command) {
    const config::StoreConfig& product = PaidProduct(command);
    Require(command.Int("money") == product.Rmb, Code::BadRequest);
    const std::string key = std::to_string(command.player.main.id) + "/" + command.Arg<std::string>("order_id");
    Require(!command.world.database.Read("order", key), Code::AlreadyClaimed);
    const Order order{command.player.main.id, Deliver(command, product)};
    command.world.database.Save("order", key, order);
    return order.award;
}

base::Json QueryOrderInfo(Command& command) {
    const std::optional<Order> order =
        command.world.database.Load<Order>("order", command.Arg<std::string>("order_id"));
    Require(order && order->player == command.player.main.id, Code::NotFound);
    Require(!order->award.is_null(), Code::NotPaid);
    return order->award;
}

} // namespace

base::Json CreateOrder(World& world, const Player& buyer) {
    const std::string id = "T" + std::to_string(world.now) + "-" + std::to_string(world.database.NextNumber("order"));
    world.database.Save("order", id, Order{buyer.main.id});
    return {{"order_id", id}};
}

// The goods are handed over here and not when the client asks, so a client that quits meanwhile loses nothing.
base::Json ConfirmTestPayment(World& world, const base::Json& body) {
    const auto id = base::MemberOr<std::string>(body, "order_id", "");
    Order order = Existing(world.database.Load<Order>("order", id));
    Player buyer = Existing(world.LoadPlayer(order.player));
    Command command(world, buyer, body);
    const config::StoreConfig& product = PaidProduct(command);
    if (order.award.is_null()) {
        Upkeep(command);
        order.award = Deliver(command, product);
        world.database.Save("order", id, order);
        world.SavePlayer(buyer);
    }
    return nullptr;
}

void AddOrderCommands(Commands& commands) {
    commands["recharge_order"] = RechargeOrder;
    commands["query_order_info"] = QueryOrderInfo;
}

} // namespace backend
