/*
 * Completes logins, payments and logouts by way of stored callbacks. PreLogin, SDKPay and
 * SDKLoginOut hand the caller's actions over first, and a host then reports the outcome by a name
 * that FindCallback turns into the matching result method. Login is the exception, as PreLogin
 * reports its own result at once. SDKInit does no work beyond logging, so the ready flag and the
 * id from the text file depend on InitSteamSDK and LoadSteamAppid being run separately.
 */
#include "platform/variants/SteamWindowsSDK.h"

#include "base/Text.h"
#include "engine/Engine.h"
#include "engine/net/Http.h"
#include "engine/time/Time.h"
#include "engine/window/Screen.h"
#include "shell/registry/GameConfig.h"
#include "startup/runtime/Logger.h"

namespace platform {

using startup::Logger;

// Names must match exactly, case included, and an unknown one gets an empty callback. Login and
// payment results arrive as JSON and are turned into text first. Each callback is bound to this
// object, which therefore has to outlive it.
SDKBase::HostCallback SteamWindowsSDK::FindCallback(std::string_view functionName) {
    if (functionName == "SDKLoginResult")
        return {this, [this](const base::Json& token) { SDKLoginResult(base::JsonText(token)); }};
    if (functionName == "SDKPayResult")
        return {this, [this](const base::Json& code) { SDKPayResult(base::JsonText(code)); }};
    if (functionName == "DoSDKLogoutResult") return {this, &SteamWindowsSDK::DoSDKLogoutResult};
    return {};
}

shell::ClientType SteamWindowsSDK::GetClientType() const {
    return shell::ClientType::Steam;
}

base::Task<> SteamWindowsSDK::SDKInit() {
    Logger::Info("SteamWindowsSDK Initialize Start");
    Logger::Info("SteamWindowsSDK Initialize Complete ");
    return {};
}

void SteamWindowsSDK::PreLogin(LoginSuccess success, LoginFailure /*fail*/) {
    // The action has to be stored first, because SDKLoginResult calls it immediately.
    SDKLoginCallback = std::move(success);
    SDKLoginResult(shell::GameConfig::Secret("store_login_token"));
}

void SteamWindowsSDK::SDKPay(int storeId, PaySuccess paySuccess, base::Action<> cancel) {
    SDKBase::SDKPay(storeId, std::move(paySuccess), std::move(cancel));
    itemId = storeId;
}

void SteamWindowsSDK::Clipboard(const std::string& text) {
    Logger::Info("Clipboard");
    SDKBase::Clipboard(text);
    engine::Device::SetClipboard(text);
}

base::Task<> SteamWindowsSDK::InitSteamSDK() {
    co_await engine::Time::NextFrame();
    _sdkInit = true;
}

base::Task<> SteamWindowsSDK::LoadSteamAppid() {
    const std::string path =
        std::filesystem::absolute(engine::Engine::Get().Options().contentDirectory / "steam_appid.txt");
    const engine::HttpResponse file = co_await engine::Http::Send({.url = "file://" + path, .allowLocalFile = true});
    if (!file.Ok()) {
        Logger::Error(" steam_appid.txt not found" + path);
        co_return Logger::Error(file.error);
    }
    if (file.body.empty()) co_return Logger::Error("steam_appid.txt is empty");

    // Text that does not parse becomes -1, so the one range check turns away bad text, negative
    // numbers and anything above 4294967295. Every early return leaves the id given to the
    // constructor in place.
    const std::int64_t id = base::ParseInt64(file.body).value_or(-1);
    if (!std::in_range<std::uint32_t>(id)) co_return Logger::Error("steam_appid.txt is not a valid number");
    SetAppId(std::to_string(id));
    Logger::Info("streamingAssetsPath steam_appid.txt appId: " + AppId());
}

std::string SteamWindowsSDK::TransferLanguage(std::string_view language) {
    // The 29 is the number of rows and has to change with them.
    static constexpr shell::ConstantMap<std::string_view, const char*, 29> kLocales{{
        {"english", "en"},   {"schinese", "zh-CN"}, {"tchinese", "zh-TW"}, {"japanese", "ja"},     {"koreana", "ko"},
        {"thai", "th"},      {"vietnamese", "vn"},  {"french", "fr"},      {"german", "de"},       {"italian", "it"},
        {"spanish", "es"},   {"latam", "es-419"},   {"portuguese", "pt"},  {"brazilian", "pt-BR"}, {"russian", "ru"},
        {"ukrainian", "uk"}, {"polish", "pl"},      {"czech", "cs"},       {"hungarian", "hu"},    {"romanian", "ro"},
        {"bulgarian", "bg"}, {"greek", "el"},       {"turkish", "tr"},     {"arabic", "ar"},       {"dutch", "nl"},
        {"danish", "da"},    {"finnish", "fi"},     {"norwegian", "no"},   {"swedish", "sv"},
    }};
    const auto* locale = kLocales.Find(language);
    return locale ? *locale : "";
}

} // namespace platform
