// Everything the host may call, and how a message becomes its record.
#include "base/Format.h"
#include "platform/android/AndroidSDK.h"
#include "platform/sdk/LogMask.h"
#include "startup/runtime/Logger.h"
#include "ui/UIExtension.h"

namespace platform {
namespace {

using base::Format;
using startup::Logger;

// The parameters may be a JSON value or a text of JSON.
std::string ParamsToJson(const base::Json& params) {
    // A null becomes an empty object, so a call without parameters still parses.
    return params.is_null() ? "{}" : base::JsonText(params);
}

// Damaged parameters give the defaults, which count as a failure of their kind.
template <class Record>
Record ToDto(const std::string& json) {
    try {
        // Empty text gives the defaults at once, without the error line that parsing it would
        // cause.
        return json.empty() ? Record() : base::FromJson<Record>(base::ParseJson(json));
    } catch (const base::JsonError& error) {
        Logger::Error(std::string("SDKParams parse failed:") + error.what());
        return {};
    }
}

using Handler = void (*)(AndroidSDK& sdk, std::string_view name, const std::string& json);

// The method is a template argument, not a captured value, so each instance is a plain function
// that fits the Handler pointer and the constant table below.
template <class Record, void (AndroidSDK::*Method)(const Record&)>
void Call(AndroidSDK& sdk, std::string_view /*name*/, const std::string& json) {
    (sdk.*Method)(ToDto<Record>(json));
}

// For results the game does not react to. The text is read into its record and written back, so
// the line shows the record's members, with tokens masked.
template <class Record>
void OnlyLog(AndroidSDK& /*sdk*/, std::string_view name, const std::string& json) {
    Logger::Info(Format("{0} {1}", name, base::WriteJson(MaskTokenForLog(base::ToJson(ToDto<Record>(json))))));
}

void ZRProductsResult(AndroidSDK& /*sdk*/, std::string_view /*name*/, const std::string& json) {
    const auto result = ToDto<ZRProductsResultData>(json);
    // This line gives only the number of products and the length of the raw text; a failure adds a
    // second line, at error level, with the host's message.
    Logger::Info(Format("ZRProductsResult success:{0} code:{1} count:{2} jsonLength:{3}", result.success, result.code,
                        result.products.size(), result.rawJson.size()));
    if (!result.success)
        Logger::Error(Format("ZRProductsResult failed code:{0} message:{1}", result.code, result.message));
}

void ZRPushTokenResult(AndroidSDK& /*sdk*/, std::string_view name, const std::string& json) {
    const auto result = ToDto<ZRPushTokenResultData>(json);
    // The token's length is logged in place of the token, and a length of 0 shows that none came.
    Logger::Info(Format("{0} success:{1} permission:{2} tokenLength:{3}", name, result.success,
                        result.permissionGranted, result.token.size()));
}

void ZRShareResult(AndroidSDK& /*sdk*/, std::string_view /*name*/, const std::string& json) {
    const auto result = ToDto<ZRShareResultData>(json);
    // Success is checked before copied, so damaged parameters, which give a default record, end in
    // the failure tip.
    if (!result.success) return ui::UIExtension::OpenTips("Share failed");
    ui::UIExtension::OpenTips(result.copied ? "Copied: paste it to share" : "Share succeeded");
}

} // namespace

// Finds the handler for a host function by its exact, case-sensitive name and wraps it with the
// steps they share: turning the parameters into text and logging them. An unknown name gives an
// empty callback.
SDKBase::HostCallback AndroidSDK::FindCallback(std::string_view functionName) {
    // The names are views of string literals, so the one captured below stays valid after this
    // call returns; functionName might not. A switch of account arrives in the same record as a
    // login but has its own method.
    static constexpr std::pair<std::string_view, Handler> kCallbacks[] = {
        {"ZRInitResult", Call<ZRInitResultData, &AndroidSDK::ZRInitResult>},
        {"ZRPolicyResult", Call<ZRPolicyResultData, &AndroidSDK::ZRPolicyResult>},
        {"ZRLoginResult", Call<ZRLoginResultData, &AndroidSDK::ZRLoginResult>},
        {"ZRLogoutResult", Call<ZRLogoutResultData, &AndroidSDK::ZRLogoutResult>},
        {"ZRSwitchAccountResult", Call<ZRLoginResultData, &AndroidSDK::ZRSwitchAccountResult>},
        {"ZRPayResult", Call<ZRPayResultData, &AndroidSDK::ZRPayResult>},
        {"ZRAdResult", Call<ZRAdResultData, &AndroidSDK::ZRAdResult>},
        {"ZRProductsResult", ZRProductsResult},
        {"ZRPushTokenResult", ZRPushTokenResult},
        {"ZRShareResult", ZRShareResult},
        {"ZRRoleSubmitResult", OnlyLog<ZRRoleSubmitResultData>},
        {"ZRActionResult", OnlyLog<ZRActionResultData>},
        {"ZRReviewResult", OnlyLog<ZRCommonResultData>},
        {"ZRUpgradeResult", OnlyLog<ZRCommonResultData>},
        {"ZRClipboardResult", OnlyLog<ZRCommonResultData>},
    };
    for (const auto& [name, handler] : kCallbacks) {
        if (name != functionName) continue;
        return {this, [this, name, handler](const base::Json& params) {
                    const std::string json = ParamsToJson(params);
                    // Logged before the handler reads the text, so a message that cannot be parsed
                    // still leaves its masked form in the log.
                    Logger::Info(Format("{0} raw:{1}", name, MaskJsonForLog(json)));
                    handler(*this, name, json);
                }};
    }
    return {};
}

} // namespace platform
