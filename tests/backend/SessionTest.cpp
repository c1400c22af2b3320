/*
 * Checks what surrounds the game commands: login and tokens, replies kept by request id, malformed
 * input, a damaged database, file serving and the chat room. Commands go through the fixture, but
 * tests that need a chosen request id, a raw body or a plain file request call Handle themselves.
 * Chat tests join connections to the room, feed it frames with Receive and collect what comes back
 * in Ears. They share the fixture's clock, which decides how many messages a speaker may send.
 */
#include "backend/ChatRoom.h"
#include "backend/commands/Families.h"
#include "backend/social/Card.h"
#include "base/Bytes.h"
#include "base/Files.h"
#include "config/global/TextTables.h"
#include "tests/backend/ServerTest.h"

namespace backend {
namespace {

using SessionTest = ServerTest;

TEST_F(SessionTest, ANewPlayerHasWhatTheClientDependsOn) {
    Json info = Login("second");
    EXPECT_EQ(info["main"]["age_enum"], 4);
    for (const char* attribute : {"life", "blade_attack", "blade_colddown"})
        EXPECT_GT(info["attribute"]["attribute"][attribute], 0) << attribute;
    EXPECT_EQ(info["attribute"]["avatar"]["character_skin"], 101);
    EXPECT_FALSE(info["weapon"].empty());
    EXPECT_EQ(info["equipment_cell"].size(), 6u);
    EXPECT_TRUE(info["alliance"].at("alliance").is_null());
    EXPECT_FALSE(info.contains("ledger"));
}

TEST_F(SessionTest, ARequestIsRunOnceAndItsReplyKept) {
    Edit([](Command& command) { command.player.main.chapter = 2; });
    // Goes around Send to choose the request id. The ids 70 and 71 lie well above those the
    // fixture has counted up to here, so they can't meet one already used.
    const auto post = [&](const char* command, const char* id) {
        return server->Handle({"POST", command, "", token, id}).body;
    };
    const std::string reply = post("/chapter_start", "70");
    const int stamina = Owned(kEnergy);
    // The kept reply has to outlast the server process, so it is asked for after a restart.
    Restart();
    EXPECT_EQ(post("/compensate_request", "70"), reply);
    // The same id again gives the same reply without running the command; the stamina compared
    // further down would otherwise have dropped a second time.
    EXPECT_EQ(post("/chapter_start", "70"), reply);

    // A request that turns up after the client was told that it was lost stays lost.
    Give({{kJade, 7}});
    // Nothing ran under 71, so the answer is RequestLost, and that answer is itself kept under the
    // id. The chapter_start that arrives late gets it back and starts no run.
    const Json lost = base::ParseJson(post("/compensate_request", "71"));
    EXPECT_EQ(lost["code"], int(Code::RequestLost));
    EXPECT_GT(lost["done"], base::ParseJson(reply)["done"]);
    EXPECT_EQ(base::ParseJson(post("/chapter_start", "71")), lost);
    EXPECT_EQ(Owned(kEnergy), stamina);
    // The client may not apply that reply, so news waits for the next one.
    EXPECT_EQ(Send("update_resource")["incremental"]["main_to"]["jade"], Owned(kJade));
}

TEST_F(SessionTest, OnlyTheLatestTokenWorksAndNoneIsStored) {
    const std::string old = token;
    // Logging in to the same account again replaces its token.
    Login("first");
    Do("update_resource");
    // Looks for the token as plain text in the files of the server's folder, after a command has
    // been run with it.
    for (const auto& file : std::filesystem::directory_iterator(home.Path() / "server"))
        EXPECT_THAT(*base::ReadFile(file), testing::Not(testing::HasSubstr(token)));
    token = old;
    EXPECT_EQ(Send("update_resource")["code"], "error_88");
    // Readable and writable by the owner alone.
    EXPECT_EQ(std::filesystem::status(home.Path() / "secrets.json").permissions(), std::filesystem::perms(0600));
}

TEST_F(SessionTest, NoCommandFallsOverOnRubbish) {
    const std::string values[] = {"-1", "0", "2147483647", "1e99", "\"x\"", "null", "[[-1,-1]]", "[2147483647]", "{}"};
    for (const auto& [name, handler] : AllCommands()) {
        // Twelve bodies for each command: three that are broken or not an object, the last nested
        // 5000 deep to strain the parser, and one for each of the nine values.
        std::vector<std::string> bodies = {"{", "[]", std::string(5000, '[')};
        for (const std::string& value : values) {
            std::string body;
            // Gives all the members the same value in one body, so "-1" becomes
            // {"amount":-1,"times":-1,...}. A command finds the members it reads whatever they
            // are, each with a wrong type or an extreme number.
            for (const char* member : {"amount",          "times",           "goods_id",
                                       "lotto_id",        "item_id",         "choices",
                                       "award_id",        "chapter",         "index",
                                       "equipment_class", "package_item_id", "package_item_ids",
                                       "item_ids",        "task_id",         "weapon_id",
                                       "hero_id",         "user_id",         "name",
                                       "batch",           "status",          "bool_advertisement"})
                body += (body.empty() ? "{\"" : ",\"") + std::string(member) + "\":" + value;
            bodies.push_back(body + "}");
        }
        for (const std::string& body : bodies) {
            // Handle is called directly because Send would write the body as JSON, and some of
            // these aren't valid JSON.
            Json reply = base::ParseJson(server->Handle({"POST", name, body, token, std::to_string(++requestId)}).body);
            // A command may refuse or even accept the values; what it may not do is end in a
            // server fault. The reply must keep its usual frame either way.
            EXPECT_NE(reply["code"], int(Code::ServerFault)) << name << ' ' << body.substr(0, 40);
            EXPECT_TRUE(reply["done"].is_number() && reply["incremental"].is_object());
        }
    }
    ExpectRefusal(Code::UnknownCommand, "wear_wing");
    // Each code needs a row in the table.
    for (const Code code : base::EnumValues<Code>())
        EXPECT_TRUE(Tables().TbCode->GetOrDefault(int(code))) << base::EnumName(code);
}

TEST_F(SessionTest, ADamagedDatabaseIsReportedAndLeftAlone) {
    // Closes the database before its file is read and cut short.
    server.reset();
    const std::filesystem::path file = home.Path() / "server" / "vorlek.db";
    const std::string damaged = base::ReadFile(file)->substr(0, 5000);
    base::WriteFile(file, damaged);
    // The error must name the file. Restart has already dropped the old server when this throws,
    // so server stays null for the rest of the test.
    EXPECT_THAT([&] { Restart(); }, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("vorlek.db")));
    EXPECT_EQ(base::ReadFile(file), damaged);
}

TEST_F(SessionTest, FilesComeOnlyFromTheContentTree) {
    const std::string path = "/Default0/Android/ResourceVersion.txt", whole = server->Handle({"GET", path}).body;
    // Guards the substr below, which throws if the text is shorter than the offset.
    ASSERT_GT(whole.size(), 10u);
    // An open range: everything from the fifth byte to the end.
    EXPECT_EQ(server->Handle({.method = "GET", .target = path, .range = "bytes=4-"}).body, whole.substr(4));
    // HEAD reports the length of the whole file.
    EXPECT_THAT(server->Handle({"HEAD", path}).headers,
                testing::Contains(testing::Pair("Content-Length", std::to_string(whole.size()))));
    // Climbing out by dots, the same with the dots percent-encoded, a path that would be absolute
    // once its first slash is gone, and a folder in place of a file.
    for (const char* hostile : {"/../seed/Notice.json", "/%2e%2e/seed/Notice.json", "//etc/passwd", "/Default0"})
        EXPECT_GE(server->Handle({"GET", hostile}).status, 400) << hostile;
}

// What each connection of a test heard: the messages, and the refusals of its own.
struct Ears {
    int heard = 0;
    std::vector<base::Json> refusals;

