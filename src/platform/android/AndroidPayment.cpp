// Hands an order to the publisher's payment sheet. Orders.cpp takes over again with the verdict.
#include "base/Format.h"
#include "base/Text.h"
#include "config/content/StoreTables.h"
#include "platform/android/AndroidSDK.h"
#include "platform/sdk/HostLink.h"
#include "platform/sdk/LogMask.h"
#include "platform/sdk/Orders.h"
#include "shell/data/StorePriceUtil.h"
#include "shell/registry/CustomGameEntry.h"
#include "shell/registry/GameConfig.h"
#include "startup/runtime/Logger.h"
#include "ui/UIExtension.h"

namespace platform {

using base::Format;
using startup::Logger;
using ui::UIExtension::OpenNotice;

// The checks that need no waiting run here, and Pay does the rest as a coroutine. The base is
// given the callbacks before either check, as copies; they are moved only into Pay, their last use
// here.
void AndroidSDK::SDKPay(int storeId, PaySuccess paySuccess, base::Action<> cancel) {
    SDKBase::SDKPay(storeId, paySuccess, cancel);
    Logger::Info(Format("SDKPay request storeId:{0} initSuccess:{1}", storeId, _isInitSuccess));
    if (!EnsureBridge()) return;
    if (!_isInitSuccess) {
        Logger::Error("ZR SDK is not initialized, pay ignored");
        return OpenNotice("Payment failed");
    }
    Pay(storeId, std::move(paySuccess), std::move(cancel));
}

// Parameters are taken by value because SDKPay has returned by the time the order id arrives. The
// steps run from id to record, kept order, role report, result form and bridge call; an exit
// before KeepOrder leaves no order behind to settle.
base::Task<> AndroidSDK::Pay(int storeId, PaySuccess paySuccess, base::Action<> cancel) {
    const std::string order = co_await RequestOrderId();
    if (order.empty()) co_return;
    Logger::Info("SDKPay order acquired:" + MaskValue(order));
    // Built before KeepOrder, so an unknown product, a missing player or a missing price ends the
    // purchase with nothing kept.
    const std::optional<ZRPayData> payment = BuildZRPayData(storeId, order);
    if (!payment) co_return;
    // From here on the player may pay, and the order is kept until the server or the payment settles it.
    KeepOrder(order, storeId);
    // A payment can be the first thing that needs the role in this login. SubmitRoleData sends the
    // create-role record ahead of this one if that is still due, so the bridge may see create,
    // enter and then pay.
    if (!m_session._hasSubmittedEnterGameRole) SubmitRoleData(ZRRoleTypeEnterGame);

    // Again, since a second purchase may have been started meanwhile: the callbacks must be this order's.
    SDKBase::SDKPay(storeId, paySuccess, cancel);
    // Opened ahead of the bridge call, with its own copies of the order id and callbacks, so the
    // form is asked for before a result can come back.
    ui::UIExtension::OpenUI(ui::EUIFormId::UICheckPayResultForm,
                            ui::FormData(CheckPayResultFormData{order, paySuccess, cancel}));
    HostLink::Current().bridge->pay(Payload(Format("ZR pay requested order:{0} product:{1} price:{2}", MaskValue(order),
                                                   payment->productID.value_or(""), payment->price),
                                            base::ToJson(*payment)));
}

// Also sets productName and payAmount as a side effect, and they stay set even if the price lookup
// then fails and nothing is returned.
std::optional<ZRPayData> AndroidSDK::BuildZRPayData(int storeId, const std::string& cpOrderId) {
    const config::StoreConfig* row = FindProduct(storeId);
    if (!row) return std::nullopt;
    // The role record only lends its player and server fields. Its type does not travel with the
    // payment.
    const std::optional<ZRRoleDataParam> role = BuildZRRoleData(ZRRoleTypeEnterGame);
    if (!role) {
        OpenNotice("Payment failed");
        return std::nullopt;
    }
    productName = row->Describe.empty() ? "Recharge" : row->Describe;
    payAmount = row->Rmb;
    const std::optional<Price> price = PriceOf(*row);
    if (!price) return std::nullopt;

    // A missing price point does not stop the purchase: productID is then left unset, and Payload
    // drops it from the JSON.
    const config::StoreTransConfig* pricePoint = shell::StorePriceUtil::TryGetStoreTransByRmb(row->Rmb);
    Logger::Info(Format("BuildZRPayData mapping storeId:{0} rmb:{1} gpId:{2} priceMinor:{3} currency:{4} order:{5}",
                        storeId, row->Rmb, pricePoint ? pricePoint->GpId : "", price->minorUnits, price->currency,
                        MaskValue(cpOrderId)));
    return ZRPayData{.cpOrderID = cpOrderId,
                     .serverID = role->serverID,
                     .serverName = role->serverName,
                     .accountID = role->accountID,
                     .roleID = role->roleID,
                     .roleName = role->roleName,
                     .roleLevel = role->roleLevel,
                     .vip = role->vip,
                     .productID = pricePoint ? std::optional(std::to_string(pricePoint->RmbId)) : std::nullopt,
                     .productName = productName,
                     .productDesc = productName,
                     .price = price->minorUnits,
                     .currency = price->currency,
                     .extra = BuildExtInfo(storeId, cpOrderId),
                     .payNotifyUrl = shell::CustomGameEntry::GameConfig()->ZRPayNotifyUrl(),
                     .localFormattedPrice = shell::StorePriceUtil::FormatPriceByRmb(row->Rmb),
                     .localePriceAmountMicros = {},
                     .localCurrency = price->currency};
}

// The status text decides, ignoring case, and the tests run in order. The code counts only when no
// earlier status matched: "pending" with 306 is Pending, an empty status with 306 is Cancelled,
// and an empty status with any other code is Failed. The record's success flag is not consulted.
void AndroidSDK::ZRPayResult(const ZRPayResultData& result) {
    constexpr int kCancelledCode = 306;
    Logger::Info(
        Format("ZRPayResult status:{0} code:{1} order:{2}", result.status, result.code, MaskValue(result.cpOrderID)));
    if (base::EqualsIgnoreCase(result.status, "success"))
        SDKPayResult(PayResultCode::Paid);
    else if (base::EqualsIgnoreCase(result.status, "pending"))
        SDKPayResult(PayResultCode::Pending);
    else if (base::EqualsIgnoreCase(result.status, "cancel") || result.code == kCancelledCode)
        SDKPayResult(PayResultCode::Cancelled);
    else
        SDKPayResult(PayResultCode::Failed);
}

} // namespace platform
