// The variant for a desktop store. The store's own SDK is not part of this build: a login succeeds with a token from
// the local secrets, and a purchase or a logout waits for a host to report on it.
#pragma once

#include "platform/sdk/SDKBase.h"

namespace platform {

class SteamWindowsSDK : public SDKBase {
public:
    // The id stands until LoadSteamAppid finds another.
    explicit SteamWindowsSDK(std::string appId = {}) { SetAppId(std::move(appId)); }

    HostCallback FindCallback(std::string_view functionName) override;
    shell::ClientType GetClientType() const override;
    base::Task<> SDKInit() override;
    void PreLogin(LoginSuccess success, LoginFailure fail) override;
    void SDKLoginResult(const std::string& userToken) override { SDKLoginCallback(userToken, ""); }
    void SDKLoginOut(base::Action<> callback) override { SDKLoginOutCallback = std::move(callback); }
    void DoSDKLogoutResult() { SDKLoginOutCallback(); }
    void SDKPay(int storeId, PaySuccess paySuccess, base::Action<> cancel) override;
    void Clipboard(const std::string& text) override;

    // Ready a frame later.
    base::Task<> InitSteamSDK();
    bool IsSteamReady() const { return _sdkInit; }
    // Takes the application id from "steam_appid.txt" in the content folder, if that holds one.
    base::Task<> LoadSteamAppid();
    // The locale of one of the store's language names; empty for any other.
    static std::string TransferLanguage(std::string_view language);

    // The product of the last purchase, and what the store charges in.
    int itemId = -1;
    std::string currency = "CNY";
    base::Action<std::uint32_t, std::uint64_t> OnPurchaseCallback;

private:
    bool _sdkInit = false;
};

} // namespace platform
