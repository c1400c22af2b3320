// A fixture with a local server in process, on the packed tables and a clock of its own, and one player logged in.
#pragma once

#include "backend/Command.h"
#include "backend/Server.h"
#include "base/Context.h"
#include "base/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace backend {

class ServerTest : public testing::Test {
protected:
    using Json = base::Json;

    ServerTest();
    ~ServerTest() override;

    void Restart();
    /// Makes that account the one that speaks, and gives the login's "user_info".
    Json Login(const std::string& uuid);

    /// The whole reply.
    Json Send(const std::string& command, const Json& body = Json::object());
    /// The reply's data; fails the test if the command is refused.
    Json Do(const std::string& command, const Json& body = Json::object());
    /// Fails the test unless the command is refused with that code and leaves the player as before.
    void ExpectRefusal(Code code, const std::string& command, const Json& body = Json::object());

    /// The speaking player, as stored.
    Player Stored();
    /// Changes the stored player behind the client's back.
    void Edit(const std::function<void(Command&)>& change);
    void Give(const Awards& awards);
    int Owned(int itemId);
    /// Buys a product as a client without a publisher does.
    Json Buy(int storeId);
    const config::Tables& Tables() { return *server->GetWorld().tables; }

    base::Context context;
    base::TemporaryFolder home;
    /// Unix seconds: noon on Wednesday 2025-03-05, on the game clock.
    std::int64_t now = 1741194000;
    std::unique_ptr<Server> server;
    std::string token;
    int playerId = 0;
    int requestId = 0;
};

} // namespace backend
