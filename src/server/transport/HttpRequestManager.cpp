/*
 * Sends the game's commands to the server by POST, and plain GETs beside them. Post gives a
 * command its id, queues it if its reply has a place in the order, sends it and hands the outcome
 * to the callback through Settle and Deliver. A lost or unreadable reply goes on to Compensate,
 * which may ask for it again under the same id. PostRequestMap and PostRequestIdQueue hold the
 * queued ids and must change together, while m_underWay holds those being sent. A command counts
 * only as long as the login token it started with.
 */
#include "server/transport/HttpRequestManager.h"

#include "base/Format.h"
#include "base/Text.h"
#include "engine/net/Http.h"
#include "engine/time/Time.h"
#include "server/commands/WebApi.h"
#include "server/records/LoginRecords.h"
#include "shell/constants/BusinessConstants.h"
#include "shell/managers/LoginManager.h"
#include "shell/registry/CustomGameEntry.h"
#include "shell/registry/GameConfig.h"
#include "shell/store/LocalDataSaveUtil.h"
#include "shell/time/TimeUtils.h"
#include "shell/util/Util.h"
#include "startup/runtime/Logger.h"
#include "ui/UIExtension.h"

namespace server {

using base::Json;
using startup::Logger;

namespace {

// Sent under these names, commands take no place in the queue, and LostUnseen does not stop them.
constexpr std::array<std::string_view, 8> NotEnqueueApi{"channels_login",    "login",
                                                        "query_lamp_notice", "get_cross_world_dialog",
                                                        "get_friend_speak",  "get_alliance_chat",
                                                        "get_world_dialog",  "pre_recharge_order"};

std::string Masked(const Json& value) {
    return base::JsonText(base::MaskSecrets(value));
}

// A body that does not parse cannot be masked, so only its length may be shown.
std::string MaskedBody(const std::string& body) {
    if (body.empty()) return {};
    // A bare string or number parses but has no member names to mask by, so it too is shown by its
    // length alone.
    const auto value = base::TryParseJson(body);
    return value && value->is_structured() ? Masked(*value) : base::Format("({0} bytes)", body.size());
}

} // namespace

// The name goes in twice: a retry changes api to kCompensateApi, while roleApi keeps the first
// name, by which BaseUrl finds the same server again. The token and the background mark are taken
// now, since both may have changed when the reply comes.
void HttpRequestManager::HttpPostRequest(std::string api, std::string jsonForm, HttpCallback httpCallback,
                                         bool isConfigServerPost, int retryTimes,
                                         std::optional<std::int64_t> requestId) {
    Post({api, api, std::move(httpCallback), isConfigServerPost, retryTimes, requestId,
          shell::CustomGameEntry::LoginManager()->Token, m_background > 0},
         std::move(jsonForm));
}

std::string HttpRequestManager::GetServerUrlByApi(std::string_view api, bool isConfigServerPost) {
    return BaseUrl(api, isConfigServerPost).append(api);
}

std::string HttpRequestManager::BaseUrl(std::string_view api, bool isConfigServerPost) {
    shell::GameConfig& config = *shell::CustomGameEntry::GameConfig();
    if (!isConfigServerPost) return config.ExportGameServerUrl();
    return base::ToLower(api).starts_with("pre_recharge") ? config.ExportRechargeControlServerUrl()
                                                          : config.ExportTestControlServerUrl();
}

// A count and not a flag, so that these scopes may nest: the mark ends with the outermost one.
HttpRequestManager::InBackground::InBackground() {
    ++shell::CustomGameEntry::HttpRequestManager()->m_background;
}

HttpRequestManager::InBackground::~InBackground() {
    --shell::CustomGameEntry::HttpRequestManager()->m_background;
}

// A retry comes with an id that is already in the map, so it keeps its place: with 101 and 102
// queued, asking for 101 again leaves it ahead of 102.
void HttpRequestManager::RequestQueue(const std::string& api, std::int64_t requestId, bool background) {
    if (PostRequestMap.try_emplace(requestId, PostRequestQueueData{api, requestId, {}, {}, background}).second)
        PostRequestIdQueue.push_back(requestId);
}

bool HttpRequestManager::PlayerWaits() const {
    return std::ranges::any_of(PostRequestMap, [](const auto& entry) { return !entry.second.background; });
}

// m_underWay and m_inFlight are left to the sends still running, which take themselves out when
// their responses come.
void HttpRequestManager::ClearRequestQueue() {
    PostRequestIdQueue.clear();
    PostRequestMap.clear();
    PostResponseMap.clear();
    LostUnseen = false;
    HoldOn(false);
}

void HttpRequestManager::HoldOn(bool waiting) {
    // Repeated calls with the same value do nothing, so one release ends the sign however often it
    // was asked for.
    if (std::exchange(m_holding, waiting) == waiting) return;
    if (waiting)
        ui::UIExtension::HoldWaitSign("server", "Waiting for the server…");
    else
        ui::UIExtension::ReleaseWaitSign("server");
}

// A coroutine may outlive its caller's variables, so status and jsonForm are taken by value;
// references could dangle after the first co_await.
base::Task<> HttpRequestManager::Post(CompensateStatus status, std::string jsonForm) {
    const bool ordered = !status.isConfigServerPost && !Contains(NotEnqueueApi, status.api);
    if (ordered && LostUnseen && m_background == 0 && status.api != kCompensateApi) {
        // The player asks for something while the screens may show what the server does not hold.
        Api().TellConnectionLost();
        co_return;
    }
    // The counter tells apart ids made in the same second: at 1000 the first two commands get 1001
    // and 1002. A retry brings its id along. The code below relies on requestId being set from
    // here on.
    if (!status.requestId) status.requestId = shell::TimeUtils::BeiJingTimeStampSeconds() + ++requestIdIncrease;
    if (ordered) RequestQueue(status.api, *status.requestId, status.background);

    const std::string url = BaseUrl(status.roleApi, status.isConfigServerPost) + status.api;
    Logger::Debug("POST:" + url);
    Logger::Error(base::Format("<color=yellow> HttpRequestManagerSend api: <color=green>{0}</color> requestId: {1} "
                               "\nRequest Parameters  {2}</color>",
                               status.api, *status.requestId, MaskedBody(jsonForm)));
    engine::HttpFields headers{{"Content-Type", "application/json;charset=utf-8"},
                               {"token", shell::CustomGameEntry::LoginManager()->Token},
                               {"area", std::to_string(shell::CustomGameEntry::GameConfig()->currentServerNum())},
                               {"request-id", std::to_string(*status.requestId)}};
    ++m_inFlight;
    // Noted before the wait, as ClearRequestQueue may empty the map meanwhile and the id must
    // still be taken out of m_underWay.
    const bool queued = PostRequestMap.contains(*status.requestId);
    if (queued && m_underWay.insert(*status.requestId).second) Watch(*status.requestId);
    const engine::HttpResponse response =
        co_await engine::Http::Send({url, "POST", std::move(headers), std::move(jsonForm)});
    // The counts are settled before the Outlived check, or a command of an earlier login would
    // stay in them.
    --m_inFlight;
    if (queued) m_underWay.erase(*status.requestId);
    if (response.result != engine::HttpResult::ConnectionError) OnAnswered.Invoke();
    // A command ends with the login that sent it: what it brings would act on another player's screens and state.
    if (Outlived(status)) co_return;

    // Stays false if a callback throws inside Settle, because the assignment is then not reached:
    // an error in handling a good reply does not by itself make the command be asked for again.
    bool unreadable = false;
    base::Guard("HTTP Post fail", [&] { unreadable = !Settle(status, url, response); });
    // A reply that cannot be read is as good as lost: the server may have carried the command out, and the replies
    // after it wait for its place in the order. So it is asked for again, as a lost one is.
    if (response.result != engine::HttpResult::ConnectionError && response.status <= 300 && !unreadable) co_return;
    // The replies after a queued command wait for it, and so does the player, if one of them is theirs.
    if (PostRequestMap.contains(*status.requestId) && PlayerWaits()) HoldOn(true);
    // On the wall clock: a paused game, as on the pause menu's way out of a run, must not hold the answer up.
    co_await engine::Time::DelayUnscaled(COMPENSATE_SECONDS);
    Compensate(std::move(status));
}

// False stands for a body that could not be read. Connection errors and statuses above 300 return
// true, since Post sees those in the response itself.
bool HttpRequestManager::Settle(const CompensateStatus& status, const std::string& url,
                                const engine::HttpResponse& response) {
    if (response.result == engine::HttpResult::ConnectionError) {
        const std::string error = base::Format("<color=green> {0}, url {1}</color>", response.error, url);
        Logger::Error(error);
        status.httpCallback(kFailed, error);
    } else if (response.status > 300) {
        Logger::Debug(base::Format("httpCode > 300 接口返回：<color=green> {0} </color>  {1}", status.api,
                                   MaskedBody(response.body)));
        status.httpCallback(kFailed, Stamped(Json::object(), status));
    } else if (response.Ok()) {
        return Deliver(status, response.body);
    }
    return true;
}

// A reply whose own "status" is false still returns true: the server has answered, so the command
// is not asked for again, and the callback gets the reply to judge.
bool HttpRequestManager::Deliver(const CompensateStatus& status, const std::string& body) {
    if (!shell::Util::IsServerNormalDataStr(body)) {
        status.httpCallback(kFailed, Stamped(Json::object(), status));
        return false;
    }
    Json reply;
    // Only the parsing is inside, so a JsonError thrown by the callback is not taken for an
    // unreadable body.
    try {
        reply = base::ParseJson(body);
    } catch (const base::JsonError& error) {
        ReportUnreadable(status, body, error.what());
        return false;
    }
    const Json& data = base::Member(reply, "data");
    if (status.api == kCompensateApi && data.is_array() && !data.empty())
        Logger::Error("补偿接口返回数据：" + Masked(data));
    Logger::Error(base::Format("<color={0}> HttpRequestManagerReceive api: <color=green>{1}</color> requestId: {2} "
                               "\nServer Response  {3}</color>",
                               base::MemberOr(reply, "status", false) ? "yellow" : "red", status.api, *status.requestId,
                               Masked(reply)));
    status.httpCallback(kReceived, Stamped(std::move(reply), status));
    return true;
}

void HttpRequestManager::ReportUnreadable(const CompensateStatus& status, const std::string& body,
                                          const std::string& error) {
    Logger::Error("HTTP Post fail:" + error);
    if (status.retryTimes >= MAX_RETRY_TIMES) return Logger::Error("当前网络不稳定,请道友重新登录~");
    status.httpCallback(kFailed, nullptr);
    // A report that cannot be read is not reported, or the two would go on for ever.
    if (status.api == "report_exception") return;
    const auto server = shell::LocalDataSaveUtil::TryGetAppData<Servers>(
        shell::BusinessConstants::Common::LocalDataKey_currentServerData);
    if (!server) return;
    Api().report_exception(base::Format("Channel：{0}| Server:{1}  qd {2} {3} Message parsing error {4}",
                                        shell::CustomGameEntry::GameConfig()->CurrentChannelName(), server->area,
                                        status.api, MaskedBody(body), error));
}

base::Task<> HttpRequestManager::Watch(std::int64_t requestId) {
    co_await engine::Time::DelayUnscaled(PATIENCE_SECONDS);
    // An answer within the patience time has taken the id out of m_underWay, so a quick command
    // shows no sign here. A slow background command does show it if one of the player's commands
    // is in the queue.
    if (m_underWay.contains(requestId) && PostRequestMap.contains(requestId) && PlayerWaits()) HoldOn(true);
}

bool HttpRequestManager::Outlived(const CompensateStatus& status) {
    if (shell::CustomGameEntry::LoginManager()->Token == status.token) return false;
    Logger::Info(base::Format("{0} {1} ends with the login that sent it", status.api, *status.requestId));
    return true;
}

void HttpRequestManager::Compensate(CompensateStatus status) {
    // A command of an earlier login is neither asked for nor told of under a later one, nor at the login after it.
    if (Outlived(status)) return;
    const bool loggedIn = shell::CustomGameEntry::LoginManager()->IsLogin();
    // A lost compensation is itself the last try. So a queued command below the limit is asked for
    // once more through kCompensateApi, and if that is lost as well, the queue is given up.
    const bool lastTry = status.retryTimes >= MAX_RETRY_TIMES || status.api == kCompensateApi || !loggedIn;
    // Nothing more will be asked for, so the replies after a queued command would wait for it for ever.
    if (lastTry && loggedIn && PostRequestMap.contains(*status.requestId)) {
        Logger::Error("当前网络不稳定,请重新登录~");
        base::Guard("HTTP Post fail", [&] { status.httpCallback(kTimedOut, nullptr); });
        return Api().GiveUpQueue();
    }
    if (status.retryTimes >= MAX_RETRY_TIMES) return Logger::Error("当前网络不稳定,请重新登录~");
    ++status.retryTimes;
    // A command sent with nobody logged in is one of the login's, whose form tells the player of its failure.
    const bool tell = !status.background && !status.token.empty();
    // The callback may run several times for one command: after a lost connection it hears kFailed
    // from Settle, kTimedOut here and perhaps kReceived from the compensation. It is guarded so
    // that an error in it does not stop the retry.
    base::Guard("HTTP Post fail", [&] { status.httpCallback(kTimedOut, nullptr); });
    if (!lastTry) {
        Logger::Error("网络异常，发送补偿消息 compensate_request");
        // The request-id header says which command is meant, so the body stays empty. The callback
        // travels on in status, so a late reply still reaches it.
        status.api = kCompensateApi;
        Post(std::move(status), "");
    }
    // The retry may have moved status away by now, which is why tell was worked out before it.
    if (tell) ui::UIExtension::OpenTips("Request timed out. Your current network connection seems poor~", true);
}

// After a retry "api" reads kCompensateApi, so "requestId" is what ties the reply to the first
// command.
Json HttpRequestManager::Stamped(Json reply, const CompensateStatus& status) {
    reply["requestId"] = *status.requestId;
    reply["isConfigServerPost"] = status.isConfigServerPost;
    reply["api"] = status.api;
    return reply;
}

void HttpRequestManager::HttpGetTextRequest(std::string url, base::Action<const std::string&> succCallback,
                                            base::Action<> failCallback) {
    Get(std::move(url), std::move(succCallback), std::move(failCallback));
}

void HttpRequestManager::GetJson(std::string url, BodyReader read, base::Action<> failCallback) {
    const auto onBody = [url, read, failCallback](const std::string& body) {
        Logger::Debug("Get Result：" + MaskedBody(body));
        // Failure is the default: if the parsing or read throws a JsonError, finish is still
        // failCallback. It runs outside the try, so an error from the chosen action is not logged
        // as a bad body.
        base::Action<> finish = failCallback;
        try {
            finish = read(base::ParseJson(body));
        } catch (const base::JsonError& error) {
            Logger::Error(url + "   :" + error.what());
        }
        finish();
    };
    Get(std::move(url), onBody, std::move(failCallback));
}

// A GET has no request id, no place in the queue and no retry. The body belongs to this coroutine,
// so succCallback must copy what it wants to keep.
base::Task<> HttpRequestManager::Get(std::string url, base::Action<const std::string&> succCallback,
                                     base::Action<> failCallback) {
    const engine::HttpResponse response = co_await engine::Http::Get(url);
    if (response.Ok()) {
        Logger::Debug("url:" + url);
        succCallback(response.body);
    } else {
        failCallback();
        Logger::Error(url + "   :" + response.error);
    }
}

} // namespace server
