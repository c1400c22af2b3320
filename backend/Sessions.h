// Logins, and the running of a logged-in player's commands. A player has one session at a time, known by the digest of
// its token. A command, its changes and its stored reply are one transaction, so a repeated request is never run twice.
#pragma once

#include "backend/Command.h"

namespace backend {

class Sessions {
public:
    explicit Sessions(World& world);

    /// The "data" of a "channels_login" reply. An account's first login makes its player.
    base::Json Login(const base::Json& body);
    /// The whole reply.
    std::string Run(std::string_view token, std::string_view requestId, std::string_view name, std::string_view body);
    /// Refuses a token that is not a live one.
    Player PlayerOf(std::string_view token);

private:
    /// Gives the reply's status with its data or code. `player` changes only on success.
    base::Json Attempt(Player& player, std::string_view name, std::string_view body);

    World& m_world;
    Commands m_commands;
};

/// {"status": true, "data": ...} from what `work` gives, or {"status": false, "code": ...} from what it throws, in
/// which case nothing that it wrote to the database stays.
base::Json Outcome(Database& database, const std::function<base::Json()>& work);

/// An empty body counts as an empty object; anything else that is not an object is refused.
base::Json ParseBody(std::string_view body);

} // namespace backend
