/*
 * Supplies what a platform variant does when it overrides nothing, and the steps that variants
 * share around login, ads and account switches. Login and ad requests store their callbacks in
 * members first, so that a variant can answer them later. PlayAd decides whether an ad is needed
 * and leaves the showing to InternalPlayAd. An account switch drops the player's state, then tries
 * to restart the program and quits if it cannot.
 */
#include "platform/sdk/SDKBase.h"

#include "engine/Engine.h"
#include "platform/sdk/HostLink.h"
#include "platform/sdk/SDKManager.h"
#include "playerdata/growth/AttributeServerData.h"
#include "shell/managers/LoginManager.h"
#include "shell/registry/CustomGameEntry.h"
#include "shell/registry/GameConfig.h"
#include "startup/runtime/Logger.h"
#include "ui/UIExtension.h"

namespace platform {

using startup::Logger;

SDKBase::SDKBase() {
    Logger::Debug("SDKBase Initialize");
}

SDKBase::HostCallback SDKBase::FindCallback(std::string_view /*functionName*/) {
    return {};
}

std::string SDKBase::GetDeviceIdentifier() const {
    return shell::LoginManager::DeviceKey();
}

shell::ClientType SDKBase::GetClientType() const {
    return shell::CustomGameEntry::GameConfig()->CurrentChannel;
}

void SDKBase::StartShock() {
    Logger::Info("StartShock");
}

void SDKBase::Clipboard(const std::string& /*text*/) {
    ui::UIExtension::OpenTips("Copy successful");
}

void SDKBase::ShareReviewImage(const std::string& /*title*/, const std::string& query) {
    Logger::Debug("Link Share:query:" + query);
}

void SDKBase::PreLogin(LoginSuccess success, LoginFailure /*fail*/) {
    SDKLoginCallback = success;
    Logger::Debug("sdkbase prelogin");
    const shell::GameConfig& config = *shell::CustomGameEntry::GameConfig();
    // With this login the access token serves as both token and uid. On the publisher's channel
    // without it, nothing is reported here and the stored callback waits for the variant.
    if (config.ExportAccessTokenLogin())
        success(config.accessToken, config.accessToken);
    else if (!SDKManager::IsSDKEnv())
        success("", "");
}

void SDKBase::PlayAd(int adId, base::Action<> success, base::Action<> fail) {
    const auto& attributes = server::Block<playerdata::AttributeServerData>();
    if (!attributes.HasAttributes()) return;
    if (attributes.ReadData()->attribute.adv_skip >= 1) return success();

    // Stored before the ad starts, because a variant may learn of its end only after
    // InternalPlayAd has returned.
    SDKAdSuccessCallback = success;
    SDKAdFailCallback = fail;
    try {
        InternalPlayAd(adId, success);
    } catch (const AdCancelled&) {
        // Clears the members first; the local copy of fail is still there to be called.
        CloseAd();
        fail();
    }
}

void SDKBase::InternalPlayAd(int /*adId*/, base::Action<> success) {
    success();
}

void SDKBase::CloseAd() {
    SDKAdSuccessCallback = SDKAdFailCallback = nullptr;
}

void SDKBase::RestartGameAfterSwitchAccount(const std::string& sdkName) {
    Logger::Info(sdkName + " switched the account; the game restarts.");
    // A failure here is only logged: the restart must follow regardless, since the former account
    // may not go on in this process.
    try {
        shell::LoginManager::ForgetPlayer();
    } catch (const std::exception& error) {
        Logger::Error(std::string("Prepare switch-account restart failed:") + error.what());
    }
    if (RestartAndroidApplication()) return;
    Logger::Error("The host could not restart the game; it quits instead.");
    engine::Engine::Get().Quit();
}

bool SDKBase::RestartAndroidApplication() {
    const HostLink& host = HostLink::Current();
    try {
        // The bridge's answer is final, even when it is false; relaunch is tried only if the
        // bridge throws.
        return host.bridge->restartApp();
    } catch (const std::exception& error) {
        Logger::Error(std::string("ZRSDKBridge restartApp failed:") + error.what());
    }
    try {
        host.relaunch();
        // Tells whether a relaunch handler is set at all; without one the caller has to quit.
        return static_cast<bool>(host.relaunch);
    } catch (const std::exception& error) {
        Logger::Error(std::string("Relaunch failed:") + error.what());
        return false;
    }
}

} // namespace platform
