/*
 * Reads the settings from the packed JSON, where an absent asset counts as an empty object, and
 * can point the server addresses at a single host.
 */
#include "shell/registry/GameSettings.h"

#include "base/Json.h"
#include "engine/asset/Assets.h"

namespace shell {

GameSettings GameSettings::Packed() {
    return base::FromJson<GameSettings>(base::ParseJson(engine::Assets::Read("Settings/GameConfig").value_or("{}")));
}

void GameSettings::UseServer(std::string baseUrl) {
    // The paths below are appended without a slash of their own.
    if (!baseUrl.ends_with('/')) baseUrl += '/';
    testControlServerUrl = releaseLoginControlServerUrl = releaseRechargeControlServerUrl = baseUrl;
    testGameServerHostUrl = releaseGameServerHostUrl = ReleaseFileDownloadRoot = baseUrl;
    ServerTimeUrl = baseUrl + "api/server/_stm";
    zrPayNotifyUrl = baseUrl + "test_payment";

    // "http" becomes "ws", and so "https" becomes "wss".
    constexpr std::string_view kHttp = "http";
    // This rewrites baseUrl itself, so it has to follow the HTTP addresses above.
    if (baseUrl.starts_with(kHttp)) baseUrl.replace(0, kHttp.size(), "ws");
    TestWsUrl = ReleaseWsUrl = baseUrl + "chat/";
}

} // namespace shell
