/*
 * Starts requests and settles the tasks that wait for them. Start hands a request to the
 * transport, or queues it in `withoutNetwork` when it is a local file or is refused; Send does the
 * same and adds a Wait. After each network poll, Complete answers that queue first and then
 * settles the finished waits, so a refusal reaches its caller the same way as a real answer.
 */
#include "engine/net/Http.h"

#include "base/Context.h"
#include "base/Files.h"
#include "engine/net/Network.h"
#include "engine/net/Url.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

constexpr std::string_view kFileScheme = "file://";

bool IsLocal(const HttpRequest& request) {
    return request.allowLocalFile && request.url.starts_with(kFileScheme);
}

std::optional<std::string> RefusalOf(const HttpRequest& request) {
    // A line break would let a value, such as a token from a server, write headers of its own.
    for (const auto& [name, value] : request.headers)
        if ((name + value).find_first_of("\r\n") != std::string::npos) return "Malformed header";
    return engine::RefusalOf(request.url, "http");
}

void AnswerWithoutNetwork(HttpTransfer& transfer) {
    // Start queues only local files and refused requests, so one that is not local has a refusal
    // to read here.
    if (!IsLocal(transfer.request)) return transfer.Fail(RefusalOf(transfer.request).value());
    const std::optional<std::string> bytes = base::ReadFile(transfer.request.url.substr(kFileScheme.size()));
    // A file that cannot be read becomes a 404, which Finish then turns into a protocol error, as
    // for a server's answer.
    transfer.response = HttpResponse{bytes ? 200 : 404};
    if (bytes && !transfer.Receive(*bytes)) return transfer.Fail("The answer was refused as it came");
    transfer.Finish();
}

struct State : base::Object {
    struct Wait {
        std::shared_ptr<HttpTransfer> transfer;
        base::Completion<HttpResponse> completion = {};
        // Input is delivered before the network is polled, so what a tap sends could be answered in its own frame.
        int frame = Time::FrameCount();

        // A transfer asked for in frame 7 and done in frame 7 is still held back, and completes in
        // frame 8.
        bool GoesOn() const { return !transfer->done || frame == Time::FrameCount(); }
    };

    State() { Network::Polled().Add({this, &State::Complete}); }

    void Complete() {
        // The list is emptied before the loop, so a request that an `onBody` starts meanwhile
        // waits for the next poll.
        for (const auto& transfer : std::exchange(withoutNetwork, {}))
            AnswerWithoutNetwork(*transfer);

        // The finished waits end up at the back, in the order they were asked for. They leave
        // `waits` before any result is set, because code that runs on a result may call Send,
        // which appends to that vector.
        const auto done = std::ranges::stable_partition(waits, &Wait::GoesOn);
        const std::vector<Wait> finished(done.begin(), done.end());
        waits.erase(done.begin(), done.end());
        for (const Wait& wait : finished)
            wait.completion.SetResult(std::move(wait.transfer->response));
    }

    std::vector<std::shared_ptr<HttpTransfer>> withoutNetwork; // Local files and refusals.
    std::vector<Wait> waits;
};

} // namespace

std::shared_ptr<HttpTransfer> Http::Start(HttpRequest request) {
    auto transfer = std::make_shared<HttpTransfer>(std::move(request));
    if (IsLocal(transfer->request) || RefusalOf(transfer->request))
        base::Static<State>().withoutNetwork.push_back(transfer);
    else
        Network::GetTransport().Start(transfer);
    return transfer;
}

base::Task<HttpResponse> Http::Send(HttpRequest request) {
    return base::Static<State>().waits.emplace_back(Start(std::move(request))).completion.GetTask();
}

base::Task<HttpResponse> Http::Get(std::string url) {
    return Send({std::move(url)});
}

} // namespace engine
