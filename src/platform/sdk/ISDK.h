// What the game asks of the platform it is distributed on.
#pragma once

#include "base/Delegate.h"
#include "base/Json.h"
#include "base/Task.h"

namespace shell {
enum class ClientType;
}

namespace platform {

using LoginSuccess = base::Action<const std::string& /*token*/, const std::string& /*uid*/>;
using LoginFailure = base::Action<const std::string& /*message*/>;
// Receives the data of the reply that confirmed the order.
using PaySuccess = base::Action<const base::Json&>;

// The events that SubmitRoleData reports.
inline constexpr int ZRRoleTypeCreateRole = 1;
inline constexpr int ZRRoleTypeEnterGame = 2;
inline constexpr int ZRRoleTypeLevelUp = 3;
inline constexpr int ZRRoleTypeExitGame = 4;
inline constexpr int ZRRoleTypeDeleteRole = 5;

class ISDK {
public:
    virtual shell::ClientType GetClientType() const = 0;
    // Vibrates the device.
    virtual void StartShock() = 0;
    virtual void Clipboard(const std::string& text) = 0;
    // Shares an invitation; `query` is the invite code.
    virtual void ShareReviewImage(const std::string& title, const std::string& query) = 0;
    virtual base::Task<> SDKInit() = 0;
    // The id under which the servers know this application.
    virtual const std::string& AppId() const = 0;
    virtual void SetAppId(std::string appId) = 0;
    virtual void SetSafeArea() = 0;
    virtual void PreLogin(LoginSuccess success, LoginFailure fail) = 0;
    virtual void SDKLoginOut(base::Action<> callback) = 0;
    // Buys a store product for real money. If it stops before the platform is reached, neither callback runs.
    virtual void SDKPay(int storeId, PaySuccess paySuccess, base::Action<> cancel) = 0;
    virtual void SubmitRoleData(int type) = 0;
    virtual void GetAllProducts() = 0;
    virtual void ShowCustomServiceCenter() = 0;
    virtual void SubmitCustomEvent(const std::string& eventName, const std::string& eventJson) = 0;

protected:
    ~ISDK() = default;
};

} // namespace platform
