// What becomes of a command's outcome: the pool that puts replies in the server's order, and what the player is told.
#include "server/commands/WebApi.h"

#include "base/Format.h"
#include "base/OrderedMap.h"
#include "platform/sdk/SDKManager.h"
#include "server/records/BaseServerData.h"
#include "server/routing/MainSceneData.h"
#include "shell/managers/LoginManager.h"
#include "shell/registry/CustomGameEntry.h"
#include "shell/registry/GameConfig.h"
#include "shell/util/Util.h"
#include "startup/runtime/Logger.h"
#include "ui/UIExtension.h"

namespace server {

using base::Json;
using startup::Logger;

namespace {

constexpr int kDisconnectedCode = 198;
constexpr auto kConnectionLost = "The connection to the server was lost, so what you see may not be what the server "
                                 "holds. Please log in again.";
// Refusals that their screens explain themselves.
constexpr std::array kSilentCodes{496, 497, 79, 55};

HttpRequestManager& Transport() {
    return *shell::CustomGameEntry::HttpRequestManager();
}

bool Succeeded(const Json& reply) {
    return base::MemberOr(reply, "status", false);
}

std::optional<std::int64_t> IdMember(const Json& reply, std::string_view key) {
    return base::TryFromJson<std::int64_t>(base::Member(reply, key));
}

void OfferReconnect() {
    shell::Util::ToastByCode(kDisconnectedCode, true);
    ui::UIExtension::OpenCommonDialog(" You have been disconnected. Would you like to reconnect?",
                                      [] { shell::CustomGameEntry::LoginManager()->LoginOut(false); });
}

// A compensation that brought the state but not the result.
bool IsBareCompensation(const Json& reply) {
    return base::MemberOr<std::string>(reply, "Api", {}) == HttpRequestManager::kCompensateApi &&
           !base::Member(reply, "incremental").is_null() && !base::FindMember(reply, "data");
}

} // namespace

void WebApi::OnRequestSucc(int httpCode, const Json& response, const Reply& succCallback, const Reply& failCallback,
                           bool isNeedShowDialog_failed, bool isNeedShowDialog_succeed) {
    if (httpCode != HttpRequestManager::kReceived) {
        IncrementalQueue(response, succCallback, isNeedShowDialog_succeed);
        // A queued command lost on the way is asked for again, and the replies after it wait for it. The sign goes up
        // before the failure is told, so that what the caller shows for it stays on top.
        if (const auto id = IdMember(response, "requestId");
            id && Transport().PostRequestMap.contains(*id) && Transport().PlayerWaits())
            Transport().HoldOn(true);
        return failCallback(response);
    }
    if (response.is_null()) return failCallback(response);

    try {
        IncrementalQueue(response, succCallback, isNeedShowDialog_succeed);
    } catch (const std::exception&) {
        if (shell::CustomGameEntry::SDKManager()->SDK()->GetClientType() == shell::ClientType::Editor) throw;
        failCallback(response);
        base::ReportException("增量更新错误：", std::current_exception());
    }
    if (IsBareCompensation(response)) return failCallback(response);

    const Json& code = base::Member(response, "code");
    const bool loggedOut = code == "error_88" || code == "error_373";
    if (loggedOut) OfferReconnect();
    if (Succeeded(response)) return;
    if (!loggedOut && isNeedShowDialog_failed && !Contains(kSilentCodes, ResultCode(response)))
        shell::Util::ToastByCode(ResultCode(response), true);
    failCallback(response);
}

void WebApi::IncrementalQueue(const Json& response, const Reply& succCallback, bool isNeedShowDialog_succeed) {
    HttpRequestManager& transport = Transport();
    const auto requestId = IdMember(response, "requestId");
    const auto api = base::MemberOr<std::string>(response, "api", {});
    const PostRequestQueueData* request = nullptr;
    if (!requestId)
        Logger::Error("incrementalQueue response  is null");
    else if (base::MemberOr(response, "isConfigServerPost", false))
        Logger::Debug("Control message filtering incremental processing");
    else if (transport.PostRequestIdQueue.empty())
        Logger::Error("请求队列为空！ postRequestIdQueue is null");
    else if (request = base::Find(transport.PostRequestMap, *requestId); !request)
        Logger::Error(base::Format("postRequestMap not has requestId:{0}, api: {1}", *requestId, api));
    if (!request)
        return checkNotEnqueueApiOrConfigServerApiSuccCallback(response, succCallback, isNeedShowDialog_succeed);

    if (!IdMember(response, "done")) Logger::Error(api + "  没有doneid");
    AddToResponsePool(response, *request, succCallback);
    if (transport.PostRequestIdQueue.size() <= transport.PostResponseMap.size()) return ExecuteAllIncremental(false);
    if (retryResponseCurrentCount >= retryResponseMaxCount) return ExecuteAllIncremental(true);
    // The player is shown the wait for the one that has not come while it is slow or lost: one that came without its
    // place in the order brings nothing more, and a sign for it would never go.
    ++retryResponseCurrentCount;
}

// Filed under the request's own command, so that a compensation stands in for the reply that was lost.
void WebApi::AddToResponsePool(const Json& response, const PostRequestQueueData& request, const Reply& succCallback) {
    if (const auto done = IdMember(response, "done"))
        Transport().PostResponseMap.try_emplace(
            *done, PostRequestQueueData{request.Api, request.RequestId, succCallback, response});
}

void WebApi::ExecuteAllIncremental(bool forceInit) {
    HttpRequestManager& transport = Transport();
    if (forceInit) {
        retryResponseCurrentCount = 0;
        if (transport.PlayerWaits()) return TellConnectionLost();
        Logger::Error("Only the game's own commands were lost, so the player is told at their next command");
        transport.ClearRequestQueue();
        transport.LostUnseen = shell::CustomGameEntry::LoginManager()->IsLogin();
        return;
    }
    transport.HoldOn(false);
    // Each reply is taken out before it runs: callbacks and listeners post commands, and may clear the queue.
    while (!transport.PostResponseMap.empty()) {
        const auto entry = transport.PostResponseMap.extract(transport.PostResponseMap.begin());
        const PostRequestQueueData& reply = entry.mapped();
        std::erase(transport.PostRequestIdQueue, reply.RequestId);
        transport.PostRequestMap.erase(reply.RequestId);

        const auto succeed = [&] {
            if (Succeeded(reply.response)) reply.succCallback(base::Member(reply.response, "data"));
        };
        if (reply.isUpdateIncrementalAfterData()) succeed();
        if (!reply.Incremental().is_null()) Hall().Dispatcher(reply.Incremental(), true, reply.Api);
        if (!reply.isUpdateIncrementalAfterData()) succeed();
    }
    retryResponseCurrentCount = 0;
}

void WebApi::TellConnectionLost() {
    Logger::Error("当前网络不稳定,请道友重新登录~");
    Transport().ClearRequestQueue();
    if (shell::LoginManager* login = shell::CustomGameEntry::LoginManager(); login->IsLogin())
        login->LoginOut(false, kConnectionLost);
}

void WebApi::checkNotEnqueueApiOrConfigServerApiSuccCallback(const Json& response, const Reply& succCallback,
                                                             bool isNeedShowDialog_succeed) {
    if (!succCallback)
        return Logger::Error("checkNotEnqueueApiOrConfigServerApiSuccCallback caller or succCallback is null");
    if (response.is_null()) return Logger::Error("checkNotEnqueueApiOrConfigServerApiSuccCallback response  is null");
    if (!Succeeded(response)) return;
    if (isNeedShowDialog_succeed && base::FindMember(response, "code"))
        shell::Util::ToastByCode(ResultCode(response), false);
    succCallback(base::Member(response, "data"));
}

} // namespace server
