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

// Hands over store products and remembers each order, so that it pays out once. An order either
// starts unpaid in CreateOrder and is fulfilled by ConfirmTestPayment, or is made and fulfilled in
// one step by RechargeOrder. Both ways go through PaidProduct, which checks the password, and then
// Deliver, which applies the product to the player. The stored award doubles as the paid mark and
// as the answer that QueryOrderInfo gives.
struct Order {
    int player = 0;
    base::Json award; ///< Null until it is paid.
    VORLEK_FIELDS(player, award)
};

// Refuses a second record with the same type, id and paid type, so such a product can be bought
// once while its record exists. FirstRechargeAward counts its days from the purchase date set
// here.
void AddPaidItem(Command& command, const std::string& type, int id, int paidType = 0) {
    Require(!FindPaidItem(command.player, type, id, paidType), Code::LimitReached);
    command.player.paid_item.push_back(
        {.item_type = type, .item_id = id, .paid_type = paidType, .purchase_date = DateText(DayOf(command.world.now))});
}

// The pack's own purchase limit applies to paid orders too, because TakePack counts them in the
// same on_sale record.
Awards BuyPack(Command& command, int packId) {
    Ensure(command.player.rmb_gift, &RmbGift::store_id, packId);
    return TakePack(command, command.tables.TbOnSale->Get(packId), 1);
}

// The conditions below are not exclusive: one product may bring its own items, a welcome pack and
// a limited pack. All awards are gathered first and granted together, so the result describes the
// whole order.
base::Json Deliver(Command& command, const config::StoreConfig& product) {
    Player& player = command.player;
    // DisplayType names a field of the player's main data. When there is no such field, the
    // product has no requirement.
    const int* reached = base::FindJsonField<int>(player.main, product.DisplayType);
    Require(!reached || *reached >= product.DisplayValue, Code::Locked);

    Awards awards = config::ConfigUtil::Get<int, int>(product, "ItemId", "ItemAmount");
    const auto add = [&](const Awards& more) { awards.insert(awards.end(), more.begin(), more.end()); };
    // The bonus is due once per product, not once per player: each recharge product adds
    // ItemId1FirstExpand of its first item on its first purchase.
    if (product.Type == "recharge" && !Holds(player.recharge.first_jade_id_done, product.Id)) {
        player.recharge.first_jade_id_done.push_back(product.Id);
        add({{product.ItemId1, product.ItemId1FirstExpand}});
    }
    if (product.Type == "recharge") CountDiamondsBought(command, product.ItemAmount1);
    if (product.FirstRechargeId > 0) AddPaidItem(command, "first_recharge", product.FirstRechargeId);
    if (product.OnSaleId > 0) add(BuyPack(command, product.OnSaleId));
    // For cards, FundId holds the id of the monthly gift.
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
    // The client chooses the number, so the player's id is put in front: order 7 of player 42 is
    // stored as "42/7" and can't collide with another player's order 7.
    const std::string key = std::to_string(command.player.main.id) + "/" + command.Arg<std::string>("order_id");
    Require(!command.world.database.Read("order", key), Code::AlreadyClaimed);
    // Deliver runs before the save, so a delivery that fails leaves no order behind and the same
    // number can be used again.
    const Order order{command.player.main.id, Deliver(command, product)};
    command.world.database.Save("order", key, order);
    return order.award;
}

// Also for a direct order, which is known by its buyer and the number that the client gave it.
base::Json QueryOrderInfo(Command& command) {
    const auto id = command.Arg<std::string>("order_id");
    std::optional<Order> order = command.world.database.Load<Order>("order", id);
    if (!order) order = command.world.database.Load<Order>("order", std::to_string(command.player.main.id) + "/" + id);
    // An order of another player gives the same answer as one that doesn't exist.
    Require(order && order->player == command.player.main.id, Code::NotFound);
    Require(!order->award.is_null(), Code::NotPaid);
    return order->award;
}

} // namespace

base::Json CreateOrder(World& world, const Player& buyer) {
    // The running number keeps ids apart when several orders are made within one second, as in
    // "T1700000000-12".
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
    // Confirming an order again delivers nothing and still succeeds.
    if (order.award.is_null()) {
        Upkeep(command);
        order.award = Deliver(command, product);
        world.database.Save("order", id, order);
        // The buyer was loaded here, so without this save everything that Deliver changed would be
        // lost with the local copy.
        world.SavePlayer(buyer);
    }
    return nullptr;
}

void AddOrderCommands(Commands& commands) {
    commands["recharge_order"] = RechargeOrder;
    commands["query_order_info"] = QueryOrderInfo;
}

} // namespace backend
