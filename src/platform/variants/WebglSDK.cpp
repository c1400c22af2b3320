/*
 * Logs in through the hosting page by message. PreLogin stores the success action, starts
 * listening for the page's messages and then asks the page to log in; OnPageMessage later takes
 * the answer, records the channel in the shared game configuration and passes the token on. Copies
 * go to the page as well.
 */
#include "platform/variants/WebglSDK.h"

#include "base/Format.h"
#include "base/Text.h"
#include "engine/widgets/InputField.h"
#include "platform/sdk/LogMask.h"
#include "shell/registry/CustomGameEntry.h"
#include "shell/registry/GameConfig.h"
#include "startup/host/CrossPlatformComponent.h"
#include "startup/launch/GameEntry.h"
#include "startup/runtime/Logger.h"
#include "startup/runtime/MessengerComponent.h"

namespace platform {

using shell::ClientType;
using startup::GameEntry;
using startup::Logger;

ClientType WebglSDK::GetClientType() const {
    Logger::Debug("GetClientType Webgl");
    return ClientType::Editor;
}

void WebglSDK::PreLogin(LoginSuccess success, LoginFailure /*fail*/) {
    Logger::Info("SDK Login for WEBGL");
    SDKLoginCallback = std::move(success);
    // The exchange returns the old flag, so the handler is registered at the first login only; a
    // second registration could deliver one answer twice. It comes before the login request so
    // that a quick answer finds a listener.
    if (!std::exchange(m_listening, true))
        GameEntry::Messenger()->RegisterEvent(startup::EventNameMain::EVENT_NATIVE_CALL_GAME,
                                              {this, &WebglSDK::OnPageMessage});
    GameEntry::CrossPlatform()->SDKLogin();
}

void WebglSDK::OnPageMessage(const base::Any& text) {
    // A payload that is not a string counts as empty text, which is no valid JSON and so ends in
    // the warning.
    const std::optional<base::Json> json = base::TryParseJson(text.TryAs<std::string>().value_or(""));
    if (!json) return Logger::Warning("The page sent a message that is not JSON.");
    const auto member = [&](const char* key) { return base::MemberOr<std::string>(*json, key, ""); };
    const std::string channel = base::ToLower(member("channel"));
    Logger::Info(base::Format("Page message channel:{0} message:{1} value:{2}", channel, member("message"),
                              MaskValue(member("value"))));

    // A reference, so the assignments below change the shared configuration itself. They happen
    // for any message that names a known channel, not just the login answer; another channel
    // leaves the value as it was.
    ClientType& current = shell::CustomGameEntry::GameConfig()->CurrentChannel;
    if (channel == "wechat") current = ClientType::Wechat;
    if (channel == "douyin") current = ClientType::Douyin;
    if (member("message") != "SDKLogin") return;
    if (channel == "douyin")
        Logger::Error("The Douyin login must be integrated separately.");
    else
        SDKLoginCallback(member("value"), "");
}

void WebglSDK::Clipboard(const std::string& text) {
    GameEntry::CrossPlatform()->Clipboard(text);
    SDKBase::Clipboard(text);
}

void WebglSDK::InputFieldSetting(engine::InputField* inputField) {
    // Reuses a marker that is already there, so setting up the same field twice adds only one.
    base::Deref(inputField).GetNode()->GetOrAddComponent<WebTextInput>();
}

} // namespace platform
