/*
 * Runs the server in process and speaks to it as a client would. Send builds each request from the
 * current token and a new request id, and Do and ExpectRefusal add the checks on its reply.
 * Stored, Edit and Owned go around the commands and work on the server's world directly, for the
 * player that Login last set.
 */
#include "tests/backend/ServerTest.h"

#include "base/Files.h"
#include "base/Guard.h"
#include "config/content/StoreTables.h"

namespace backend {

ServerTest::ServerTest() {
    Restart();
    Login("first");
}

ServerTest::~ServerTest() {
    // Fails a test during which an exception was caught and counted, even if its replies looked
    // right.
    EXPECT_EQ(base::CaughtExceptionCount(), 0);
}

void ServerTest::Restart() {
    // The old server must be gone before the new one opens the same folder; assigning alone would
    // build the new one first.
    server.reset();
    // The clock reads now at each call and turns seconds into milliseconds, so a test moves time
    // by changing now, without a restart.
    server =
        std::make_unique<Server>(ServerOptions{base::ContentFolder(), home.Path(), [this] { return now * 1000; }, 1});
}

base::Json ServerTest::Login(const std::string& uuid) {
    const Json data = Do("channels_login", {{"uuid", uuid}, {"area", 1}});
    token = data.at("token");
    playerId = data.at("user_info").at("main").at("id");
    return data.at("user_info");
}

base::Json ServerTest::Send(const std::string& command, const Json& body) {
    return base::ParseJson(
        server->Handle({"POST", "/game/" + command, base::WriteJson(body), token, std::to_string(++requestId)}).body);
}

base::Json ServerTest::Do(const std::string& command, const Json& body) {
    Json reply = Send(command, body);
    EXPECT_EQ(reply["status"], true) << command << ' ' << body << " got "
                                     << base::EnumName(Code(base::MemberOr(reply, "code", 0)));
    return reply["data"];
}

void ServerTest::ExpectRefusal(Code code, const std::string& command, const Json& body) {
    // Brings what depends on time up to date first, or it would show as a change made by the
    // refused command.
    Send("update_resource");
    const Json before = Stored().ToJson();
    Json reply = Send(command, body);
    EXPECT_EQ(reply["status"], false) << command << ' ' << body;
    EXPECT_EQ(base::EnumName(Code(base::MemberOr(reply, "code", 0))), base::EnumName(code)) << command << ' ' << body;
    EXPECT_EQ(Json::diff(before, Stored().ToJson()), Json::array()) << command << ' ' << body;
}

Player ServerTest::Stored() {
    return server->GetWorld().LoadPlayer(playerId).value();
}

void ServerTest::Edit(const std::function<void(Command&)>& change) {
    // This is a copy: the change reaches the server through SavePlayer below.
    Player player = Stored();
    Command command(server->GetWorld(), player);
    change(command);
    server->GetWorld().SavePlayer(player);
}

void ServerTest::Give(const Awards& awards) {
    Edit([&](Command& command) { command.Grant(awards); });
}

int ServerTest::Owned(int itemId) {
    Player player = Stored();
    return Command(server->GetWorld(), player).Owned(itemId);
}

base::Json ServerTest::Buy(int storeId) {
    // The order id is taken before Send raises requestId, so each purchase has its own: at 12,
    // order "12" travels in request 13.
    return Do("recharge_order", {{"password", server->GetWorld().secrets.orderPassword},
                                 {"jade_id", std::to_string(storeId)},
                                 {"money", Tables().TbStore->Get(storeId).Rmb},
                                 {"order_id", std::to_string(requestId)}});
}

} // namespace backend
