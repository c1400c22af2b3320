// What a build of the game may set differently: its servers' addresses, its ids and a few switches. GameConfig carries
// one copy for the life of the application. Passwords and keys are not here; see GameConfig::Secret.
#pragma once

#include "base/Fields.h"

#include <string>

namespace shell {

struct GameSettings {
    // Chooses the test addresses over the release ones.
    bool isUseTestLoginUrl = false;
    // Prefixes the application's local keys and is part of the game server's path.
    std::string AppName = "vorlek";
    std::string MorvaneAppId;

    // Base addresses, each ending in "/".
    std::string testControlServerUrl;
    std::string releaseLoginControlServerUrl;
    std::string releaseRechargeControlServerUrl;
    std::string testGameServerHostUrl;
    std::string releaseGameServerHostUrl;
    std::string TestWsUrl;
    std::string ReleaseWsUrl;
    std::string ReleaseFileDownloadRoot;
    // The full address of the time service.
    std::string ServerTimeUrl;

    // What the login form offers as the account, before the mark of the home that the client adds to it, and the page
    // that the settings' support button opens.
    std::string DefaultAccount = "player";
    std::string CustomerServiceUrl = "https://example.com/vorlek/support";

    // Developer logins. This build keeps them switched off whatever is set here.
    bool forceLogin = false;
    std::string forceLoginOpenId;
    bool accessTokenLogin = false;
    std::string accessToken;

    bool IsForceUnlockAllFunctions = false;
    bool IsOpenAntiAddiction = true;
    // Ignores the server's clock, so that testers can move the device's.
    bool IsCanEditLocalTime = false;

    std::string zrPayNotifyUrl;
    std::string zrPayCurrency = "USD";
    std::string RewardedPlacementId;
    std::string WxPackageId;
    std::string WxAppId;
    std::string DouYinAppId;

    VORLEK_FIELDS(isUseTestLoginUrl, AppName, MorvaneAppId, testControlServerUrl, releaseLoginControlServerUrl,
                  releaseRechargeControlServerUrl, testGameServerHostUrl, releaseGameServerHostUrl, TestWsUrl,
                  ReleaseWsUrl, ReleaseFileDownloadRoot, ServerTimeUrl, DefaultAccount, CustomerServiceUrl, forceLogin,
                  forceLoginOpenId, accessTokenLogin, accessToken, IsForceUnlockAllFunctions, IsOpenAntiAddiction,
                  IsCanEditLocalTime, zrPayNotifyUrl, zrPayCurrency, RewardedPlacementId, WxPackageId, WxAppId,
                  DouYinAppId)

    // The defaults, overridden by content/settings/GameConfig.json.
    static GameSettings Packed();
    // Points every role at one server, such as "http://127.0.0.1:4000/".
    void UseServer(std::string baseUrl);
};

} // namespace shell
