/*
 * Runs the login as a chain of callbacks and undoes it on logout. The platform's pre-login comes
 * first; with the publisher's SDK its token and code are then traded for an account, otherwise the
 * account is built from the ids held here, and both routes end in the same login to the chosen
 * server. Logging out drops the token, stores the notice, leaves the platform if asked, and then
 * clears the player's state before the login screen returns.
 */
#include "shell/managers/LoginManager.h"

#include "base/Bytes.h"
#include "platform/sdk/SDKManager.h"
#include "server/chat/CustomWsManager.h"
#include "server/commands/WebApi.h"
#include "server/records/LoginRecords.h"
#include "server/routing/DataContainer.h"
#include "shell/procedures/BusinessProcedureBase.h"
#include "shell/registry/CustomGameEntry.h"
#include "shell/registry/GameConfig.h"
#include "shell/store/LocalDataSaveUtil.h"
#include "startup/runtime/Logger.h"
#include "ui/UIExtension.h"
#include "ui/form/OpenQueue.h"

namespace shell {
namespace {

using startup::Logger;

constexpr auto kDeviceKey = "user_openid";
constexpr std::size_t kOpenIdLength = 10;
constexpr auto kAdult = "4";

void LoginToChosenServer(const server::PreloginData& account, const LoginManager::Callback& success,
                         const LoginManager::Callback& failure) {
    CustomGameEntry::WebApi()->SDKlogin(account, CustomGameEntry::GameConfig()->ServerNumForLogin(), success, failure);
}

} // namespace

// The stored key is reused as long as it has at least ten characters. A missing or shorter one is
// replaced by a new GUID, which is stored at once so that the next launch finds it.
std::string LoginManager::DeviceKey() {
    std::string deviceKey = LocalDataSaveUtil::TryGetData<std::string>(kDeviceKey).value_or("");
    if (deviceKey.size() < kOpenIdLength) {
        deviceKey = base::NewGuid();
        LocalDataSaveUtil::SetData(kDeviceKey, deviceKey);
    }
    return deviceKey;
}

void LoginManager::OnCreate() {
    FrameworkComponent::OnCreate();
    // DeviceKey never returns fewer characters than this takes, so the id has exactly ten.
    openid = DeviceKey().substr(0, kOpenIdLength);
}

void LoginManager::Login(Callback success, Callback failure) {
    Logger::Debug(platform::SDKManager::IsSDKEnv() ? "sdk env = True" : "sdk env = False");
    // IsLogin is false from here on, so a failed attempt does not leave the previous login
    // standing.
    Token.clear();
    // Whatever the login screen had to tell has been shown by now, and the player has asked.
    m_notice.clear();
    m_waitsForThePlayer = false;
    // Reset for each attempt. A refusal by the platform goes straight to the caller's failure
    // below and leaves this false.
    m_unanswered = false;
    const auto onAnswer = [=, this](const std::string& accessToken, const std::string& code) {
        if (platform::SDKManager::IsSDKEnv())
            LoginWithPublisher(accessToken, code, success, ServerFailure(failure));
        else
            LoginPlain(success, ServerFailure(failure));
    };
    CustomGameEntry::SDKManager()->SDK()->PreLogin({this, onAnswer},
                                                   [failure](const std::string& error) { failure(error); });
}

// Wraps the caller's failure for the steps that talk to the server. A reply without a "status"
// member counts as no answer.
LoginManager::Callback LoginManager::ServerFailure(Callback failure) {
    return {this, [this, failure](const base::Json& reply) {
                // Set before the caller hears of the failure, so that LoginUnanswered is already
                // right inside its callback.
                m_unanswered = !base::FindMember(reply, "status");
                failure(reply);
            }};
}

void LoginManager::LoginWithPublisher(const std::string& accessToken, const std::string& code, Callback success,
                                      Callback failure) {
    const auto onAccount = [success, failure](const base::Json& reply) {
        // The reply carries account data, so its secrets are masked before it is logged.
        Logger::Debug("pre_channels_login: " + base::WriteJson(base::MaskSecrets(reply)));
        // A reply that does not parse as an account ends the login through the failure callback;
        // otherwise neither callback would run.
        if (const auto account = base::TryFromJson<server::PreloginData>(reply))
            LoginToChosenServer(*account, success, failure);
        else
            failure("The pre-login reply cannot be read.");
    };
    CustomGameEntry::WebApi()->pre_channels_login(accessToken, code, "", onAccount, failure);
}

// The route without the publisher's SDK: there is no pre-login request, and the channel comes from
// the configuration.
void LoginManager::LoginPlain(Callback success, Callback failure) {
    server::PreloginData account;
    account.age_enum = kAdult;
    account.channel = CustomGameEntry::GameConfig()->CurrentChannelName();
    account.openid = openid;
    account.union_id = union_id;
    account.uuid = uuid;
    LoginToChosenServer(account, success, failure);
}

void LoginManager::LoginOut(bool sdkLogout, std::string notice) {
    Token.clear();
    if (!notice.empty()) startup::Logger::Info("Back to the login: " + notice);
    // Has to be read before the move on the next line, after which the parameter's content is
    // unspecified.
    m_waitsForThePlayer = !notice.empty();
    m_notice = std::move(notice);
    // With the platform involved, the way back continues only when its logout calls back; until
    // then the token is already gone but the player's state remains.
    if (sdkLogout)
        CustomGameEntry::SDKManager()->SDK()->SDKLoginOut({this, &LoginManager::BackToLogin});
    else
        BackToLogin();
}

void LoginManager::BackToLogin() {
    ForgetPlayer();
    BusinessProcedureBase* procedure = BusinessProcedureBase::Current();
    // The login procedure shows the notice once it has cleared the screen.
    if (procedure && procedure->WatchesTriggers()) {
        // The hall and the battle leave by themselves at their next update, so the form is not
        // opened from here.
        procedure->LoginOutTrigger = true;
        return;
    }
    ui::UIExtension::OpenUI(ui::EUIFormId::UILoginForm);
    // Kept for the login procedure as well, in case the hall or the battle that is on its way clears the screen first.
    if (!m_notice.empty()) ui::UIExtension::OpenNotice(m_notice);
}

// Leaves the token alone: LoginOut clears it, and a direct call to BackToLogin does not.
void LoginManager::ForgetPlayer() {
    CustomGameEntry::Get<server::DataContainer>()->ResetAllData();
    base::Deref(CustomGameEntry::HttpRequestManager()).ClearRequestQueue();
    base::Static<ui::OpenQueue>().Clear();
    ui::UIExtension::EndWaitsOfTheLogin();
    ui::UIExtension::ForgetWaitingToasts();
    // Find may give null, and then there is no chat to close.
    if (auto* chat = CustomGameEntry::Find<server::CustomWsManager>()) chat->Close();
}

} // namespace shell
