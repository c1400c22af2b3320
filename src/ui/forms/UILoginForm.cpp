/*
 * Takes the player from a typed account or the SDK through one login to the play check. Opening
 * reads the current server and, where the SDK environment and LoginManager call for it, starts the
 * login as if the start button had been hit. Every route meets in DoLogin, which numbers the
 * attempt; an outcome counts only if EndsTheAttempt accepts its number. Success loads the reply
 * into the hall, then asks AntiAddictionManager, and only a positive answer sends the event and
 * closes.
 */
#include "ui/forms/UILoginForm.h"

#include "base/Text.h"
#include "engine/widgets/InputField.h"
#include "framework/resource/ResourceComponent.h"
#include "platform/sdk/SDKManager.h"
#include "server/records/LoginRecords.h"
#include "server/routing/MainSceneData.h"
#include "shell/managers/AntiAddictionManager.h"
#include "shell/managers/LoginManager.h"
#include "shell/registry/CustomGameEntry.h"
#include "shell/registry/GameConfig.h"
#include "shell/store/LocalDataSaveUtil.h"
#include "startup/launch/GameEntry.h"
#include "startup/runtime/EventName.h"
#include "startup/runtime/Logger.h"
#include "ui/Controls.h"

namespace ui {
namespace {

namespace Game = shell::CustomGameEntry;
using platform::SDKManager;
using startup::Logger;
using UIExtension::OpenTips;

constexpr int kServerFull = 1;
constexpr int kRoleEntersGame = 2;

// The wait for the login, beside the others that the player may wait for.
constexpr std::string_view kLoginWait = "login";
constexpr auto kNotAnswered = "The server did not answer. Please try again.";

// Says so if it is not.
bool IsSdkReady() {
    const bool ready = !SDKManager::IsSDKEnv() || Game::SDKManager()->SDK()->IsLoginFlowReady();
    if (!ready) OpenTips("SDK is not ready");
    return ready;
}

} // namespace

void UILoginForm::OnInit(const base::Any& userData) {
    // A standard exception from any step is logged and goes no further, but the steps after it are
    // skipped: if the input field throws, the digit keys get no handlers.
    try {
        UIFixBaseForm::OnInit(userData);
        m_Input_PlayerId->SetText(Game::GameConfig()->DefaultAccount);
        Game::SDKManager()->SDK()->InputFieldSetting(m_Input_PlayerId);
        // TypeDigit treats "0" as nothing typed, so the next digit replaces it.
        m_BtnClear->onClick.Add({this, [this] { m_Input_PlayerId->SetText("0"); }});
        for (int digit = 0; digit < std::ssize(m_BtnNum); ++digit)
            m_BtnNum[digit]->onClick.Add({this, [this, digit] { TypeDigit(digit); }});
        SetShown(m_ContentGo, !SDKManager::IsSDKEnv());
        SetShown(m_Btn_SDKLogin, false);
    } catch (const std::exception& error) {
        Logger::Error(std::string("ui login form init error: ") + error.what());
    }
}

void UILoginForm::OnOpen(const base::Any& userData) {
    UIFixBaseForm::OnOpen(userData);
    startup::GameEntry::Resource()->EndTrial();
    // Must come before the automatic login, since Btn_startEvent reads m_hasServer.
    InitServerData();
    TryAutoLoginInSdkEnv();
}

void UILoginForm::OnClose(bool isShutdown, const base::Any& userData) {
    UIFixBaseForm::OnClose(isShutdown, userData);
    // An outcome that comes after the form has gone has nobody to tell.
    ++m_attempt;
    _isLoginInProgress = false;
    // EndsTheAttempt turns down a late outcome from now on and so would not release the sign; it
    // has to be done here.
    UIExtension::ReleaseWaitSign(kLoginWait);
}

void UILoginForm::Btn_startEvent() {
    if (!m_hasServer) OpenTips("Server List Loading, Please Wait");
    if (SDKManager::IsSDKEnv()) {
        if (IsSdkReady()) DoLogin();
        return;
    }
    const std::string& account = m_Input_PlayerId->Text();
    if (account.empty()) return OpenTips("Please Enter Account");
    shell::LocalDataSaveUtil::SetData("LocalUuid", account);
    Game::LoginManager()->uuid = account;
    DoLogin();
}

void UILoginForm::Btn_ServerEvent() {
    UIExtension::OpenUI(EUIFormId::UIServerListForm,
                        FormData({}, false, {Showing(), this, &UILoginForm::InitServerData}));
}

void UILoginForm::OnSdkEnterGame() {
    Logger::Info("OnSdkEnterGame");
    SDKManager::IsSDKEnv() ? DoLogin() : OpenTips("Non-SDK Environment Cannot Use This Feature");
}

void UILoginForm::TypeDigit(int digit) {
    const std::string& text = m_Input_PlayerId->Text();
    // A text that parses to 0 is dropped: "0" then 5 gives "5", while "12" then 3 gives "123".
    const std::string typed = (base::ParseInt(text) == 0 ? "" : text) + std::to_string(digit);
    const int limit = m_Input_PlayerId->characterLimit;
    // A limit of 0 means no limit. With a limit of 3, a 4 after "123" is ignored and the text
    // stays.
    if (limit == 0 || base::Utf16Length(typed) <= limit) m_Input_PlayerId->SetText(typed);
}

void UILoginForm::InitServerData() {
    const auto list = Game::GameConfig()->AllServerListData;
    const server::Servers* current = list ? list->GetCurrentServers(Game::GameConfig()->currentServerNum()) : nullptr;
    m_hasServer = current != nullptr;
    if (current) UpdateUiByServersData(*current);
}

void UILoginForm::UpdateUiByServersData(const server::Servers& shown) {
    m_currentServerText->SetText(shown.name);
    m_currentServerStatus->sprite = shown.status == kServerFull ? full : normal;
}

void UILoginForm::TryAutoLoginInSdkEnv() {
    if (!SDKManager::IsSDKEnv() || !Game::LoginManager()->LogsInByItself()) return;
    Logger::Info<UILoginForm>(" SDK 环境进入登录页，自动触发登录");
    Btn_startEvent();
}

void UILoginForm::DoLogin() {
    if (_isLoginInProgress) return OpenTips("Logging In, Please Wait");
    // OnSdkEnterGame gets here without the check in Btn_startEvent. The check precedes the flag,
    // or a return here would make each later try end in the tip above.
    if (!IsSdkReady()) return;
    _isLoginInProgress = true;
    // The login may take as long as the transport waits for a server that does not answer.
    UIExtension::HoldWaitSign(kLoginWait, "Logging in…");
    // Flag and number are set before Login, so that an outcome reported during the call is already
    // accepted. The number is captured by value, as m_attempt moves on.
    const int attempt = ++m_attempt;
    Game::LoginManager()->Login({this, [this, attempt](const base::Json& reply) { OnLoginSucceeded(attempt, reply); }},
                                {this, [this, attempt] { OnLoginFailed(attempt); }});
}

bool UILoginForm::EndsTheAttempt(int attempt) {
    // Say attempt 1 fails and 2 begins: another report of 1 has the wrong number, and a second
    // report of 2 finds the flag cleared.
    if (attempt != m_attempt || !_isLoginInProgress) return false;
    _isLoginInProgress = false;
    UIExtension::ReleaseWaitSign(kLoginWait);
    return true;
}

void UILoginForm::OnLoginSucceeded(int attempt, const base::Json& reply) {
    if (!EndsTheAttempt(attempt)) return;
    server::Hall().Init(reply);
    if (SDKManager::IsSDKEnv()) Game::SDKManager()->SDK()->SubmitRoleData(kRoleEntersGame);
    Game::AntiAddictionManager()->InitAndShowLoginTips({this, &UILoginForm::OnPlayChecked});
}

void UILoginForm::OnLoginFailed(int attempt) {
    if (!EndsTheAttempt(attempt)) return;
    // A notice, which stays until it is read: the player may have looked away during the long wait.
    if (Game::LoginManager()->LoginUnanswered()) return UIExtension::OpenNotice(kNotAnswered);
    OpenTips("Login Failed");
}

void UILoginForm::OnPlayChecked(bool allowed) {
    // The form stays open, and as the attempt has ended, DoLogin will take a new one.
    if (!allowed) return;
    SendEvent(startup::EventName::EVENT_LOGIN_SUCC);
    Close();
}

} // namespace ui
