// Keeps the publisher's account in step with the game's login, and tells the publisher about the player's role.
#include "base/Format.h"
#include "platform/android/AndroidSDK.h"
#include "platform/sdk/HostLink.h"
#include "platform/sdk/LogMask.h"
#include "platform/sdk/SDKManager.h"
#include "server/records/LoginRecords.h"
#include "server/records/Main.h"
#include "shell/data/DataUtil.h"
#include "shell/managers/LoginManager.h"
#include "shell/registry/CustomGameEntry.h"
#include "shell/registry/GameConfig.h"
#include "shell/time/TimeUtils.h"
#include "startup/runtime/Logger.h"
#include "ui/UIExtension.h"

namespace platform {
namespace {

using base::Format;
using startup::Logger;

constexpr auto kSwitchFailed = "Switch account failed, please log in again";

// A stamp of 0 or less counts as unset and becomes the current time; 1 or more is kept as it is.
std::int64_t StampOrNow(int stamp) {
    return stamp >= 1 ? stamp : shell::TimeUtils::BeiJingTimeStampSeconds();
}

} // namespace

// Only starts the login; the outcome comes in ZRLoginResult. The failure callback is stored before
// the bridge is called, so the answer can find it. Outside the SDK environment the base call is
// all that happens.
void AndroidSDK::PreLogin(LoginSuccess success, LoginFailure fail) {
    SDKBase::PreLogin(success, fail);
    m_session._sdkLoginFailCallback = fail;
    Logger::Info(Format("PreLogin request isSDKEnv:{0} ready:{1}", SDKManager::IsSDKEnv(), IsLoginFlowReady()));
    if (!SDKManager::IsSDKEnv()) return;

    if (!IsLoginFlowReady()) {
        constexpr auto kNotReady = "ZR SDK is not ready for login";
        Logger::Error(kNotReady);
        return fail(kNotReady);
    }
    if (ZRSDKBridge* bridge = EnsureBridge())
        bridge->login();
    else
        fail(kNoBridge);
}

// Handles both a login the game asked for and one the publisher started. The callbacks are moved
// out first, so a repeated result cannot use them again and a new login started from inside one
// keeps its own.
void AndroidSDK::ZRLoginResult(const ZRLoginResultData& result) {
    const LoginSuccess success = std::exchange(SDKLoginCallback, nullptr);
    const LoginFailure fail = std::exchange(m_session._sdkLoginFailCallback, nullptr);
    // The exchange stands left of && so the mark is cleared even when the game did ask. After an
    // external logout, a login with a stored success callback is an ordinary one; without a
    // callback it is a switch to another account.
    const bool isSwitch = std::exchange(m_session._hasExternalLogoutBeforeLogin, false) && !success;

    if (result.success && isSwitch) {
        Logger::Info("ZRLoginResult after an external logout is an account switch");
        ResetZRLoginState();
        return RestartGameAfterSwitchAccount("Android ZR fallback");
    }
    if (result.success) {
        // Stored before the callback runs, because role records built from then on carry this uid.
        // Clearing the enter-game flag makes the role be reported again for the new login.
        m_session._zrUid = result.uid;
        m_session._hasSubmittedEnterGameRole = false;
        return success(result.token, result.uid);
    }

    const std::string message = result.message.empty() ? "ZR login failed" : result.message;
    Logger::Error(Format("ZRLoginResult failed code:{0} message:{1}", result.code, message));
    m_session._zrUid.clear();
    // A failed switch has no caller waiting for it, so the player is sent back to the login page
    // instead.
    if (isSwitch)
        FallBackToLogin();
    else
        fail(message);
}

void AndroidSDK::SDKLoginOut(base::Action<> callback) {
    // The game now logs out by its own choice, so an earlier external logout must not turn the
    // next login into a switch.
    m_session._hasExternalLogoutBeforeLogin = false;
    Logger::Info(Format("SDKLoginOut request hasSubmittedEnterGameRole:{0}", m_session._hasSubmittedEnterGameRole));
    ZRSDKBridge* bridge = EnsureBridge();
    if (!bridge) return callback();

    SDKLoginOutCallback = std::move(callback);
    // Tells ZRLogoutResult that this logout was asked for. Without it the answer would pass for an
    // external one and the callback would not run.
    m_session.isGameInitiatedLogout = true;
    // Sent before logout, while the session still holds the uid, and only if the role was reported
    // as having entered.
    if (m_session._hasSubmittedEnterGameRole) SubmitRoleData(ZRRoleTypeExitGame);
    bridge->logout();
}

void AndroidSDK::ZRLogoutResult(const ZRLogoutResultData& result) {
    Logger::Info(
        Format("ZRLogoutResult success:{0} code:{1} message:{2}", result.success, result.code, result.message));
    // Read before the reset, which replaces the whole session and this flag with it.
    const bool wasAskedFor = m_session.isGameInitiatedLogout;
    ResetZRLoginState();
    // The callback runs even if the host reports a failed logout, so the game's own logout is not
    // left hanging. It is taken out before it is called, so it runs once.
    if (wasAskedFor) return std::exchange(SDKLoginOutCallback, nullptr)();
    if (!result.success) return;
    // Set after the reset, which would otherwise wipe it. A failed external logout returns above
    // and leaves no mark.
    m_session._hasExternalLogoutBeforeLogin = true;
    Logger::Info("ZR logged out by itself; its next login counts as an account switch");
}

void AndroidSDK::ZRSwitchAccountResult(const ZRLoginResultData& result) {
    Logger::Info(Format("ZRSwitchAccountResult success:{0} code:{1} message:{2} uid:{3}", result.success, result.code,
                        result.message, MaskValue(result.uid)));
    // The old session is dropped whether or not the switch worked: success restarts the game,
    // failure leads to the login page.
    ResetZRLoginState();
    if (result.success) return RestartGameAfterSwitchAccount("Android ZR");
    Logger::Error("ZRSwitchAccountResult failed, fallback to login page. message:" +
                  (result.message.empty() ? kSwitchFailed : result.message));
    FallBackToLogin();
}

// A fresh Session clears the uid, the failure callback and the flags together. The success
// callback belongs to the base and needs its own line. SDKLoginOutCallback is left alone, because
// ZRLogoutResult calls it after this reset.
void AndroidSDK::ResetZRLoginState() {
    m_session = {};
    SDKLoginCallback = nullptr;
}

void AndroidSDK::FallBackToLogin() {
    ui::UIExtension::OpenTips(kSwitchFailed);
    shell::CustomGameEntry::LoginManager()->LoginOut(false);
}

// The session flags record what was handed to the bridge, not what the host confirmed. They are
// set after the call, so a missing player or a throwing bridge leaves them unset and a later
// request tries again.
void AndroidSDK::SubmitRoleData(int type) {
    Logger::Info(Format("SubmitRoleData request type:{0} initSuccess:{1}", type, _isInitSuccess));
    ZRSDKBridge* bridge = SDKManager::IsSDKEnv() ? EnsureBridge() : nullptr;
    if (!bridge) return;
    if (!_isInitSuccess) return Logger::Info(Format("ZR role submit skipped before init, type:{0}", type));
    // The create-role record has to precede the first enter-game record of a session. The call
    // recurses only once, since the inner type is not enter-game.
    if (type == ZRRoleTypeEnterGame && !m_session._hasSubmittedCreateRole) SubmitRoleData(ZRRoleTypeCreateRole);

    const std::optional<ZRRoleDataParam> role = BuildZRRoleData(type);
    if (!role) return;
    bridge->submitRoleData(
        Payload(Format("ZR role submit requested type:{0} role:{1} server:{2}", type, role->roleID, role->serverID),
                base::ToJson(*role)));
    m_session._hasSubmittedCreateRole |= type == ZRRoleTypeCreateRole;
    m_session._hasSubmittedEnterGameRole |= type == ZRRoleTypeEnterGame;
}

// A level-up before the enter-game report can be skipped, as that report will carry the level the
// player has by then.
void AndroidSDK::OnRoleLevelUp() {
    if (m_session._hasSubmittedEnterGameRole)
        SubmitRoleData(ZRRoleTypeLevelUp);
    else
        Logger::Info("ZR level-up role submit skipped before enter-game role report");
}

// Reads the player, server and login data afresh at each call, so a record shows the state at the
// time of sending.
std::optional<ZRRoleDataParam> AndroidSDK::BuildZRRoleData(int type) const {
    const server::Main* main = shell::DataUtil::GetMain();
    if (!main) {
        Logger::Error("ZR role data missing mainData");
        return std::nullopt;
    }

    shell::GameConfig& config = *shell::CustomGameEntry::GameConfig();
    const int area = config.currentServerNum();
    // The server list may not be loaded, or may lack this server. The name then falls back to the
    // number: area 12 becomes "S12".
    const server::Servers* entry =
        config.AllServerListData ? config.AllServerListData->GetCurrentServers(area) : nullptr;
    const std::string roleId = std::to_string(main->id);
    // Empty or low values are replaced before sending: a nameless role uses its id as name, level
    // 0 is sent as "1" and vip -1 as "0".
    return ZRRoleDataParam{.type = type,
                           .serverID = std::to_string(area),
                           .serverName = entry && !entry->name.empty() ? entry->name : "S" + std::to_string(area),
                           .accountID = shell::CustomGameEntry::LoginManager()->openid,
                           .roleID = roleId,
                           .roleName = main->name.empty() ? roleId : main->name,
                           .roleLevel = std::to_string(std::max(1, main->level)),
                           .vip = std::to_string(std::max(0, main->vip)),
                           .createTime = StampOrNow(main->create_stamp),
                           .lastLevelUpTime = StampOrNow(main->last_update),
                           .extraData = "{}",
                           .uid = m_session._zrUid};
}

} // namespace platform
