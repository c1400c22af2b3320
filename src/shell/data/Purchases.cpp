/*
 * Runs the shop's purchases and answers the limit questions that its screens ask. A market
 * purchase goes to the server directly or after a quantity dialog. A recharge goes through the
 * platform SDK, or through the game's own payment sheet and a direct order. Both recharge paths
 * share one success handler, which compares the player's state with a snapshot taken before
 * payment and fetches the state again if the purchase is not in it yet. The limit checks at the
 * end only read config rows and server records.
 */
#include "base/Random.h"
#include "config/content/MarketTables.h"
#include "config/content/StoreTables.h"
#include "config/loading/GameTables.h"
#include "platform/sdk/SDKBase.h"
#include "platform/sdk/SDKManager.h"
#include "playerdata/shop/LottoServerData.h"
#include "playerdata/shop/MarketServerData.h"
#include "playerdata/shop/OnSaleServerData.h"
#include "playerdata/social/AdvertisementServerData.h"
#include "server/commands/WebApi.h"
#include "server/records/BaseServerData.h"
#include "server/routing/ItemServerData.h"
#include "server/routing/MainSceneData.h"
#include "server/routing/MainServerData.h"
#include "shell/data/DataUtil.h"
#include "shell/data/RechargeStoreSyncState.h"
#include "shell/data/StorePriceUtil.h"
#include "shell/managers/AntiAddictionManager.h"
#include "shell/registry/CustomGameEntry.h"
#include "shell/registry/GameConfig.h"
#include "shell/time/TimeUtils.h"
#include "shell/util/Util.h"
#include "startup/runtime/Logger.h"
#include "ui/UIExtension.h"
#include "ui/sheets/Sheets.h"

