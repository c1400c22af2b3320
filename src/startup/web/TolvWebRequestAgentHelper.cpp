/*
 * Carries out one web request at a time per agent and reports its outcome through the two
 * handlers. Both Request overloads meet in Send, which needs the handlers bound, adds the headers
 * and starts the transfer. Update polls that transfer and, once it is done, lets ErrorOf choose
 * which handler to invoke. Reset drops a running transfer without a report.
 */
#include "startup/web/TolvWebRequestAgentHelper.h"

#include "base/Json.h"
#include "base/Text.h"
#include "engine/net/Http.h"
#include "engine/net/Url.h"
#include "framework/net/WebRequestComponent.h"
#include "startup/runtime/Logger.h"

#include <fmt/format.h>

namespace startup {
namespace {

// Compared with the code inside the response body, not with the HTTP status.
constexpr int kSuccessCode = 200;

// Matches parts of names in any letter case, so "X-Auth-Token" is masked in the log, and so is
// "Author".
bool IsCredential(std::string_view header) {
    const std::string name = base::ToLower(header);
    return std::ranges::any_of(std::array{"token", "auth", "cookie", "session", "secret", "password", "key", "sign"},
                               [&](const char* word) { return base::Contains(name, word); });
}

void LogHeaders(const engine::HttpFields& headers) {
    std::string line = "headers:";
    for (const auto& [name, value] : headers)
        line += fmt::format("{}+{}\n", name, IsCredential(name) ? "***" : value);
    Logger::Debug(line);
}

// No value means success. An Ok response whose envelope has code 500 and msg busy gives "code:500
// msg:busy". The plain text search comes first and spares most bodies the JSON parse.
std::optional<std::string> ErrorOf(const engine::HttpResponse& response) {
    if (!response.Ok()) return response.error;
    if (!base::Contains(response.body, "code") || !base::Contains(response.body, "msg")) return std::nullopt;
    // Any file, even a picture, may hold those two words; what does not read as the envelope is just a body.
    const std::optional<base::Json> json = base::TryParseJson(response.body);
    const std::optional<NetData> data = json && json->is_object() ? base::TryFromJson<NetData>(*json) : std::nullopt;
    if (!data || data->code == kSuccessCode) return std::nullopt;
    return fmt::format("code:{} msg:{}", data->code, data->msg);
}

} // namespace

void TolvWebRequestAgentHelper::Install(framework::WebRequestComponent& webRequests, int agentCount) {
    for (int i = 0; i < agentCount; ++i) {
        engine::Node* node =
            engine::Node::Create(fmt::format("Web Request Agent Helper - {}", i), webRequests.GetNode());
        webRequests.AddAgent(node->AddComponent<TolvWebRequestAgentHelper>());
    }
}

void TolvWebRequestAgentHelper::Request(const std::string& webRequestUri, const framework::WebRequestInfo& userData) {
    // A form that is present but empty still makes this a POST.
    if (!userData.Form) return Send({webRequestUri}, userData.UserData, {});
    Send({webRequestUri, "POST", {}, engine::EncodeQuery(*userData.Form)}, userData.UserData,
         "application/x-www-form-urlencoded");
}

void TolvWebRequestAgentHelper::Request(const std::string& webRequestUri, const std::string& postData,
                                        const framework::WebRequestInfo& userData) {
    Send({webRequestUri, "POST", {}, postData}, userData.UserData, "application/octet-stream");
}

void TolvWebRequestAgentHelper::Send(engine::HttpRequest request, const base::Any& userData,
                                     std::string_view contentType) {
    if (WebRequestAgentHelperComplete.IsEmpty() || WebRequestAgentHelperError.IsEmpty())
        return Logger::Fatal("Web request agent helper handler is invalid.");
    // User data of another type is passed over, and the request then leaves without extra headers.
    if (const auto headers = userData.TryAs<engine::HttpFields>()) {
        request.headers = *headers;
        LogHeaders(*headers);
    }
    // A content type among the caller's headers wins over the default.
    if (!contentType.empty() && !engine::FindHeader(request.headers, "Content-Type"))
        request.headers.emplace_back("Content-Type", contentType);
    m_transfer = engine::Http::Start(std::move(request));
}

void TolvWebRequestAgentHelper::Update() {
    if (!m_transfer || !m_transfer->done) return;
    // Emptied before the handlers run, so a handler may start the next request on this agent
    // without losing it. The local copy keeps the response alive meanwhile.
    const auto transfer = std::exchange(m_transfer, nullptr);
    if (const std::optional<std::string> error = ErrorOf(transfer->response))
        WebRequestAgentHelperError.Invoke(*error);
    else
        WebRequestAgentHelperComplete.Invoke(transfer->response.body);
}

void TolvWebRequestAgentHelper::Reset() {
    // With the pointer gone, Update has nothing to report, so neither handler runs for this
    // transfer.
    if (const auto transfer = std::exchange(m_transfer, nullptr)) transfer->aborted = true;
}

void TolvWebRequestAgentHelper::Dispose() {
    if (!std::exchange(m_Disposed, true)) Reset();
}

} // namespace startup
