// The records that cross the publisher's bridge as JSON. A member that a callback leaves out keeps its default.
#pragma once

#include "base/Fields.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// --- To the host

struct ZRRoleDataParam {
    // Tells the host which role event this is. SubmitRoleData also uses the same value to decide
    // which session flag to set.
    int type = 0;
    // Ids, level and vip travel as text, although the game holds them as numbers.
    std::string serverID, serverName, accountID, roleID, roleName, roleLevel, vip;
    std::int64_t createTime = 0, lastLevelUpTime = 0; // seconds
    // The uid is the one the publisher gave at login, whereas accountID is the game login's
    // openid.
    std::string extraData, uid;
    // Payload finds accountID by this spelling in order to mask it, so a rename here has to be
    // made there too.
    VORLEK_FIELDS(type, serverID, serverName, accountID, roleID, roleName, roleLevel, vip, createTime, lastLevelUpTime,
                  extraData, uid)
};

struct ZRShareDataParam {
    std::string title, desc;
    // Unset is not the same as empty: Payload leaves an unset link out of the JSON, while an empty
    // string would be sent.
    std::optional<std::string> linkUrl;
    std::string inviteCode;
    VORLEK_FIELDS(title, desc, linkUrl, inviteCode)
};

struct ZRRewardedAdData {
    int adId = 0;
    // The scene is the rewarded prefix plus adId. Payload masks userId in the log by its key, so
    // the name must match there.
    std::string placementId, scene, serverID, channel, token, userId;
    VORLEK_FIELDS(adId, placementId, scene, serverID, channel, token, userId)
};

struct ZRPayData {
    std::string cpOrderID, serverID, serverName, accountID, roleID, roleName, roleLevel, vip;
    // Unset when the product's price has no matching price point, and then left out of the JSON.
    std::optional<std::string> productID;
    std::string productName, productDesc;
    // An amount of 4.99 is therefore 499.
    int price = 0; // in hundredths
    std::string currency;
    std::string extra; // an ExtInfo
    std::string payNotifyUrl, localFormattedPrice;
    // BuildZRPayData leaves this unset, so the host receives no such key.
    std::optional<std::string> localePriceAmountMicros;
    // Filled with the same value as currency.
    std::string localCurrency;
    VORLEK_FIELDS(cpOrderID, serverID, serverName, accountID, roleID, roleName, roleLevel, vip, productID, productName,
                  productDesc, price, currency, extra, payNotifyUrl, localFormattedPrice, localePriceAmountMicros,
                  localCurrency)
};

// --- From the host

struct ZRCommonResultData {
    // Failure is the default, so an answer that omits this member is not mistaken for a success.
    bool success = false;
    int code = 0;
    std::string message;
    VORLEK_FIELDS(success, code, message)
};

// Adds nothing to the common result, but gives the logout callback a record type of its own.
struct ZRLogoutResultData : ZRCommonResultData {};

struct ZRInitResultData : ZRCommonResultData {
    bool alreadyInitialized = false, pending = false;
    VORLEK_FIELDS(success, code, message, alreadyInitialized, pending)
};

// Serves both the login and the account switch. Only the login passes the token on; a switch
// restarts the game instead.
struct ZRLoginResultData : ZRCommonResultData {
    std::string token, uid;
    int accountType = 0;
    VORLEK_FIELDS(success, code, message, token, uid, accountType)
};

struct ZRPayResultData : ZRCommonResultData {
    // The verdict is read from status, not from success. A missing status stays empty and counts
    // as failed unless the code marks a cancellation.
    std::string status, cpOrderID, productID;
    VORLEK_FIELDS(success, code, message, status, cpOrderID, productID)
};

struct ZRProductItemData {
    // Prices are text here, unlike the whole number of hundredths in ZRPayData.
    std::string localProductID, platformProductID, price, name, localePrice, localeCurrency, localePriceAmountMicros;
    VORLEK_FIELDS(localProductID, platformProductID, price, name, localePrice, localeCurrency, localePriceAmountMicros)
};

struct ZRProductsResultData : ZRCommonResultData {
    std::string rawJson;
    std::vector<ZRProductItemData> products;
    VORLEK_FIELDS(success, code, message, rawJson, products)
};

struct ZRPolicyResultData : ZRCommonResultData {
    // A missing answer counts as a refusal, though ZRPolicyResult still marks the policy as
    // resolved.
    bool agreed = false;
    VORLEK_FIELDS(success, code, message, agreed)
};

struct ZRPushTokenResultData : ZRCommonResultData {
    std::string token;
    bool permissionGranted = false;
    VORLEK_FIELDS(success, code, message, token, permissionGranted)
};

struct ZRRoleSubmitResultData : ZRCommonResultData {
    // Type, server and role say which submission is meant. The session flags do not wait for this
    // result.
    int type = 0;
    std::string serverID, roleID;
    VORLEK_FIELDS(success, code, message, type, serverID, roleID)
};

struct ZRShareResultData : ZRCommonResultData {
    // A host without a share sheet put the invitation on the clipboard instead.
    bool copied = false;
    VORLEK_FIELDS(success, code, message, copied)
};

struct ZRActionResultData : ZRCommonResultData {
    std::string action;
    VORLEK_FIELDS(success, action)
};

struct ZRAdResultData : ZRCommonResultData {
    // Must be true together with success for the player to be rewarded; left out, the ad takes the
    // fail callback.
    bool rewarded = false;
    int adId = 0;
    std::string placementId;
    VORLEK_FIELDS(success, rewarded, adId, placementId, code, message)
};

} // namespace platform
