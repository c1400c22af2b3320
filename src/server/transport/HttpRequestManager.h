// The client's one HTTP channel. It posts commands to the server of their role, gives each a request id, keeps the
// queue of those whose replies must be applied in the server's order (WebApi does the applying), and asks once for the
// result of a command that was lost on the way. A component that lives for the whole process.
#pragma once

#include "base/Delegate.h"
#include "base/Json.h"
#include "base/Task.h"
#include "framework/FrameworkComponent.h"

#include <map>
#include <set>

namespace engine {
struct HttpResponse;
}

namespace server {

// A reply's data for a success; for a failure the whole reply, the transport's error, or null.
using Reply = base::Action<const base::Json&>;

// A queued request, or a reply waiting in the pool.
struct PostRequestQueueData {
    std::string Api;
    std::int64_t RequestId = 0;
    Reply succCallback = {};
    base::Json response = {};
    bool background = false; // the game's own, as a poll: nobody waits for it

    const base::Json& Incremental() const { return base::Member(response, "incremental"); }
    // The whole state has to be in place before a change to it can apply.
    bool isUpdateIncrementalAfterData() const { return Api == "get_character_info"; }
};

class HttpRequestManager : public framework::FrameworkComponent {
public:
    // Commands sent while one lives are the game's own, such as polls and refreshes, which the player did not ask
    // for: they show no wait, and their loss alone takes nobody to the login.
    class InBackground {
    public:
        InBackground();
        ~InBackground();
        InBackground(const InBackground&) = delete;
        InBackground& operator=(const InBackground&) = delete;
    };

    static constexpr float COMPENSATE_SECONDS = 5; // unscaled
    // How long a queued command may be under way before the player is shown that it waits for it.
    static constexpr float PATIENCE_SECONDS = 2;
    static constexpr int MAX_RETRY_TIMES = 3;
    static constexpr std::string_view kCompensateApi = "compensate_request";

    // What an HttpCallback gets. A lost command reports kFailed, then kTimedOut, then its compensation's outcome.
    static constexpr int kReceived = 0;
    static constexpr int kFailed = 1;
    static constexpr int kTimedOut = -1;
    using HttpCallback = base::Action<int, const base::Json&>;

    // The unapplied requests in send order and by id; their replies by "done", the server's sequence number.
    std::vector<std::int64_t> PostRequestIdQueue;
    std::map<std::int64_t, PostRequestQueueData> PostRequestMap;
    std::map<std::int64_t, PostRequestQueueData> PostResponseMap;

    void HttpPostRequest(std::string api, std::string jsonForm, HttpCallback httpCallback,
                         bool isConfigServerPost = false, int retryTimes = 0,
                         std::optional<std::int64_t> requestId = {});
    static std::string GetServerUrlByApi(std::string_view api, bool isConfigServerPost);
    void RequestQueue(const std::string& api, std::int64_t requestId, bool background = false);
    // Whether a queued command is the player's, who then waits for it.
    bool PlayerWaits() const;
    // The replies of the game's own commands were given up while the player asked for nothing, so what the screens
    // show may differ from what the server holds: the player's next command tells them, and takes them to the login.
    bool LostUnseen = false;
    // Empties the queue and the pool, and takes down the sign that they hold the player up.
    void ClearRequestQueue();
    // Shows, or takes down, that the player waits for the server: a queued command is slow to be answered, or its reply
    // was lost and its outcome is asked for again. The replies held for it are applied, or dropped, with the sign.
    void HoldOn(bool waiting);
    bool HoldsOn() const { return m_holding; }
    // Commands sent whose outcome has not come back; a compensation counts only once it is sent.
    int CommandsInFlight() const { return m_inFlight; }
    // The server answered a command, whatever it said.
    base::Event<> OnAnswered;

    // The success callback gets null for a body of "null". A body that does not read as a T is a failure.
    template <class T>
    void HttpGetRequest(std::string url, base::Action<std::shared_ptr<T>> succCallback,
                        base::Action<> failCallback = {}) {
        const auto read = [succCallback](const base::Json& json) -> base::Action<> {
            return [succCallback, record = base::FromJson<std::shared_ptr<T>>(json)] { succCallback(record); };
        };
        GetJson(std::move(url), read, std::move(failCallback));
    }
    void HttpGetTextRequest(std::string url, base::Action<const std::string&> succCallback,
                            base::Action<> failCallback = {});

private:
    struct CompensateStatus {
        std::string api;
        std::string roleApi; // the command that picks the server: for a compensation, the one that was lost
        HttpCallback httpCallback;
        bool isConfigServerPost = false;
        int retryTimes = 0;
        std::optional<std::int64_t> requestId;
        std::string token; // the login under which the command was sent
        bool background = false;
    };
    // Reads a body and returns the call that delivers it, so that an error in the callback is no error of the body.
    using BodyReader = std::function<base::Action<>(const base::Json&)>;

    static std::string BaseUrl(std::string_view api, bool isConfigServerPost);
    base::Task<> Post(CompensateStatus status, std::string jsonForm);
    // Both answer false for a reply that arrived but cannot be read.
    static bool Settle(const CompensateStatus& status, const std::string& url, const engine::HttpResponse& response);
    static bool Deliver(const CompensateStatus& status, const std::string& body);
    static void ReportUnreadable(const CompensateStatus& status, const std::string& body, const std::string& error);
    // Whether the login that sent the command has ended since. Says so in the log.
    static bool Outlived(const CompensateStatus& status);
    void Compensate(CompensateStatus status);
    base::Task<> Watch(std::int64_t requestId);
    static base::Json Stamped(base::Json reply, const CompensateStatus& status);
    void GetJson(std::string url, BodyReader read, base::Action<> failCallback);
    base::Task<> Get(std::string url, base::Action<const std::string&> succCallback, base::Action<> failCallback);

    int requestIdIncrease = 0;
    int m_background = 0; // InBackground scopes open
    int m_inFlight = 0;
    bool m_holding = false;
    std::set<std::int64_t> m_underWay; // queued requests sent and not yet answered
};

} // namespace server
