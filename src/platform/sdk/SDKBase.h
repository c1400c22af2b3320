// What every platform variant shares: defaults for the things a platform may lack, the gate in front of rewarded ads,
// and the confirmation of paid orders. SDKManager owns the one instance for the life of the application.
#pragma once

#include "platform/sdk/ISDK.h"

#include <map>
#include <set>

namespace config {
struct StoreConfig;
}

namespace engine {
class InputField;
class Node;
} // namespace engine

namespace platform {

class OrderQuery;

class SDKBase : public base::Object, public ISDK {
public:
    using HostCallback = base::Action<const base::Json&>;

    static constexpr auto kUnknownInitError = "Unknown SDK initialization error";

    SDKBase();

    // The handler of a message from the host, or none: the host reaches only what a variant lists here.
    virtual HostCallback FindCallback(std::string_view functionName);

    virtual std::string GetDeviceIdentifier() const;
    shell::ClientType GetClientType() const override;
    const std::string& AppId() const override { return _appId; }
    void SetAppId(std::string appId) override { _appId = std::move(appId); }

    virtual bool IsLoginFlowReady() const { return true; }
    virtual bool HasSDKInitError() const { return false; }
    virtual int SDKInitErrorCode() const { return 0; }
    virtual std::string SDKInitErrorMessage() const { return {}; }

    void PreLogin(LoginSuccess success, LoginFailure fail) override;
    void StartShock() override;
    void Clipboard(const std::string& text) override;
    void ShareReviewImage(const std::string& title, const std::string& query) override;

    // A platform that has no such thing leaves these as they are.
    virtual void SDKLoginResult(const std::string& /*userToken*/) {}
    void SDKLoginOut(base::Action<> /*callback*/) override {}
    virtual void ApplyInviteCode() {}
    virtual void InputFieldSetting(engine::InputField* /*inputField*/) {}
    void SetSafeArea() override {}
    virtual void SetSafeAreaOfRectTransform(engine::Node* /*rect*/) {}
    void SubmitRoleData(int /*type*/) override {}
    void GetAllProducts() override {}
    void ShowCustomServiceCenter() override {}
    void SubmitCustomEvent(const std::string& /*eventName*/, const std::string& /*eventJson*/) override {}
    virtual void ShowAgreementDialog() {}
    virtual void ShowUserAgreementWeb() {}
    virtual void ShowPrivacyAgreementWeb() {}
    virtual void ShowAccountCenter() {}

    // The one way to show a rewarded ad. A player who has bought their way out of ads succeeds at once.
    void PlayAd(int adId, base::Action<> success, base::Action<> fail = {});
    // Forgets the ad in progress; neither of its callbacks runs.
    void CloseAd();

    void SDKPay(int storeId, PaySuccess paySuccess, base::Action<> cancel) override;
    // The platform's verdict on the current order; see PayResultCode.
    virtual void SDKPayResult(const std::string& code);
    // A new order from the recharge server; empty on any failure.
    base::Task<std::string> RequestOrderId();
    void RequestOrderId(base::Action<const std::string&> onSuccess, base::Action<> onFail);
    // The payment record, as JSON text, for channels that have none of their own.
    std::optional<std::string> GetPayData(int storeId);
    base::Task<std::optional<std::string>> GetPrePayData(int storeId);

    // Which orders have been reported as paid. Two pollers may watch one order; only the first to mark it reports it.
    // A paid one is no longer kept.
    void setOrderSuccMap(const std::string& order, bool paid);
    bool checkOrderSuccMap(const std::string& order) const;
    // Tells the player that the order is not confirmed yet and comes when it is, and offers to copy its id.
    void ShowUnconfirmedOrder(const std::string& order);

    // An order that is or may be paid is kept on the device (KeptOrders) until the server or the payment settles it.
    static void KeepOrder(const std::string& order, int storeId);
    static void ForgetOrder(const std::string& order);
    // After a login: asks the server once after each of this player's kept orders, shows the goods of one that is
    // paid, and says what became of one that is not, in a notice of its own that waits for those before it.
    void CheckKeptOrders();

    // Another account is never continued in this process: its state is dropped and the program starts afresh.
    static void RestartGameAfterSwitchAccount(const std::string& sdkName);
    static bool RestartAndroidApplication();

    // How often a paid order is asked after.
    int RepeatTimes = 20;

protected:
    // Thrown by InternalPlayAd to give an ad up before it is shown.
    struct AdCancelled : std::exception {};

    struct Price {
        int minorUnits;
        std::string currency;
    };

    virtual void InternalPlayAd(int adId, base::Action<> success);

    // Both tell the player when they fail.
    static const config::StoreConfig* FindProduct(int storeId);
    static std::optional<Price> PriceOf(const config::StoreConfig& row);
    // What the platform hands back to our server with the payment, as JSON text.
    static std::string BuildExtInfo(int storeId, const std::string& orderId);

    base::Action<> SDKAdSuccessCallback;
    base::Action<> SDKAdFailCallback;
    LoginSuccess SDKLoginCallback;
    base::Action<> SDKLoginOutCallback;
    PaySuccess SDKPaySuccessCallback;
    base::Action<> SDKPayCancelCallback;

    // The current purchase. The amount is in yuan.
    std::string orderId;
    int payAmount = 0;
    std::string productName;

private:
    base::Task<> RepeatCheckOrderInfo();
    base::Task<std::optional<base::Json>> RequestPaySucc(OrderQuery query);

    std::string _appId;
    std::map<std::string, bool> _orderSuccMap;
    // The kept orders asked after under the current login.
    std::string _askedToken;
    std::set<std::string> _askedOrders;
};

} // namespace platform