namespace shell::DataUtil {
namespace {

using base::Json;
using server::Block;
using startup::Logger;

// The server never had the command that a compensation asks after.
constexpr int kCodeRequestLost = 1003;

// Wraps a failure callback so that the reply is logged before it is handed on. Secrets are masked
// in the log only: the callback gets the reply as it came.
JsonCallback LogThen(JsonCallback failure) {
    return [failure](const Json& reply) {
        Logger::Debug("qd webapi failed " + base::WriteJson(base::MaskSecrets(reply)));
        failure(reply);
    };
}

void OpenRechargeAwardAndCallback(const Json& data, const JsonCallback& success) {
    OpenUIAward(data);
    success(data);
}

// The goods are only shown once the player's state has them, so that the screens behind the popup agree with it.
void OnRechargeOrderSuccess(const RechargeStoreSyncState& before, const Json& data, const JsonCallback& success) {
    // The snapshot has to predate the payment, since IsSynced looks for a change against it.
    if (before.IsSynced()) return OpenRechargeAwardAndCallback(data, success);

    // A lost command reports more than once; the purchase is shown once.
    const auto show = [data, success, shown = std::make_shared<bool>(false)] {
        if (!std::exchange(*shown, true)) OpenRechargeAwardAndCallback(data, success);
    };
    // The dispatch comes before the popup, so the new state is in place when the success callback
    // runs. A null state is not dispatched, but the award is still shown.
    const auto onState = [show](const Json& state) {
        if (!state.is_null()) server::Hall().Dispatcher(state, false, "get_character_info");
        show();
    };
    // The payment itself has succeeded by now, so a failed refresh is logged and the award shown
    // all the same.
    const auto onFailure = [show](const Json& reply) {
        Logger::Debug(base::Format("get_character_info failed after recharge success: {0}",
                                   base::WriteJson(base::MaskSecrets(reply))));
        show();
    };
    CustomGameEntry::WebApi()->get_character_info("all", onState, onFailure);
}

// Mixed with the clock: the game's generator may be seeded alike from run to run, and the server takes a number once.
std::string NewOrderNumber() {
    base::Random numbers(static_cast<std::uint64_t>(TimeUtils::BeiJingTimeStampMilliseconds()) ^ base::Rng().Next());
    return std::to_string(numbers.Range(0, std::numeric_limits<int>::max()));
}

// A direct order has no payment screen of a host's in front of it, so the game asks the host's question itself, on
// the same sheet: the product, its price, Cancel or Pay.
base::Task<> AskToPay(int storeId, base::Action<> pay, base::Action<> cancel) {
    const config::StoreConfig* row = config::Tb().TbStore->GetOrDefault(storeId);
    std::string product = row && !row->Describe.empty() ? row->Describe : "Recharge";
    std::string price = row ? StorePriceUtil::FormatPriceByRmb(row->Rmb) : "";
    if (co_await ui::AskTestPayment(std::move(product), std::move(price)))
        pay();
    else
        cancel();
}

} // namespace

// Goods that cost an item open a quantity dialog first, and the number chosen there replaces
// `count`. Goods with no cost item are bought at once with `count` as given.
void PurchaseMarketGoodsExt(const Option<const config::MarketConfig*>& goods, int count, JsonCallback success,
                            JsonCallback failure) {
    const config::MarketConfig* row = goods.Value();
    if (!row || row->ItemResource == 0) return MarketBuy(row, count, success, failure);

    // Worked through: Amount 80 at Discount 0.25 gives a unit cost of 60. A player who owns 300
    // can afford 5, and a LimitPurchase of 3 lowers the dialog's maximum to 3, while a
    // LimitPurchase of 0 sets no cap and leaves it at 5. The zero check keeps the division from
    // having no divisor.
    const int unitCost = base::ToInt((1 - base::RoundHalfEven(row->Discount, 2)) * row->Amount);
    const int owned = Block<server::ItemServerData>().GetItemAmountById(row->ItemResource);
    const int affordable = unitCost == 0 ? 0 : base::ToInt(static_cast<double>(owned) / unitCost);
    const int most = row->LimitPurchase == 0 ? affordable : std::min(row->LimitPurchase, affordable);
    ui::UIExtension::OpenSelectItemDialog(
        most, row->ItemPurchase, row->ItemResource, unitCost,
        [=](int chosen) { MarketBuy(row, chosen, success, failure); },
        base::Format("{0} x{1}", row->Name, row->ItemAmount), false, "", "Purchase Item");
}

// Without goods nothing is sent and neither callback runs. The server is also told whether the row
// is one with advertisement views.
void MarketBuy(const config::MarketConfig* goods, int count, JsonCallback success, JsonCallback failure) {
    if (!goods) return;
    CustomGameEntry::WebApi()->purchase_market_goods(
        goods->Id, count, goods->AdvertisementTimes > 0,
        [success](const Json& data) { OpenRechargeAwardAndCallback(data, success); }, LogThen(failure));
}

// `money` is checked against the anti-addiction rules before anything else; a refusal there ends
// the call without either callback. The failure callback gets an "error" member for a cancel, and
// the server's reply for a direct order that failed.
void RechargeOrderExt(int storeId, int money, JsonCallback success, JsonCallback failure) {
    if (!CustomGameEntry::AntiAddictionManager()->CheckIsCanPay(money)) return;
    // The snapshot is built here, before either payment path starts, and travels inside the
    // callback until the payment is reported.
    const auto onPaid = [before = RechargeStoreSyncState(storeId), success](const Json& data) {
        OnRechargeOrderSuccess(before, data, success);
    };

    if (platform::SDKManager::IsSDKEnv()) {
        CustomGameEntry::SDKManager()->SDK()->SDKPay(storeId, onPaid, [failure] {
            Logger::Debug("qd webapi failed, sdk pay cancel");
            failure({{"error", "sdk pay cancel"}});
        });
    } else {
        const auto pay = [=] {
            // Kept until the server answers for it: a payment whose reply was lost may have gone through.
            const std::string order = NewOrderNumber();
            // Stored before the request goes out, so that the order is on record even if no reply
            // ever comes.
            platform::SDKBase::KeepOrder(order, storeId);
            // Shared between the copies of the callback, so that the notice of an unconfirmed
            // order opens once however often the loss is reported.
            const auto told = std::make_shared<bool>(false);
            // The order is settled first, and only then is the purchase shown.
            const auto paid = [onPaid, order](const Json& data) {
                platform::SDKBase::ForgetOrder(order);
                onPaid(data);
            };
            const auto notPaid = [failure, order, told](const Json& reply) {
                // A reply without a status is no answer from the server, and kCodeRequestLost
                // leaves the payment's outcome open as well: in both cases the order stays kept
                // and the player is told. With any other code the server has answered for the
                // order, so it is forgotten.
                if (!base::FindMember(reply, "status") || server::ResultCode(reply) == kCodeRequestLost) {
                    if (!std::exchange(*told, true)) CustomGameEntry::SDKManager()->SDK()->ShowUnconfirmedOrder(order);
                } else {
                    platform::SDKBase::ForgetOrder(order);
                }
                // Runs for each report, a repeated loss included, so `failure` may be called more
                // than once for one order.
                LogThen(failure)(reply);
            };
            CustomGameEntry::WebApi()->recharge_order(GameConfig::Secret("order_password"), storeId, order, money,
                                                      order, paid, notPaid);
        };
        AskToPay(storeId, pay, [failure] {
            Logger::Debug("qd webapi failed, pay cancel");
            failure({{"error", "pay cancel"}});
        });
    }
}

// Reaching the limit counts as limited: with a limit of 3, the third view closes it.
bool IsAdLimited(int advertisementId, int limit) {
    return Block<playerdata::AdvertisementServerData>().GetAdTimes(advertisementId) >= limit;
}

// A missing record counts as 0 purchases and a missing row as a limit of 0, so an offer without a
// row is limited, by 0 >= 0.
bool IsOnSaleLimited(int onSaleId) {
    const auto record = Block<playerdata::OnSaleServerData>().GetOnSale(onSaleId).Value();
    const config::OnSaleConfig* row = config::Tb().TbOnSale->GetOrDefault(onSaleId);
    return (record ? record->purchase_times : 0) >= (row ? row->PurchaseTimesLimit : 0);
}

// A product is hidden only by a condition that it names and the player does not meet. One without
// a row, or with an empty DisplayType, is displayed.
bool IsStoreDisplay(int storeId) {
    const config::StoreConfig* row = config::Tb().TbStore->GetOrDefault(storeId);
    return !row || row->DisplayType.empty() ||
           Block<server::MainServerData>().GetFieldValue(row->DisplayType, 0) >= row->DisplayValue;
}

// Goods without a row count as sold out. Goods with no limit period do not, nor do any goods
// before the market data has been read.
bool IsMarketSoldOut(int marketId) {
    const config::MarketConfig* row = config::Tb().TbMarket->GetOrDefault(marketId);
    if (!row) return true;
    const auto& market = Block<playerdata::MarketServerData>();
    const auto period = static_cast<EMarketLimitType>(row->Class);
    if (!market.ReadData() || period == EMarketLimitType::None) return false;
    if (period == EMarketLimitType::Month) {
        Logger::Error("暂时服务器返回的数据结构没有返回相应的月度购买统计");
        return false;
    }
    // The period's description is the key under which the purchase counts are looked up.
    return market.GetPurchaseLimit(Util::GetDescription(period), marketId) >= row->LimitPurchase;
}

// Draws left until the guaranteed minimum: a Minimum of 10 with 3 counted leaves 7, and without a
// record all 10. A count past the minimum gives 0, not a negative number, and so does a lotto
// without a row.
int LottoRemainTimes(int lottoId) {
    const config::LottoConfig* row = config::Tb().TbLotto->GetOrDefault(lottoId);
    const auto record = Block<playerdata::LottoServerData>().GetLotto(lottoId).Value();
    return row ? std::max(0, row->Minimum - (record ? record->minimum_times : 0)) : 0;
}

} // namespace shell::DataUtil
