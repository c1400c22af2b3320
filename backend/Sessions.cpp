/*
 * Logs players in and runs their commands against the database. Login replaces the player's former
 * session with a new one and gives the client a full snapshot. Run finds the session by its
 * token's digest, answers a repeated request from the stored reply, and otherwise does the upkeep,
 * lets Attempt run the handler, and saves player, session and reply together. Attempt's
 * transaction lies inside Run's, so a refused command loses its own writes while the upkeep, the
 * reply and its number stay.
 */
#include "backend/Sessions.h"

#include "backend/commands/Families.h"
#include "backend/state/Snapshot.h"
#include "base/Bytes.h"
#include "base/Guard.h"
#include "base/Text.h"

namespace backend {
namespace {

using base::Json;

constexpr std::size_t kLongestName = 128;
constexpr std::string_view kCompensation = "compensate_request";

// `done` numbers the session's replies from 1, and `seen` is what the next increment is measured
// against.
struct Session {
    int player = 0;
    std::int64_t done = 0;
    Json seen; ///< The snapshot that the client holds.
    VORLEK_FIELDS(player, done, seen)
};

// The database holds this digest in place of the token, which leaves in Login's reply.
std::string DigestOf(std::string_view token) {
    return base::ToHex(base::Sha256(token));
}

} // namespace

Json Outcome(Database& database, const std::function<Json()>& work) {
    Code code = Code::ServerFault;
    Json data = nullptr;
    try {
        // Declared inside the try, so an exception destroys it uncommitted before a handler builds
        // the reply.
        Database::Transaction transaction(database);
        Json done = work();
        // Comes before the success reply, so a commit that throws is reported as a failure.
        transaction.Commit();
        return {{"status", true}, {"data", std::move(done)}};
    } catch (const Refusal& refusal) {
        code = refusal.code;
        data = refusal.data;
    } catch (...) {
        base::ReportException("the local server", std::current_exception());
    }
    Json reply = {{"status", false}, {"code", code}};
    if (!data.is_null()) reply["data"] = std::move(data);
    return reply;
}

Json ParseBody(std::string_view body) {
    std::optional<Json> json = body.empty() ? Json::object() : base::TryParseJson(body);
    Require(json && json->is_object(), Code::BadRequest);
    return *std::move(json);
}

Sessions::Sessions(World& world) : m_world(world), m_commands(AllCommands()) {}

Json Sessions::Login(const Json& body) {
    Database& database = m_world.database;
    const auto text = [&](const char* member) { return base::MemberOr<std::string>(body, member, ""); };
    const std::string uuid = text("uuid");
    const int area = base::MemberOr(body, "area", 0);
    Require(!uuid.empty() && area > 0, Code::BadRequest);
    for (const char* member : {"uuid", "openid", "channel"})
        Require(text(member).size() <= kLongestName, Code::BadRequest);

    // The same uuid has a separate player in each area. The area is all digits, so the first slash
    // ends it, and a slash in the uuid cannot make two accounts meet.
    const std::string account = std::to_string(area) + "/" + uuid;
    const std::optional<int> known = database.Load<int>("account", account);
    Player player = known ? m_world.LoadPlayer(*known).value() : CreatePlayer(m_world, area, uuid);
    player.main.openid = text("openid");
    player.main.channel = text("channel");
    Command command(m_world, player);
    // Done before the player is saved and the snapshot taken, so that both show its changes.
    Upkeep(command);
    database.Save("account", account, player.main.id);
    m_world.SavePlayer(player);

    // Must run before "login" is overwritten below, as that record is what leads to the old
    // session. From then on the old token gets the "error_88" reply from Run.
    if (const std::optional<std::string> previous = database.Load<std::string>("login", player.main.id)) {
        database.Erase("session", *previous);
        database.EraseAll("reply/" + *previous);
    }
    const std::string token = base::ToHex(base::SecureRandomBytes(16));
    Session session{player.main.id, 0, Snapshot(m_world, player)};
    database.Save("login", player.main.id, DigestOf(token));
    // Saved before `seen` is moved into the reply, which would leave the stored snapshot empty.
    database.Save("session", DigestOf(token), session);
    return {{"token", token}, {"bool_init_user", !known}, {"user_info", std::move(session.seen)}};
}

Player Sessions::PlayerOf(std::string_view token) {
    const std::optional<Session> session = m_world.database.Load<Session>("session", DigestOf(token));
    Require(session.has_value(), Code::NotAllowed);
    return m_world.LoadPlayer(session->player).value();
}

Json Sessions::Attempt(Player& player, std::string_view name, std::string_view body) {
    return Outcome(m_world.database, [&] {
        // A compensation that gets this far asks after a request that never arrived.
        Require(name != kCompensation, Code::RequestLost);
        const auto handler = m_commands.find(name);
        Require(handler != m_commands.end(), Code::UnknownCommand);
        // The handler works on a copy, which replaces the player only after it returns. A refusal
        // skips that step, so half-made changes vanish.
        Player changed = player;
        Command command(m_world, changed, ParseBody(body));
        Json data = handler->second(command);
        player = std::move(changed);
        return data;
    });
}

std::string Sessions::Run(std::string_view token, std::string_view requestId, std::string_view name,
                          std::string_view body) {
    Database& database = m_world.database;
    Database::Transaction transaction(database);
    const std::string digest = DigestOf(token);
    std::optional<Session> session = database.Load<Session>("session", digest);
    if (!session) {
        // Even this needs its place in the client's order, or the client would wait for it for ever.
        const std::int64_t done = std::int64_t{INT32_MAX} + database.NextNumber("stale reply");
        // Without this commit the number just drawn would be given out again.
        transaction.Commit();
        return base::WriteJson(
            {{"status", false}, {"code", "error_88"}, {"done", done}, {"incremental", Json::object()}});
    }
    const bool numbered = base::ParseInt64(requestId).has_value();
    // Comes before the upkeep and the count, so a repeat gets the same text with the same "done"
    // and changes nothing.
    if (std::optional<std::string> stored = database.Read("reply/" + digest, requestId)) return *std::move(stored);

    Player player = m_world.LoadPlayer(session->player).value();
    Command upkeep(m_world, player);
    // Runs outside Attempt, so its changes are saved below even if the command is refused.
    Upkeep(upkeep);
    Json reply = numbered ? Attempt(player, name, body) : Json{{"status", false}, {"code", Code::BadRequest}};
    m_world.SavePlayer(player);

    // This reply hands the client its whole state, so the increment starts from there.
    if (name == "get_character_info" && reply["status"] == true) session->seen = reply["data"];
    reply["done"] = ++session->done;
    // The lost request may have been a control server's, and the client applies no changes that come with those.
    const bool lost = name == kCompensation;
    // For a lost request `seen` stays as it was, so the changes held back here go out with the
    // next reply.
    reply["incremental"] = lost ? Json::object() : Increment(session->seen, Snapshot(m_world, player));
    std::string text = base::WriteJson(reply);
    database.Save("session", digest, *session);
    // Stored in the same transaction as the changes. A request without a number has nothing to be
    // found by, and was refused above.
    if (numbered) database.Write("reply/" + digest, requestId, text);
    transaction.Commit();
    return text;
}

} // namespace backend