    // The callback holds a pointer to this object, so the Ears must stay where it is for as long
    // as its connection can be sent anything.
    ChatRoom::Send Ear() {
        return [this](const std::string& frame) {
            const base::Json json = base::ParseJson(frame);
            if (json["msgType"] == 0) ++heard;
            if (json["msgType"] == 2) refusals.push_back(json["data"]);
        };
    }
};

TEST_F(SessionTest, ChatReachesTheOthersAndKeepsTheNewest) {
    const auto address = [](std::string_view named) { return "/chat/vorlek/" + base::ToBase64(named); };
    const Card card = CardOf(server->GetWorld(), playerId);
    Ears ears[3];
    const int speaker = server->Chat().Join(ears[0].Ear(), address("world1_" + std::to_string(playerId)));
    server->Chat().Join(ears[1].Ear(), address("world1_90001"));
    // This address isn't valid base64 and names no player. The connection may still listen, as the
    // count of 60 below shows, but not speak.
    const int stranger = server->Chat().Join(ears[2].Ear(), "/chat/vorlek/%%%");
    // Data that is a bare number is no message: it is neither passed on nor refused.
    server->Chat().Receive(speaker, R"({"msgType":0,"data":7})");
    server->Chat().Receive(stranger, R"({"msgType":0,"data":{"content":"who am I?"}})");
    // Nobody known may speak, and is told so; what is no message at all is not answered.
    EXPECT_TRUE(ears[0].refusals.empty());
    EXPECT_EQ(ears[2].refusals, (std::vector<Json>{{{"number", 1}, {"reason", ChatRoom::kNobody}}}));

    // Whoever the message says it is from, it goes out in the name of the address.
    const Json claim{{"content", "hi"}, {"user_id", 90001}, {"user_name", "Luna"}, {"head", 7}};
    server->Chat().Receive(speaker, base::WriteJson({{"msgType", 0}, {"data", claim}}));
    Json history = Do("cache_cross_world_dialog");
    ASSERT_EQ(history.size(), 1u);
    EXPECT_EQ(std::tuple(history[0]["user_id"], history[0]["user_name"], history[0]["head"]),
              std::tuple(Json(playerId), Json(card.name), Json(card.Worn("head_icon"))));

    // The clock moves a second with each message, which keeps the speaker within the permitted
    // pace.
    for (int i = 1; i <= 59; ++i, ++now)
        server->Chat().Receive(speaker, base::WriteJson({{"msgType", 0}, {"data", {{"content", std::to_string(i)}}}}));
    // The "hi" and the 59 numbered messages make 60. The speaker doesn't hear its own.
    EXPECT_EQ(std::tuple(ears[0].heard, ears[1].heard, ears[2].heard), std::tuple(0, 60, 60));
    EXPECT_TRUE(ears[0].refusals.empty());
    history = Do("cache_cross_world_dialog");
    // The history holds 50 messages, newest first: 59 down to 10. The "hi" and 1 to 9 have dropped
    // out.
    EXPECT_EQ(history.size(), 50u);
    EXPECT_EQ(history[0]["content"], "59");
    EXPECT_EQ(history[49]["content"], "10");
}

// And each message that is not heard is refused to its speaker alone, by its number on the connection, with the wait.
TEST_F(SessionTest, AChatterIsHeardAtAFewMessagesASecondAndOnlyThat) {
    const auto address = [](int id) { return "/chat/vorlek/" + base::ToBase64("world1_" + std::to_string(id)); };
    // The first id must be read before Login, which overwrites playerId. Commands sent from here
    // on speak for the second player.
    const int first = playerId, other = Login("other")["main"]["id"];
    Ears ears[3];
    const int chatter = server->Chat().Join(ears[0].Ear(), address(first));
    const int listener = server->Chat().Join(ears[1].Ear(), address(other));
    const auto say = [&](int connection, int times) {
        for (int i = 0; i < times; ++i)
            server->Chat().Receive(connection, base::WriteJson({{"msgType", 0}, {"data", {{"content", "hey"}}}}));
    };

    // The clock stands still, so nothing beyond the burst gets through, and the refused messages
    // don't enter the history either.
    say(chatter, 100);
    EXPECT_EQ(ears[1].heard, ChatRoom::kSpeakingBurst);
    EXPECT_EQ(Do("cache_cross_world_dialog").size(), std::size_t(ChatRoom::kSpeakingBurst));
    ASSERT_EQ(ears[0].refusals.size(), 100u - ChatRoom::kSpeakingBurst);
    // Frames are numbered from 1 and the heard ones count too: with a burst of 5 the first refusal
    // is number 6.
    for (std::size_t i = 0; i < ears[0].refusals.size(); ++i)
        EXPECT_EQ(ears[0].refusals[i], Json({{"number", ChatRoom::kSpeakingBurst + 1 + int(i)},
                                             {"reason", ChatRoom::kTooFast},
                                             {"wait", ChatRoom::kSpeakingPace}}));
    EXPECT_TRUE(ears[1].refusals.empty());
    // Another player's pace is their own.
    say(listener, 1);
    EXPECT_EQ(ears[0].heard, 1);
    EXPECT_TRUE(ears[1].refusals.empty());
    // One second earns 1000 / kSpeakingPace more messages; a pace of 250 milliseconds would give
    // 4.
    ++now;
    say(chatter, 100);
    EXPECT_EQ(ears[1].heard, ChatRoom::kSpeakingBurst + 1000 / ChatRoom::kSpeakingPace);
    // The chatter has sent 200 so far, and each was either heard by the listener or refused.
    EXPECT_EQ(std::ssize(ears[0].refusals), 200 - ears[1].heard);
    // A clock set back an hour costs a few seconds, not the hour.
    now -= 3600;
    // Lets the room meet the earlier time. This message isn't among those heard; the total below
    // has room for just one more full burst.
    say(chatter, 1);
    // The time to earn a whole burst, rounded up to seconds: 5 messages at 250 milliseconds take
    // 1250, so 2 seconds.
    now += (ChatRoom::kSpeakingBurst * ChatRoom::kSpeakingPace + 999) / 1000;
    say(chatter, 100);
    EXPECT_EQ(ears[1].heard, 2 * ChatRoom::kSpeakingBurst + 1000 / ChatRoom::kSpeakingPace);
    // Leaving and coming back gives no fresh burst, and numbers the frames afresh.
    server->Chat().Leave(chatter);
    // The same player on a new connection: the allowance belongs to the player, so all 100 are
    // refused.
    say(server->Chat().Join(ears[2].Ear(), address(first)), 100);
    EXPECT_EQ(ears[1].heard, 2 * ChatRoom::kSpeakingBurst + 1000 / ChatRoom::kSpeakingPace);
    ASSERT_EQ(ears[2].refusals.size(), 100u);
    EXPECT_EQ(ears[2].refusals.front()["number"], 1);
}

TEST(ChatAddressTest, NamesThePlayerAtItsEnd) {
    // The id is the number after the underscore in the decoded last part of the path, with a query
    // left out. A missing, negative or unfinished number, text that isn't base64, or a path of
    // another shape gives 0, which stands for nobody.
    const std::pair<std::string, int> cases[] = {
        {"ws://127.0.0.1:5/chat/app/" + base::ToBase64("world1_42"), 42},
        {"/chat/app/" + base::ToBase64("世界 3_7") + "?x=1", 7},
        {"/chat/app/" + base::ToBase64("world1_"), 0},
        {"/chat/app/" + base::ToBase64("world1_-4"), 0},
        {"/chat/app/" + base::ToBase64("world1_4x"), 0},
        {"/chat/app/not base64", 0},
        {"/chat/" + base::ToBase64("world1_42"), 0},
        {"/elsewhere/app/" + base::ToBase64("world1_42"), 0},
    };
    for (const auto& [address, id] : cases)
        EXPECT_EQ(ChatRoom::SpeakerOf(address), id) << address;
}

} // namespace
} // namespace backend
