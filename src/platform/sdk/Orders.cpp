// The platform-independent half of a real-money purchase: the order before it, and its confirmation afterwards.
#include "platform/sdk/Orders.h"

#include "base/Format.h"
#include "base/OrderedMap.h"
#include "config/content/StoreTables.h"
#include "config/loading/GameTables.h"
#include "engine/time/Time.h"
#include "platform/sdk/SDKBase.h"
#include "server/commands/WebApi.h"
#include "server/records/BaseServerData.h"
#include "server/records/Main.h"
#include "shell/data/DataUtil.h"
#include "shell/data/KeptResults.h"
#include "shell/data/StorePriceUtil.h"
#include "shell/managers/LoginManager.h"
#include "shell/registry/CustomGameEntry.h"
#include "shell/registry/GameConfig.h"
#include "startup/launch/GameEntry.h"
#include "startup/runtime/Logger.h"
#include "startup/runtime/TimerComponent.h"
#include "ui/UIExtension.h"

namespace platform {
namespace {

namespace Game = shell::CustomGameEntry;
using base::Json;
using startup::Logger;
using ui::UIExtension::OpenCommonDialog;
using ui::UIExtension::OpenNotice;
using ui::UIExtension::OpenTips;
using ui::UIExtension::QueueNotice;

// RequestPaySucc waits this long after each unconfirmed answer, the last included, so 20 rounds
// take at least 40 seconds.
constexpr int kRetryMilliseconds = 2000;
// What the server says of an order that it has not, or that is not paid.
constexpr int kCodeNoSuchOrder = 1005;
constexpr int kCodeNotPaid = 1201;
// An order that the server still holds unpaid this long after it was placed will not be paid.
constexpr std::int64_t kLongestUnconfirmedSeconds = 3 * 24 * 3600;

constexpr auto kUnconfirmedWords =
    "Your payment is not confirmed yet. What it brings arrives as soon as the server confirms it.";

void CloseCheckForm() {
    ui::UIExtension::CloseUI(ui::EUIFormId::UICheckPayResultForm);
}

// What a kept order that the server has confirmed since the player last heard of it is told with, beside its goods.
std::string WentThroughWords(const shell::KeptOrder& kept) {
    // The row may be missing or have no description; the sentence then reads "Your purchase went
    // through."
    const config::StoreConfig* product = config::Tb().TbStore->GetOrDefault(kept.store);
    const std::string of = product && !product->Describe.empty() ? " of " + product->Describe : "";
    return fmt::format("Your purchase{} went through. Order ID: {}", of, kept.order);
}

// Takes its own copy, since the callers hold the order as const. If storing fails, the mark is
// lost and a later login may bring the same notice again.
void MarkToldUnpaid(shell::KeptOrder kept) {
    kept.told_unpaid = true;
    try {
        shell::KeptOrders::OfThisGame().Keep(kept);
    } catch (const std::exception& error) {
        Logger::Error(fmt::format("Order {} is not marked as told: {}", kept.order, error.what()));
    }
}

} // namespace

OrderQuery::OrderQuery(std::string orderId) : m_orderId(std::move(orderId)), m_token(Game::LoginManager()->Token) {}

// Ask does not look at the login itself. Whoever polls has to call this after each wait, as
// RepeatCheckOrderInfo does, before acting on the answer.
bool OrderQuery::IsBuyerLoggedIn() const {
    return Game::LoginManager()->Token == m_token;
}

// The callbacks hold the completion by value because the reply can arrive after this method has
// returned. A refusal is a normal result with confirmed false, not an exception.
base::Task<OrderQuery::Answer> OrderQuery::Ask() const {
    const base::Completion<Answer> answer;
    Game::WebApi()->query_order_info(
        m_orderId, [answer](const Json& data) { answer.SetResult(Answer{true, data}); },
        [answer](const Json& reply) { answer.SetResult(Answer{false, reply}); });
    return answer.GetTask();
}

// Starts no payment, only stores what the purchase is to be told. SDKPayResult and
// RepeatCheckOrderInfo use the pair later.
void SDKBase::SDKPay(int /*storeId*/, PaySuccess paySuccess, base::Action<> cancel) {
    SDKPaySuccessCallback = std::move(paySuccess);
    SDKPayCancelCallback = std::move(cancel);
}

// Folds both outcomes into one string. Empty can stand for failure because the callback form sends
// a reply without an order_id to onFail, never to onSuccess.
base::Task<std::string> SDKBase::RequestOrderId() {
    const base::Completion<std::string> order;
    RequestOrderId([order](const std::string& id) { order.SetResult(id); }, [order] { order.SetResult(""); });
    return order.GetTask();
}

// The previous order is cleared first, so that after a failure orderId is empty and cannot be
// taken for the order of this purchase.
void SDKBase::RequestOrderId(base::Action<const std::string&> onSuccess, base::Action<> onFail) {
    payAmount = 0;
    orderId.clear();
    const server::Main* main = shell::DataUtil::GetMain();
    if (!main) {
        OpenTips("Request order failed mainData is null");
        return onFail();
    }

    // A lost request reports more than once, and may even succeed after its failure was told. Only the first counts.
    const auto request = std::make_shared<base::Scope>();
    // Both handlers end the scope before they call out, so a repeated report finds it closed. They
    // share ownership of it because it has to outlive this call.
    const auto onOrder = [=, this](const Json& data) {
        request->End();
        orderId = base::MemberOr<std::string>(data, "order_id", "");
        Logger::Info(orderId.empty() ? "RequestOrderId failed: the reply has no order_id"
                                     : "RequestOrderId order:" + orderId);
        if (orderId.empty())
            onFail();
        else
            onSuccess(orderId);
    };
    const auto onRefusal = [=](const Json& reply) {
        request->End();
        Logger::Info("RequestOrderId failed:" + base::WriteJson(base::MaskSecrets(reply)));
        OpenNotice("Request order failed");
        onFail();
    };
    Game::WebApi()->pre_recharge_order(Game::LoginManager()->openid, Game::GameConfig()->CurrentChannelName(),
                                       main->uuid, {*request, onOrder}, {*request, onRefusal});
}

const config::StoreConfig* SDKBase::FindProduct(int storeId) {
    const config::StoreConfig* row = config::Tb().TbStore->GetOrDefault(storeId);
    if (!row) OpenTips("Recharge configuration error");
    return row;
}

// The notice shows the store row's Id as its error code: code 12 means that row 12 has a price
// that could not be converted.
std::optional<SDKBase::Price> SDKBase::PriceOf(const config::StoreConfig& row) {
    const auto [minorUnits, currency] = shell::StorePriceUtil::TryGetPaymentMinorUnitsByRmb(row.Rmb);
    if (minorUnits) return Price{*minorUnits, currency};
    OpenNotice(base::Format("Payment configuration error. Error code:{0}", row.Id));
    return std::nullopt;
}

// Without player data the record is still built, with user id 0 and an empty name.
std::string SDKBase::BuildExtInfo(int storeId, const std::string& orderId) {
    const server::Main* main = shell::DataUtil::GetMain();
    return base::WriteJson(base::ToJson(ExtInfo{storeId, orderId, Game::LoginManager()->Token, main ? main->id : 0,
                                                main ? main->name : "", Game::GameConfig()->AppId()}));
}

// Reads the member orderId, so an order has to be requested first; GetPrePayData keeps that order
// of calls. The amount and name of the current purchase change only once both product and price
// are found. The storeId itself travels only inside extInfo, as jade_id.
std::optional<std::string> SDKBase::GetPayData(int storeId) {
    const config::StoreConfig* row = FindProduct(storeId);
    const std::optional<Price> price = row ? PriceOf(*row) : std::nullopt;
    if (!price) return std::nullopt;

    payAmount = row->Rmb;
    productName = row->Describe;
    return base::WriteJson(base::ToJson(PayData{.roleId = Game::LoginManager()->openid,
                                                .money = price->minorUnits,
                                                .productDec = "Purchase" + row->Describe,
                                                .productCount = row->ItemAmount1,
                                                .productName = row->Describe,
                                                .exchangeRate = 100,
                                                .productId = row->Rmb,
                                                .currencyName = price->currency,
                                                .extInfo = BuildExtInfo(storeId, orderId)}));
}

// Callers can tell three results apart: an empty string means there is no order, nullopt that the
// product or its price is missing, and any other text is the payment record.
base::Task<std::optional<std::string>> SDKBase::GetPrePayData(int storeId) {
    if ((co_await RequestOrderId()).empty()) co_return "";
    co_return GetPayData(storeId);
}

void SDKBase::SDKPayResult(const std::string& code) {
    Logger::Info("SDKPayResult result:" + code);
    if (code == PayResultCode::Paid || code == PayResultCode::Pending) {
        // Whether the server has the payment is not known: it is asked after, and the order stays kept till it says.
        if (code == PayResultCode::Pending) ShowUnconfirmedOrder(orderId);
        // Not awaited: the polling goes on by itself after this method has returned, and reports
        // through the purchase's callbacks.
        RepeatCheckOrderInfo();
        CloseCheckForm();
    } else if (code == PayResultCode::Cancelled) {
        // A cancelled order needs no later question, so CheckKeptOrders must not find it at the
        // next login.
        ForgetOrder(orderId);
        SDKPayCancelCallback();
        CloseCheckForm();
        OpenNotice("Payment cancelled");
    } else if (code == PayResultCode::Failed || code == PayResultCode::FailedUnreported) {
        // The form stays and goes on asking: a payment that was reported as failed may still arrive.
        if (code == PayResultCode::Failed) {
            // FailedUnreported skips both steps: the purchase hears nothing, and an order that was
            // kept stays kept, so CheckKeptOrders can still ask after it.
            ForgetOrder(orderId);
            SDKPayCancelCallback();
        }
        OpenNotice("Payment failed");
    }
}

// Asks up to RepeatTimes times and ends in one of three ways: confirmed, which calls success; out
// of rounds, which calls cancel and shows the order id; or silently, when someone else reported
// the order or the login changed.
base::Task<> SDKBase::RepeatCheckOrderInfo() {
    // The player may start another purchase while this one is being confirmed.
    const OrderQuery query(orderId);
    // Copied because SDKPay overwrites the members when another purchase starts, which can happen
    // during any of the awaits below.
    const PaySuccess success = SDKPaySuccessCallback;
    const base::Action<> cancel = SDKPayCancelCallback;

    std::optional<Json> reply;
    for (int round = 0; round < RepeatTimes && !reply; ++round) {
        reply = co_await RequestPaySucc(query);
        // Checked after each await, and even when the answer was a confirmation: CheckKeptOrders
        // may have shown the goods meanwhile, and a reply for the former login must not reach the
        // present one.
        if (checkOrderSuccMap(query.OrderId()) || !query.IsBuyerLoggedIn()) co_return;
        if (!reply) Logger::Info(base::Format("RepeatCheckOrderInfo retry:{0}", round + 1));
    }

    // If orderId has moved on, the members may already belong to a newer purchase, and clearing
    // them would leave that one without an answer.
    if (orderId == query.OrderId()) {
        SDKPaySuccessCallback = nullptr;
        SDKPayCancelCallback = nullptr;
    }
    if (reply) {
        // Marked before success runs, so that another poller resuming from now on finds the order
        // already reported.
        setOrderSuccMap(query.OrderId(), true);
        success(*reply);
    } else {
        // Ends the purchase for its caller only. The order is not forgotten here, so if it was
        // kept, a later login asks after it again.
        cancel();
        ShowUnconfirmedOrder(query.OrderId());
    }
}

// The query is taken by value, so the coroutine owns it across its awaits. The pause after a
// failure sits in here, which is why the caller's loop has none.
base::Task<std::optional<Json>> SDKBase::RequestPaySucc(OrderQuery query) {
    const OrderQuery::Answer answer = co_await query.Ask();
    Logger::Info((answer.confirmed ? "RequestPaySucc confirmed:" : "RequestPaySucc failed:") + answer.ForLog());
    // Null data becomes an empty object, so success receives an object even when the reply carried
    // nothing; nullopt is left to mean "not confirmed".
    if (answer.confirmed) co_return answer.data.is_null() ? Json::object() : answer.data;
    co_await startup::GameEntry::Timer()->OnceTimerAsync(kRetryMilliseconds);
    co_return std::nullopt;
}

// The mark lasts only as long as this object. After a restart, it is the removal from the kept
// orders that stops CheckKeptOrders from showing the goods again.
void SDKBase::setOrderSuccMap(const std::string& order, bool paid) {
    _orderSuccMap[order] = paid;
    if (paid) ForgetOrder(order);
}

bool SDKBase::checkOrderSuccMap(const std::string& order) const {
    return base::ValueOr(_orderSuccMap, order, false);
}

void SDKBase::ShowUnconfirmedOrder(const std::string& order) {
    // The button is pressed after this call has returned, so its handler carries its own copy of
    // the id instead of the reference.
    OpenCommonDialog(fmt::format("{} Order ID: {}", kUnconfirmedWords, order),
                     {this, [this, order] { Clipboard(order); }}, {}, false, 0, {}, true, true, "Copy Order ID",
                     "Close");
}

void SDKBase::KeepOrder(const std::string& order, int storeId) {
    const server::Main* main = shell::DataUtil::GetMain();
    if (!main) return;
    // Area and player id are what CheckKeptOrders and ForgetOrder look the order up by. The time
    // is stored in whole seconds, the unit in which its age is measured later.
    const shell::KeptOrder kept{.order = order,
                                .area = main->area,
                                .player = main->id,
                                .account = Game::LoginManager()->uuid,
                                .store = storeId,
                                .placed = engine::Time::UtcMilliseconds() / 1000};
    // A failure to store is only logged, so it does not interrupt the purchase; the order is then
    // simply not asked after at later logins.
    try {
        shell::KeptOrders::OfThisGame().Keep(kept);
    } catch (const std::exception& error) {
        Logger::Error(fmt::format("Order {} cannot be kept on the device: {}", order, error.what()));
    }
}

void SDKBase::ForgetOrder(const std::string& order) {
    const server::Main* main = shell::DataUtil::GetMain();
    // The id is empty after a failed order request, and without player data it is unknown whose
    // orders to search.
    if (order.empty() || !main) return;
    try {
        shell::KeptOrders::OfThisGame().Forget(main->area, main->id, order);
    } catch (const std::exception& error) {
        Logger::Error(fmt::format("Order {} stays kept on the device: {}", order, error.what()));
    }
}

void SDKBase::CheckKeptOrders() {
    const server::Main* main = shell::DataUtil::GetMain();
    if (!main) return;
    const int area = main->area;
    const int player = main->id;
    // A changed token means a new login, and every kept order may be asked after again. Under the
    // same token the set stays, so calling this repeatedly sends no second question.
    if (const std::string& token = Game::LoginManager()->Token; std::exchange(_askedToken, token) != token)
        _askedOrders.clear();
    for (const shell::KeptOrder& kept : shell::KeptOrders::OfThisGame().Of(area, player)) {
        // Entered before the reply is known: an order whose question fails is not asked after
        // again until the token changes.
        if (!_askedOrders.insert(kept.order).second) continue;
        // Each handler holds its own copy of the order, since replies can come after the loop has
        // ended.
        const auto paid = [this, kept](const Json& awards) {
            // RepeatCheckOrderInfo may be polling the same order and have been first; its goods
            // must not be shown twice.
            if (checkOrderSuccMap(kept.order)) return;
            setOrderSuccMap(kept.order, true);
            // The word comes once its goods have been seen, in front of whatever waits behind them.
            shell::DataUtil::OpenUIAwardInHall(awards, {}, {this, [kept] { QueueNotice(WentThroughWords(kept)); }});
        };
        const auto notPaid = [kept](const Json& reply) {
            // A code other than the two below settles nothing: the order stays kept, the player
            // hears nothing, and the next login asks again.
            const int code = server::ResultCode(reply);
            // The limit is 259200 seconds and itself still counts as young: an order placed at
            // 1000000 is old from 1259201 on.
            const bool old = engine::Time::UtcMilliseconds() / 1000 - kept.placed > kLongestUnconfirmedSeconds;
            // Once the player has read that nothing was bought, only a payment that arrives after all is news.
            if (code == kCodeNoSuchOrder || (code == kCodeNotPaid && old)) {
                // An unknown order goes at once, an unpaid one only when old. For example, one
                // told of on day 1 is dropped without a word on day 4, while one first asked after
                // on day 4 gets this notice.
                ForgetOrder(kept.order);
                if (kept.told_unpaid) return;
                return QueueNotice(fmt::format("The payment of order {} did not reach the server, so nothing was "
                                               "bought.",
                                               kept.order));
            }
            // Not paid, as far as the server knows: said once, and asked after again at each login till it is old.
            if (code == kCodeNotPaid && !kept.told_unpaid) {
                QueueNotice(fmt::format("The server has no payment for order {}, so nothing was bought. If it was "
                                        "paid after all, what it brings comes at a later login.",
                                        kept.order));
                // Marked after the notice is queued, so that later logins within the three days go
                // on asking but stay silent.
                MarkToldUnpaid(kept);
            }
        };
        Game::WebApi()->query_order_info(kept.order, paid, notPaid);
    }
}

} // namespace platform
