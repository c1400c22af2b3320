// The records and the one server query that the payment road shares.
#pragma once

#include "base/Delegate.h"
#include "base/Json.h"
#include "base/Task.h"

namespace platform {

// What SDKBase::SDKPayResult is told.
namespace PayResultCode {
inline constexpr auto Paid = "301";
inline constexpr auto Failed = "302";
// Like Failed, but the purchase is not told.
inline constexpr auto FailedUnreported = "303";
inline constexpr auto Cancelled = "306";
// Paid, as far as the platform knows, but the server has not been heard to confirm it.
inline constexpr auto Pending = "304";
} // namespace PayResultCode

// Travels through the platform to our server, which delivers the goods by it.
struct ExtInfo {
    int jade_id = 0; // the store product
    std::string order_id;
    std::string token;
    int user_id = 0;
    std::string user_name;
    std::string app_id;
    VORLEK_FIELDS(jade_id, order_id, token, user_id, user_name, app_id)
};

// The payment records of channels other than the publisher's. Money is in hundredths.
struct PayData {
    std::string roleId;
    int money = 0;
    std::string productDec;
    int productCount = 0;
    std::string productName;
    float exchangeRate = 0;
    int productId = 0;
    std::string currencyName;
    std::string extInfo;
    VORLEK_FIELDS(roleId, money, productDec, productCount, productName, exchangeRate, productId, currencyName, extInfo)
};

struct QQMusicPayData {
    std::string appId, userId;
    int money = 0;
    std::string productId, productName, productDec, currencyName;
    float exchangeRate = 0;
    std::string roleId;
    int productCount = 0;
    std::string extInfo, time, sign;
    VORLEK_FIELDS(appId, userId, money, productId, productName, productDec, currencyName, exchangeRate, roleId,
                  productCount, extInfo, time, sign)
};

// The user data of the form that waits for a payment, passed by value.
struct CheckPayResultFormData {
    std::string OrderId;
    base::Action<const base::Json&> succesCallback;
    base::Action<> cancleCallback;
    bool isCallbackFromSDK = false;
};

// Asks the game server after one order. It belongs to the login it was made in, and asks nothing in a later one.
class OrderQuery {
public:
    struct Answer {
        // Paid, and the goods delivered.
        bool confirmed = false;
        // The reply's data, or the failure.
        base::Json data;

        std::string ForLog() const { return base::WriteJson(base::MaskSecrets(data)); }
    };

    explicit OrderQuery(std::string orderId);

    const std::string& OrderId() const { return m_orderId; }
    bool IsBuyerLoggedIn() const;
    base::Task<Answer> Ask() const;

private:
    std::string m_orderId;
    std::string m_token;
};

} // namespace platform
