/*
 * Sends one HTTP request as a coroutine and hands the reply's body to one of two readers. Send
 * lets OnGetRequest or OnPostRequest finish the request, awaits the reply, then runs the response
 * hook and after it the caller's receiver. The signing class overrides only the two preparing
 * steps: it treats the given url as an event name, builds the real address from it and wraps the
 * form in a signed envelope.
 */
#include "platform/analytics/HttpRequests.h"

#include "base/Bytes.h"
#include "base/Text.h"
#include "engine/net/Http.h"
#include "shell/registry/GameConfig.h"
#include "shell/time/DateTime.h"
#include "startup/runtime/Logger.h"

namespace platform {

using startup::Logger;

void IHttpRequest::LogUnreadable(const std::exception& error) {
    Logger::Error(error.what());
}

base::Task<> DefaultHttpRequest::Send(int methodType, std::string url, std::string formString, Receiver success,
                                      Receiver error) {
    // Any method other than POST goes out as a GET, and its form string is ignored.
    engine::HttpRequest request{.url = url, .method = methodType == POST ? "POST" : "GET"};
    if (methodType == POST)
        OnPostRequest(request, formString);
    else
        OnGetRequest(request);

    const engine::HttpResponse response = co_await engine::Http::Send(request);
    Logger::Info("Response<" + success.typeName + "> from " + url +
                 (response.Ok() ? "\n " + response.body : "\nerror: " + response.error));
    // The error reader gets the body too, so a refusal that carries JSON can still be read. An
    // accepted reply with an unreadable body goes to the success reader, which is then given
    // nothing.
    if (response.Ok())
        OnResponse(response, methodType);
    else
        OnError(response, methodType);
    (response.Ok() ? success : error).read(response.body);
}

void DefaultHttpRequest::OnGetRequest(engine::HttpRequest& request) {
    request.headers.emplace_back("Content-Type", "application/json;charset=utf-8");
}

void DefaultHttpRequest::OnPostRequest(engine::HttpRequest& request, const std::string& formString) {
    // This call is virtual: in GravityApiRequest it also rewrites the address, so the line logged
    // below shows the final one.
    OnGetRequest(request);
    // Never the body: it may hold a phone number or the code sent to it.
    Logger::Info("Post url:" + request.url);
    request.body = formString;
}

GravityApiRequest::Service GravityApiRequest::Service::FromSettings() {
    using shell::GameConfig;
    return {GameConfig::Secret("analytics_url"), GameConfig::Secret("analytics_game_id"),
            GameConfig::Secret("analytics_key")};
}

std::string GravityApiRequest::GetServiceName(std::string_view url) {
    // A name without a slash passes whole, and "a/player_login" gives "PLAYER_LOGIN".
    return base::ToUpper(base::Split(url, '/').back());
}

std::string GravityApiRequest::MD5(std::string_view input) {
    return base::ToHex(base::Md5(input));
}

std::string GravityApiRequest::GetTimeStamp() {
    const shell::DateTime now = shell::DateTime::Now();
    // The padding keeps the text at 14 digits: 9:07:02 ends it with 090702.
    return fmt::format("{:04}{:02}{:02}{:02}{:02}{:02}", now.Year(), now.Month(), now.Day(), now.Hour(), now.Minute(),
                       now.Second());
}

std::string GravityApiRequest::ToJsonWithoutEscaping(const base::Json& value) {
    // The -1 keeps the text on one line, and bytes that are not valid UTF-8 are replaced instead
    // of throwing.
    return value.dump(-1, ' ', false, base::Json::error_handler_t::replace);
}

std::string GravityApiRequest::SignedText(const base::Json& object) {
    std::vector<std::string> members;
    for (const auto& [key, value] : object.items()) {
        const char* quote = value.is_number() ? "" : "\"";
        // A number 1 under "a", a text x under "b" and a null under "c" give {"a":1,"b":"x"}.
        if (!value.is_null()) members.push_back(fmt::format("\"{0}\":{1}{2}{1}", key, quote, base::JsonText(value)));
    }
    return "{" + base::Join(members, ",") + "}";
}

void GravityApiRequest::OnGetRequest(engine::HttpRequest& request) {
    // PLAYER_LOGIN becomes the base address followed by "v1/player-login".
    request.url =
        m_service.BaseUrl + Version + "/" + base::Replace(base::ToLower(GetServiceName(request.url)), "_", "-");
    DefaultHttpRequest::OnGetRequest(request);
}

void GravityApiRequest::OnPostRequest(engine::HttpRequest& request, const std::string& formString) {
    base::Json event = base::ParseJson(formString);
    // Both members are added before the text is built, so the signature covers them.
    event["request_no"] = base::NewGuid();
    event["timestamp"] = GetTimeStamp();
    const std::string signedText = SignedText(event);
    // The service name is read while the url still holds the event name, because arguments are
    // evaluated before the call rewrites it. The signature is the hash of the text followed by the
    // key, and req_data carries that same text, so the two must not be built separately.
    DefaultHttpRequest::OnPostRequest(request, base::WriteJson({{"service_name", GetServiceName(request.url)},
                                                                {"game_id", m_service.Id},
                                                                {"sign", MD5(signedText + m_service.PrivateKey)},
                                                                {"req_data", signedText}}));
}

} // namespace platform
