/*
 * Turns the game's requests into calls on the host's bridge and takes in the answers that arrive
 * later as callbacks. SDKInit comes first: it calls the host, then waits until ZRInitResult or a
 * timer answers, and the resulting _isInitSuccess gates login, ads, payment and role reports. A
 * request fetches the bridge anew through EnsureBridge and copes with its absence, while outgoing
 * records pass through Payload, which logs a masked copy and returns the real text. An ad's
 * outcome is delivered through the stored ad callbacks, whether it fails here or the host reports
 * it.
 */
#include "platform/android/AndroidSDK.h"

#include "base/Format.h"
#include "base/Text.h"
#include "engine/time/Time.h"
#include "platform/sdk/HostLink.h"
#include "platform/sdk/LogMask.h"
#include "platform/sdk/SDKManager.h"
#include "shell/managers/LoginManager.h"
#include "shell/registry/CustomGameEntry.h"
#include "shell/registry/GameConfig.h"
#include "startup/launch/GameEntry.h"
#include "startup/runtime/Logger.h"
#include "startup/runtime/MessengerComponent.h"
#include "ui/UIExtension.h"

namespace platform {
namespace {

using base::Format;
using startup::Logger;

constexpr auto kProductName = "Vorlek";

// The timer side of the race in SDKInit. It is not cancelled when the host answers first, so the
// completion has to tolerate this second result. The delay is unscaled, so slowing or pausing game
// time does not stretch the timeout.
base::Task<> GiveUpAfter(float seconds, base::Completion<bool> wait) {
    co_await engine::Time::DelayUnscaled(seconds);
    wait.SetResult(false);
}

} // namespace

AndroidSDK::AndroidSDK() {
    SetAppId("vorlek");
}

shell::ClientType AndroidSDK::GetClientType() const {
    Logger::Info("GetClientType");
    return shell::ClientType::Morvane;
}

// The pointer is borrowed from HostLink, which holds the reference. Callers fetch it for each
// request and do not store it.
ZRSDKBridge* AndroidSDK::EnsureBridge() {
    ZRSDKBridge* bridge = HostLink::Current().bridge;
    if (!bridge) Logger::Error("ZRSDKBridge is not ready");
    return bridge;
}

// Works on two copies: `present` goes to the bridge with its real values, and `shown` is masked
// and only logged. Masking `present` by mistake would send the host a mangled account.
std::string AndroidSDK::Payload(const std::string& what, const base::Json& record) {
    base::Json present = base::Json::object();
    for (const auto& [key, value] : record.items())
        if (!value.is_null()) present[key] = value;

    // These two carry the openid under other names.
    base::Json shown = MaskTokenForLog(present);
    // The contains test matters, since indexing a missing key would add it to the log. Role and
    // payment records have accountID, ad records have userId.
    for (const char* key : {"accountID", "userId"})
        if (shown.contains(key)) shown[key] = MaskValue(base::JsonText(shown[key]));
    Logger::Info(what + " " + base::WriteJson(shown));
    return base::WriteJson(present);
}

// Finishes in one of three ways: the host answers, the call fails at once, or the timeout passes.
// Failures are recorded through FailInit rather than thrown, so callers must look at
// HasSDKInitError or IsLoginFlowReady afterwards.
base::Task<> AndroidSDK::SDKInit() {
    Logger::Info(Format("SDKInit start isSDKEnv:{0}", SDKManager::IsSDKEnv()));
    if (!SDKManager::IsSDKEnv()) co_return;
    m_initError.reset();
    ZRSDKBridge* bridge = EnsureBridge();
    if (!bridge) co_return FailInit(InitExceptionErrorCode, kNoBridge);
    // Init may run again, for instance after a timeout. The flag keeps a second run from adding
    // another handler, which would report each level-up twice. It lives outside Session so that a
    // logout does not clear it.
    if (!std::exchange(_hasRegisteredRoleEvents, true))
        startup::GameEntry::Messenger()->RegisterEvent(startup::ATolvEventName::EVENT_UPGRADE,
                                                       {this, &AndroidSDK::OnRoleLevelUp});

    Logger::Info("ZR SDK init requested");
    // Created before initSDK is called, so an answer finds it waiting. The local copy is needed
    // because ZRInitResult empties the member.
    const base::Completion<bool> answered = _sdkInitTaskSource.emplace();
    try {
        bridge->initSDK();
    } catch (const std::exception& error) {
        Logger::Error(Format("ZR SDK init call failed:{0}", error.what()));
        co_return FailInit(InitExceptionErrorCode, Format("ZR SDK init call failed: {0}", error.what()));
    }

    // Not awaited: the timer runs beside the wait below.
    GiveUpAfter(InitTimeoutSeconds, answered);
    // True means that the host answered, not that init succeeded. After a reported failure neither
    // branch runs, as ZRInitResult has already recorded the error. An answer that comes after the
    // timeout still reaches ZRInitResult and replaces the timeout error with its own verdict.
    if (!co_await answered.GetTask()) {
        const std::string message = Format("ZR SDK init timeout after {0}s", InitTimeoutSeconds);
        Logger::Error(message);
        FailInit(InitTimeoutErrorCode, message);
    } else if (_isInitSuccess && !RequireZRPolicyBeforeLogin) {
        _isPolicyResolved = _isPolicyAgreed = true;
        Logger::Info("ZR policy gate skipped");
    }
    Logger::Info(Format("SDKInit completed initSuccess:{0} policyResolved:{1} policyAgreed:{2}", _isInitSuccess,
                        _isPolicyResolved, _isPolicyAgreed));
}

// Clears the policy flags along with the init flag, so a failed init cannot keep a consent from an
// earlier run.
void AndroidSDK::FailInit(int code, std::string message) {
    _isInitSuccess = _isPolicyResolved = _isPolicyAgreed = false;
    m_initError = {code, std::move(message)};
}

// The flags and the error are settled before the wait is released, because SDKInit reads them as
// soon as it resumes.
void AndroidSDK::ZRInitResult(const ZRInitResultData& result) {
    _isInitSuccess = result.success;
    m_initError.reset();
    if (!result.success) FailInit(result.code, result.message);
    Logger::Info(Format("ZRInitResult success:{0} code:{1} message:{2}", result.success, result.code, result.message));
    // Taking the source out means a repeated answer updates the state but does not complete the
    // same wait twice.
    if (const auto waiting = std::exchange(_sdkInitTaskSource, std::nullopt)) waiting->SetResult(true);
}

// A refusal is an answer too: resolved becomes true and agreed stays false. Neither flag holds
// back the login, since IsLoginFlowReady does not look at them.
void AndroidSDK::ZRPolicyResult(const ZRPolicyResultData& result) {
    _isPolicyResolved = true;
    _isPolicyAgreed = result.agreed;
}

// Outside the SDK environment SDKInit returns early and _isInitSuccess stays false, so that case
// has to count as ready here.
bool AndroidSDK::IsLoginFlowReady() const {
    return !SDKManager::IsSDKEnv() || _isInitSuccess;
}

std::string AndroidSDK::SDKInitErrorMessage() const {
    return m_initError && !m_initError->message.empty() ? m_initError->message : kUnknownInitError;
}

// Outside the SDK environment the reward is granted at once through `success`. Otherwise that
// argument is not used here, and the outcome goes through the stored callbacks, in NotifyAdFailed
// or ZRAdResult.
void AndroidSDK::InternalPlayAd(int adId, base::Action<> success) {
    Logger::Info(Format("Play rewarded ad request adId:{0} initSuccess:{1}", adId, _isInitSuccess));
    if (!SDKManager::IsSDKEnv()) return success();
    ZRSDKBridge* bridge = EnsureBridge();
    if (!bridge) return NotifyAdFailed(kNoBridge);
    if (!_isInitSuccess) return NotifyAdFailed("ZR SDK is not initialized");

    shell::GameConfig& config = *shell::CustomGameEntry::GameConfig();
    const shell::LoginManager& login = *shell::CustomGameEntry::LoginManager();
    // The scene is derived from the ad: adId 7 gives "rewarded_ad_7".
    const ZRRewardedAdData ad{.adId = adId,
                              .placementId = config.RewardedPlacementId,
                              .scene = RewardedScenePrefix + std::to_string(adId),
                              .serverID = std::to_string(config.currentServerNum()),
                              .channel = config.CurrentChannelName(),
                              .token = login.Token,
                              .userId = login.openid};
    try {
        bridge->showRewardedAd(Payload("ZR rewarded ad requested", base::ToJson(ad)));
    } catch (const std::exception& error) {
        NotifyAdFailed(Format("ZR rewarded ad show call failed:{0}", error.what()));
    }
}

void AndroidSDK::NotifyAdFailed(const std::string& message) {
    Logger::Error(message);
    // Copied before CloseAd, so the callback can still run whatever CloseAd does to the stored
    // one. ZRAdResult keeps the same order.
    const base::Action<> fail = SDKAdFailCallback;
    CloseAd();
    fail();
}

void AndroidSDK::ZRAdResult(const ZRAdResultData& result) {
    Logger::Info(Format("ZRAdResult success:{0} rewarded:{1} adId:{2} placement:{3} code:{4} message:{5}",
                        result.success, result.rewarded, result.adId, MaskValue(result.placementId), result.code,
                        result.message));
    // Both flags are required. An ad that was shown but not watched to its reward, success true
    // and rewarded false, takes the fail callback.
    const bool earned = result.success && result.rewarded;
    const base::Action<> callback = earned ? SDKAdSuccessCallback : SDKAdFailCallback;
    CloseAd();
    callback();
    if (!earned && !result.message.empty()) Logger::Error("ZR rewarded ad failed:" + result.message);
}

void AndroidSDK::ShareReviewImage(const std::string& title, const std::string& query) {
    ZRSDKBridge* bridge = EnsureBridge();
    if (!bridge) return;
    // Trimmed so that a blank query counts as no code. " AB12 " is sent as "AB12" with the text
    // "Invite code: AB12", while "  " gives "Join me in Vorlek".
    const std::string code(base::Trim(query));
    const ZRShareDataParam share{.title = title.empty() ? kProductName : title,
                                 .desc =
                                     code.empty() ? std::string("Join me in ") + kProductName : "Invite code: " + code,
                                 .linkUrl = {},
                                 .inviteCode = code};
    bridge->shareContent(Payload(Format("ZR share requested inviteCodeLength:{0}", code.size()), base::ToJson(share)));
}

// A host that finds it could not copy says so by failing the call, and the player is told.
void AndroidSDK::Clipboard(const std::string& text) {
    Logger::Info("Clipboard request text:" + MaskValue(text));
    ZRSDKBridge* bridge = EnsureBridge();
    if (!bridge) return;
    try {
        bridge->JavaCopy(text);
    } catch (const std::exception& error) {
        Logger::Error(Format("Clipboard copy call failed:{0}", error.what()));
        return ui::UIExtension::OpenTips("Copy failed");
    }
    // Reached only when the host's copy did not throw, so the base does not act on a failed copy.
    SDKBase::Clipboard(text);
}

std::string AndroidSDK::GetClipboard() {
    ZRSDKBridge* bridge = EnsureBridge();
    const std::string text = bridge ? bridge->getClipboard() : "";
    Logger::Info("GetClipboard text:" + MaskValue(text));
    return text;
}

void AndroidSDK::ClearClipboard() {
    if (ZRSDKBridge* bridge = EnsureBridge()) bridge->clearClipboard();
}

void AndroidSDK::GetAllProducts() {
    // EnsureBridge is skipped outside the SDK environment, where a missing bridge is no error
    // worth logging.
    ZRSDKBridge* bridge = SDKManager::IsSDKEnv() ? EnsureBridge() : nullptr;
    if (bridge && _isInitSuccess) bridge->getAllProducts();
}

void AndroidSDK::ShowCustomServiceCenter() {
    ZRSDKBridge* bridge = EnsureBridge();
    if (!bridge) return;
    // The service centre opens without a player as well; the host then gets an empty object
    // instead of a role.
    const std::optional<ZRRoleDataParam> role = BuildZRRoleData(ZRRoleTypeEnterGame);
    bridge->showCustomServiceCenter(
        Payload("ShowCustomServiceCenter request", role ? base::ToJson(*role) : base::Json::object()));
}

// Shared by the screens that take no data. `show` is a pointer to the bridge method to call, and
// init success is not required.
void AndroidSDK::ShowHostScreen(std::string_view name, void (ZRSDKBridge::*show)()) {
    Logger::Info(Format("{0} request", name));
    if (ZRSDKBridge* bridge = EnsureBridge()) (bridge->*show)();
}

void AndroidSDK::ShowAgreementDialog() {
    ShowHostScreen("ShowAgreementDialog", &ZRSDKBridge::showAgreementDialog);
}

void AndroidSDK::ShowUserAgreementWeb() {
    ShowHostScreen("ShowUserAgreementWeb", &ZRSDKBridge::showUserAgreementWeb);
}

void AndroidSDK::ShowPrivacyAgreementWeb() {
    ShowHostScreen("ShowPrivacyAgreementWeb", &ZRSDKBridge::showPrivacyAgreementWeb);
}

void AndroidSDK::ShowAccountCenter() {
    ShowHostScreen("ShowAccountCenter", &ZRSDKBridge::showAccountCenter);
}

std::string AndroidSDK::GetNativeConfigJson() {
    ZRSDKBridge* bridge = EnsureBridge();
    // An empty object rather than empty text, so the caller still gets valid JSON.
    return bridge ? bridge->getNativeConfigJson() : "{}";
}

} // namespace platform
