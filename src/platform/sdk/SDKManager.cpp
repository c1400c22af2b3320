/*
 * Turns messages from the host into calls on the platform variant. OnCreate makes sure that there
 * is a variant and has the channel type set, so it must run before ThirdPart2Game, which uses the
 * variant directly. Each message is parsed, logged with its secrets masked, and handed to the
 * handler that the variant names for it.
 */
#include "platform/sdk/SDKManager.h"

#include "platform/android/AndroidSDK.h"
#include "platform/sdk/LogMask.h"
#include "shell/registry/CustomGameEntry.h"
#include "shell/registry/GameConfig.h"
#include "startup/runtime/Logger.h"

namespace platform {
namespace {

using startup::Logger;

struct SDKJsonData {
    std::string FunctionName;
    base::Json SDKParams;
    VORLEK_FIELDS(FunctionName, SDKParams)
};

// A host may send the parameters as a text of JSON, whose secrets the keys around it do not give away.
std::string MaskedMessage(SDKJsonData message) {
    // Parsed as JSON of its own, so a text {"uid":"123456789"} is logged with 123***789.
    if (message.SDKParams.is_string()) message.SDKParams = MaskJsonForLog(base::JsonText(message.SDKParams));
    return base::WriteJson(MaskTokenForLog(base::ToJson(message), {}, LoggedNumbers::AsText));
}

} // namespace

void SDKManager::OnCreate() {
    FrameworkComponent::OnCreate();
    Logger::Info("SDKManager Initialize");
    if (!_sdk) _sdk = std::make_unique<AndroidSDK>();
    base::Deref(shell::CustomGameEntry::GameConfig()).SetCurrentChannelType();
}

bool SDKManager::IsSDKEnv() {
    return base::Deref(shell::CustomGameEntry::GameConfig()).CurrentChannel == shell::ClientType::Morvane;
}

void SDKManager::ThirdPart2Game(std::string_view json) {
    std::optional<SDKJsonData> message;
    try {
        base::ReadJson(base::ParseJson(json), message);
    } catch (const base::JsonError& error) {
        return Logger::Error(std::string("SDK callback json parse failed:") + error.what());
    }
    // Separate from the parse error: well-formed text can still leave the optional empty.
    if (!message) return Logger::Error("jsonData is null");
    const std::string& name = message->FunctionName;
    if (name.empty()) return Logger::Error("SDK callback FunctionName is empty");
    Logger::Info("SDK callback " + name + " " + MaskedMessage(*message));

    const SDKBase::HostCallback callback = _sdk->FindCallback(name);
    if (!callback) return Logger::Error("func is null !!:" + name);
    // A handler's exception ends here, so it does not travel back into the host that sent the
    // message.
    try {
        callback(message->SDKParams);
    } catch (const std::exception& error) {
        Logger::Error("SDK callback invoke failed:" + name + ", error:" + error.what());
    }
}

} // namespace platform
