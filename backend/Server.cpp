/*
 * Answers requests by way of Handle, which sets the clock, sends a POST to Post and a GET or HEAD
 * to Get, and adds the length. Post handles a few control commands itself, each wrapped by
 * Outcome, and leaves every other name to Sessions::Run. Get gives the time, two seeded lists, or
 * a file from the content's "server" folder. Sessions and the chat room work on the one World,
 * whose `now` Tick moves for each request and whenever the chat room asks for the time.
 */
#include "backend/Server.h"

#include "backend/ChatRoom.h"
#include "backend/Sessions.h"
#include "backend/commands/Families.h"
#include "backend/social/Social.h"
#include "base/Files.h"
#include "base/Guard.h"
#include "base/Log.h"
#include "base/Text.h"

#include <chrono>

namespace backend {
namespace {

using base::Json;

Response JsonResponse(std::string text) {
    return {200, std::move(text), {{"Content-Type", "application/json"}}};
}

// The publisher's host has already said who the guest is; there is nobody here to ask for proof.
Json PreLogin(const Json& body) {
    const auto guest = base::MemberOr<std::string>(base::Member(body, "login_param"), "code", "");
    // The one guest name becomes every id in the reply, and Login refuses an empty uuid.
    Require(!guest.empty(), Code::BadRequest);
    return {{"uuid", guest},     {"uid", guest},    {"openid", guest},
            {"union_id", guest}, {"age_enum", "4"}, {"channel", base::MemberOr<std::string>(body, "channel", "")}};
}

/// Serves "bytes=FIRST-" and "bytes=FIRST-LAST"; any other range gets the whole file.
Response FileResponse(std::string bytes, std::string_view range) {
    // Skips the six characters of "bytes="; the min keeps substr from throwing on a shorter text.
    const std::vector<std::string> ends = base::Split(range.substr(std::min<std::size_t>(range.size(), 6)), '-');
    const std::optional<std::int64_t> first = base::ParseInt64(ends.front());
    // "bytes=-500" has an empty first part and "bytes=0-1,3-4" splits into three, so both get the
    // whole file.
    if (!range.starts_with("bytes=") || ends.size() != 2 || !first) return {200, std::move(bytes)};

    // For "bytes=100-" on a file of 300 bytes the missing end becomes 300, then 299, and 200 bytes
    // are sent.
    const std::int64_t size = std::ssize(bytes),
                       last = std::min(base::ParseInt64(ends.back()).value_or(size), size - 1);
    // Also covers an empty file, where `last` is -1, and an end that lies before the start.
    if (*first > last) return {416, {}, {{"Content-Range", fmt::format("bytes */{}", size)}}};
    return {206,
            bytes.substr(*first, last - *first + 1),
            {{"Content-Range", fmt::format("bytes {}-{}/{}", *first, last, size)}}};
}

} // namespace

// The members are built in the order of their declaration: the options first, because the World
// reads them, then the World, because Sessions and the chat room keep a reference to it.
Server::Server(ServerOptions options)
    : m_options(std::move(options)),
      m_world(new World{config::Tables::LoadFromFolder(m_options.content / "package" / "TableConfig"),
                        Database(m_options.home / "server" / "vorlek.db"), Secrets::LoadOrCreate(m_options.home),
                        m_options.content / "seed", base::Random(m_options.seed)}),
      m_sessions(std::make_unique<Sessions>(*m_world)),
      m_chat(std::make_unique<ChatRoom>(*m_world, [this] { return Tick(); })) {
    // Sets the World's time before the samples are made.
    Tick();
    SeedSamples(*m_world);
}

// Defined here because deleting the World, Sessions and ChatRoom needs their full types, which the
// header only declares.
Server::~Server() = default;

std::int64_t Server::Tick() {
    using namespace std::chrono;
    const std::int64_t now = m_options.clock
                                 ? m_options.clock()
                                 : duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    // The game counts in seconds, while the chat pace and "server_time" use the milliseconds given
    // back.
    m_world->now = static_cast<int>(now / 1000);
    return now;
}

Response Server::Handle(const Request& request) {
    // Stands as the answer if the guarded work throws before it has set another.
    Response response{500};
    base::Guard("the local server", [&] {
        const std::int64_t milliseconds = Tick();
        // The query is cut before decoding, so an encoded question mark stays part of the path.
        // Decoding comes before the path check in Get, so that the check sees the real characters.
        const std::string path = base::PercentDecode(base::Split(request.target, '?').front());
        if (request.body.size() > kLargestBody)
            response = {413};
        else if (request.method == "POST")
            response = JsonResponse(Post(base::Split(path, '/').back(), request));
        else if (request.method == "GET" || request.method == "HEAD")
            response = Get(path, request, milliseconds);
        else
            response = {405};
    });
    // Taken before the body is cleared, so that HEAD reports the length that GET would send.
    response.headers.emplace_back("Content-Length", std::to_string(response.body.size()));
    if (request.method == "HEAD") response.body.clear();
    return response;
}

std::string Server::Post(const std::string& name, const Request& request) {
    // ParseBody runs inside Outcome, so a malformed body becomes a refusal in the reply and not a
    // status of 500. These replies are not stored: a repeated request does its work again.
    const auto control = [&](const std::function<Json(const Json& body)>& work) {
        return base::WriteJson(Outcome(m_world->database, [&] { return work(ParseBody(request.body)); }));
    };
    if (name == "pre_channels_login") return control(PreLogin);
    if (name == "channels_login") return control([&](const Json& body) { return m_sessions->Login(body); });
    if (name == "cache_cross_world_dialog") return control([&](const Json&) { return m_chat->History(); });
    if (name == "pre_recharge_order")
        return control([&](const Json&) { return CreateOrder(*m_world, m_sessions->PlayerOf(request.token)); });
    if (name == "test_payment") return control([&](const Json& body) { return ConfirmTestPayment(*m_world, body); });
    if (name == "report_exception")
        return control([](const Json& body) {
            base::Log(base::LogLevel::Warning, "A client reports: {}",
                      base::WriteJson(base::Member(body, "exception")));
            return Json();
        });
    // Unknown names end up here too, and are refused in the session's own order of replies.
    return m_sessions->Run(request.token, request.requestId, name, request.body);
}

Response Server::Get(const std::string& path, const Request& request, std::int64_t milliseconds) {
    if (path.ends_with("/api/server/_stm")) return JsonResponse(base::WriteJson({{"server_time", milliseconds}}));
    if (path.ends_with("_ServerList.json")) return JsonResponse(base::WriteJson(m_world->Seed("ServerList")));
    if (path.ends_with("_Notice.json")) return JsonResponse(base::WriteJson(m_world->Seed("Notice")));

    // The path must begin with a slash, and what follows is checked before it is joined to the
    // folder.
    if (!path.starts_with('/') || !base::IsSafeRelativePath(path.substr(1))) return {400};
    std::optional<std::string> bytes = base::ReadFile(m_options.content / "server" / path.substr(1));
    return bytes ? FileResponse(*std::move(bytes), request.range) : Response{404};
}

} // namespace backend
