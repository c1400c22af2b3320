/*
 * Drives the chat client against a scripted loopback server and checks it from three sides: the
 * frames and close codes that the server received, the delivery state of the messages typed, and
 * the lines in the log. Logging in starts the connection, so a test that wants it refused scripts
 * the refusal before it logs in. Everything on the socket happens later than the call that causes
 * it, so each step waits for its effect before the next begins. The number of connection attempts
 * is read from the log and grows through a test unless the log is emptied.
 */
#include "server/chat/CustomWsClient.h"
#include "server/chat/CustomWsManager.h"
#include "shell/managers/LoginManager.h"
#include "shell/registry/CustomGameEntry.h"
#include "shell/registry/GameConfig.h"
#include "startup/launch/GameEntry.h"
#include "startup/runtime/MessengerComponent.h"
#include "tests/client/ChatLine.h"
#include "tests/client/ScriptedServerTest.h"

namespace server {
namespace {

using engine::WebSocketState;
using testing::ElementsAre;
using testing::HasSubstr;

class Chat : public tests::ScriptedServerTest {
protected:
    static CustomWsManager& Manager() { return *shell::CustomGameEntry::Get<CustomWsManager>(); }
    // Asks the manager for its client again at every check, so a client that is replaced during
    // the wait is picked up. It succeeds at once if the state already holds; after a break, wait
    // for the new attempt first, or the old Open state may answer.
    bool Reaches(WebSocketState state) {
        return Await([=] { return Manager().GetWsClient()->GetReadyState() == state; });
    }
    // Counts log lines since the start of the test or since logLines was last cleared. The first
    // connection is counted as well: a plain login gives 1.
    int Attempts() const {
        return std::ranges::count_if(logLines,
                                     [](const auto& line) { return line.find("reconnection attempts") != line.npos; });
    }
};

TEST_F(Chat, OnlyTheLastLineTypedOfflineIsSentAndIncomingLinesBecomeEvents) {
    LogIn(R"({"main":{"name":"Ann","area":2},"attribute":{"avatar":{"head_icon":3,"head_frame":4}}})");
    // Both lines are typed right after the login, before anything has waited for the socket to
    // open. There is room for one waiting message, so "hi" takes the place of "first".
    Manager().SendChatMsg("first");
    Manager().SendChatMsg("hi");
    ASSERT_TRUE(Await([&] { return !wire.SocketMessages().empty(); }));

    startup::GameEntry::Messenger()->RegisterEvent(startup::EventName::EVENT_GET_MSG, [&](const base::Any& line) {
        heard.push_back(line.Shared<ProtoChatData>()->content);
    });
    // Five frames that yield no message come before the one that does. Frames arrive in order, so
    // once "hello" is heard the others have been dealt with, and the check below needs no further
    // wait.
    for (const std::string& frame :
         Lines{R"({"msgType":1,"data":null})", "{\"msgType\":", "[]", R"({"msgType":0,"data":{"user_id":"x"}})",
               std::string(50'000, '['), R"({"msgType":0,"data":{"content":"hello"}})"})
        wire.Broadcast(frame);
    ASSERT_TRUE(Await([&] { return !heard.empty(); }));

    EXPECT_THAT(heard, ElementsAre("hello"));
    // The whole frame is compared as text: the sender's name, area and pictures come from the
    // login above, members without a value go out as null, and a single frame shows that "first"
    // was dropped.
    EXPECT_THAT(wire.SocketMessages(),
                ElementsAre(R"({"msgType":0,"data":{"area":2,"channel":null,"content":"hi","head":3,"head_frame":4,)"
                            R"("helps":null,"title":0,"user_id":7,"user_level":0,"user_name":"Ann"}})"));
}

TEST_F(Chat, TheConnectionOutlivesASnapshotAndABreakButNotAnotherPlayer) {
    LogIn();
    ASSERT_TRUE(Reaches(WebSocketState::Open));
    // The same player again: the open connection is kept, so the count stays at 1.
    LogIn();
    EXPECT_EQ(Attempts(), 1);

    wire.CloseSockets(false);
    // The count is awaited before the state, because the client may still report Open from before
    // the break.
    ASSERT_TRUE(Await([&] { return Attempts() == 2; }));
    ASSERT_TRUE(Reaches(WebSocketState::Open));

    // Another player gets a connection of their own, the third attempt. The old socket closes in
    // its own time, hence the wait until only one is open.
    LogIn(R"({"main":{"id":8}})");
    ASSERT_TRUE(Reaches(WebSocketState::Open));
    EXPECT_EQ(Attempts(), 3);
    EXPECT_TRUE(Await([&] { return wire.OpenSockets() == 1; }));

    // Closed with true, the connection stays down and no attempt follows; closed with false, as
    // above, it is tried again.
    wire.CloseSockets(true);
    ASSERT_TRUE(Reaches(WebSocketState::Closed));
    EXPECT_EQ(Attempts(), 3);
}

TEST_F(Chat, LoggingOutClosesTheConnectionWithTheClosingHandshake) {
    LogIn();
    ASSERT_TRUE(Reaches(WebSocketState::Open));

    shell::CustomGameEntry::LoginManager()->LoginOut(false);
    ASSERT_TRUE(Await([&] { return wire.OpenSockets() == 0 && !wire.CloseCodes().empty(); }));
    // 1000 is the WebSocket code for a normal closure.
    EXPECT_THAT(wire.CloseCodes(), ElementsAre(1000));
    EXPECT_EQ(Manager().GetWsClient()->GetReadyState(), WebSocketState::Closed);
    EXPECT_EQ(Attempts(), 1);
}

// A chat server that is away is tried four times in a row, and then again when the player sends and when the game
// server answers; a message that cannot go out says so, and is not sent later either.
TEST_F(Chat, AMessageThatCannotGoOutIsNotSentAndTheChatTriesAgainWhenTheServerAnswers) {
    using enum ProtoChatData::Delivery;
    wire.RefuseUpgrades("/chat/", {.status = 503});
    LogIn();
    ASSERT_TRUE(Reaches(WebSocketState::Closed));
    EXPECT_EQ(Attempts(), 4);
    EXPECT_TRUE(Manager().IsOffline());

    std::vector<std::shared_ptr<ProtoChatData>> typed;
    // Keeps the shared message itself, so later changes to its delivery can be seen. The callback
    // runs inside SendChatMsg, which is why two entries can be expected without a wait.
    const auto keep = [&](const std::shared_ptr<ProtoChatData>& message) { typed.push_back(message); };
    Manager().SendChatMsg("anyone?", keep);
    Manager().SendChatMsg("hello?", keep);
    ASSERT_EQ(typed.size(), 2u);
    EXPECT_EQ(typed[0]->delivery, NotSent) << "only the last one waits";
    EXPECT_EQ(typed[1]->delivery, Sending);
    ASSERT_TRUE(Await([&] { return typed[1]->delivery != Sending; }));
    // Four attempts from the login and four from one new round. The second message joins the round
    // that the first one started; a round for each would make 12.
    EXPECT_EQ(Attempts(), 8);
    for (const auto& message : typed)
        EXPECT_EQ(std::tuple(message->delivery, message->notSent), std::tuple(NotSent, ChatRefusal::Offline));

    // The chat server is back; the game server's next answer brings the chat back too.
    wire.AcceptUpgrades("/chat/");
    Answer("/login/cache_cross_world_dialog", R"({"status":true,"data":[]})");
    Api().cache_cross_world_dialog();
    ASSERT_TRUE(Reaches(WebSocketState::Open));
    EXPECT_FALSE(Manager().IsOffline());
    Manager().SendChatMsg("back", keep);
    // On an open connection the message counts as sent as soon as SendChatMsg returns, so this
    // needs no wait; its arrival at the server does.
    EXPECT_EQ(typed.back()->delivery, Sent);
    ASSERT_TRUE(Await([&] { return !wire.SocketMessages().empty(); }));
    EXPECT_THAT(wire.SocketMessages(), ElementsAre(HasSubstr(R"("content":"back")"))) << "nothing typed before";

    // Sending starts a new round, too.
    wire.RefuseUpgrades("/chat/", {.status = 503});
    wire.CloseSockets(true);
    ASSERT_TRUE(Await([&] { return Manager().IsOffline(); }));
    wire.AcceptUpgrades("/chat/");
    Manager().SendChatMsg("again", keep);
    ASSERT_TRUE(Await([&] { return typed.back()->delivery != Sending; }));
    EXPECT_EQ(typed.back()->delivery, Sent);
    ASSERT_TRUE(Await([&] { return wire.SocketMessages().size() == 2; }));
    EXPECT_THAT(wire.SocketMessages(), ElementsAre(HasSubstr("back"), HasSubstr("again")));
}

// The pause between the rounds that the game server's answers start runs on the game's clock, as all else does.
TEST_F(Chat, GameAnswersStartARoundOfAttemptsAtMostOnceAPause) {
    wire.RefuseUpgrades("/chat/", {.status = 503});
    LogIn();
    ASSERT_TRUE(Reaches(WebSocketState::Closed));
    Answer("/login/cache_cross_world_dialog", R"({"status":true,"data":[]})");
    // The login has used four attempts. The first answer starts a round at once and makes 8, an
    // answer one second later starts none, and one after the full pause makes 12.
    for (const auto& [pause, attempts] :
         {std::pair(0.f, 8), {1.f, 8}, {static_cast<float>(CustomWsManager::kServerTryPause.count()), 12}}) {
        Run(pause);
        Api().cache_cross_world_dialog();
        ASSERT_TRUE(Await([&] { return Attempts() == attempts && Manager().IsOffline(); })) << pause;
        // In the middle case the awaited condition holds from the start, so only this extra time
        // can show that no further attempt follows.
        Settle();
        EXPECT_EQ(Attempts(), attempts) << pause;
    }
}

// A chat server names a message that it did not pass on by its place among the frames of the connection.
TEST_F(Chat, AMessageThatTheChatServerRefusesIsNotSentAndSaysWhy) {
    using enum ProtoChatData::Delivery;
    LogIn();
    ASSERT_TRUE(Reaches(WebSocketState::Open));
    std::vector<std::shared_ptr<ProtoChatData>> typed;
    const auto keep = [&](const std::shared_ptr<ProtoChatData>& message) { typed.push_back(message); };
    for (const char* text : {"one", "two", "three"})
        Manager().SendChatMsg(text, keep);
    // All three must have left before a refusal can name them: they are frames 1, 2 and 3 of this
    // connection.
    ASSERT_TRUE(Await([&] { return wire.SocketMessages().size() == 3; }));
    startup::GameEntry::Messenger()->RegisterEvent(startup::EventName::EVENT_GET_MSG,
                                                   [&](const base::Any&) { heard.push_back("message"); });
    const auto refuse = [&](int number, std::string_view reason) {
        wire.Broadcast(
            fmt::format(R"({{"msgType":2,"data":{{"number":{},"reason":"{}","wait":500}}}})", number, reason));
    };
    refuse(2, ChatRefusal::TooFast);
    // No frame has the number 9, so this refusal must change nothing.
    refuse(9, ChatRefusal::TooFast);
    refuse(3, "something new");
    // The last refusal is awaited; the two before it were sent earlier on the same connection and
    // are handled by then. Its reason is unknown to the client and is passed on as it came.
    ASSERT_TRUE(Await([&] { return typed[2]->delivery == NotSent; }));
    const auto fared = [&] {
        std::vector<std::tuple<std::string, ProtoChatData::Delivery, std::string>> all;
        for (const auto& message : typed)
            all.emplace_back(message->content, message->delivery, message->notSent);
        return all;
    };
    EXPECT_THAT(fared(), ElementsAre(std::tuple("one", Sent, ""), std::tuple("two", NotSent, "pace"),
                                     std::tuple("three", NotSent, "something new")));
    EXPECT_TRUE(heard.empty()) << "a refusal is no message";

    // A new connection counts afresh.
    wire.CloseSockets(false);
    ASSERT_TRUE(Await([&] { return Attempts() == 2; }));
    ASSERT_TRUE(Reaches(WebSocketState::Open));
    Manager().SendChatMsg("four", keep);
    // On the new connection number 1 is "four". "one" had that number on the old connection and
    // must stay Sent.
    refuse(1, ChatRefusal::TooFast);
    ASSERT_TRUE(Await([&] { return typed[3]->delivery == NotSent; }));
    EXPECT_EQ(typed[0]->delivery, Sent);
}

// A message far longer than any chat message, from a server that does not cut them, is refused with 1009 before it is
// read, and the log says so; the connection is tried again as after any error, and ordinary messages come as before.
TEST_F(Chat, AMessageTooLongForAChatIsRefusedAndTheConnectionTriedAgain) {
    startup::GameEntry::Messenger()->RegisterEvent(startup::EventName::EVENT_GET_MSG, [&](const base::Any& line) {
        heard.push_back(line.Shared<ProtoChatData>()->content);
    });
    LogIn();
    ASSERT_TRUE(Reaches(WebSocketState::Open));
    // 8 << 20 is 8,388,608 characters of content, to which the frame adds its own members.
    wire.Broadcast(tests::ChatFrame(std::string(std::size_t{8} << 20, 'x')));
    ASSERT_TRUE(Await([&] { return Attempts() == 2 && !wire.CloseCodes().empty(); }));
    ASSERT_TRUE(Reaches(WebSocketState::Open));
    EXPECT_THAT(wire.CloseCodes(), ElementsAre(1009));
    EXPECT_TRUE(Logged("OnError + ready state: Closed   :The WebSocket message exceeded the locally configured limit"));

    wire.Broadcast(tests::ChatFrame("hello"));
    ASSERT_TRUE(Await([&] { return !heard.empty(); }));
    EXPECT_THAT(heard, ElementsAre("hello"));
}

// A long message reaches the chat whole, and the log only its start.
TEST_F(Chat, OnlyTheStartOfAMessageIsLogged) {
    startup::GameEntry::Messenger()->RegisterEvent(startup::EventName::EVENT_GET_MSG, [&](const base::Any& line) {
        heard.push_back(line.Shared<ProtoChatData>()->content);
    });
    LogIn();
    ASSERT_TRUE(Reaches(WebSocketState::Open));
    wire.Broadcast(tests::ChatFrame(std::string(60'000, 'w')));
    ASSERT_TRUE(Await([&] { return !heard.empty(); }));
    EXPECT_EQ(heard.at(0).size(), 60'000u);
    EXPECT_TRUE(Logged("OnHandleChat = " + std::string(80, 'w')));
    // A run of 81 in any line would mean that more of the message was logged, be it here or by
    // another part of the client.
    EXPECT_FALSE(Logged(std::string(81, 'w')));
}

// When the chat cannot connect, the log says why, as it does for a failed request.
TEST_F(Chat, TheLogSaysWhyTheChatCannotConnect) {
    tests::LoopbackServer untrusted(true);
    wire.RefuseUpgrades("/chat/", {.status = 403});
    for (const auto& [address, why] : std::initializer_list<std::pair<std::string, std::string>>{
             {wire.SocketUrl("/chat/"),
              "The WebSocket handshake was declined by the remote peer: the server answered 403 Scripted"},
             {untrusted.SocketUrl("/chat/"), "certificate verify failed (SSL routines): self-signed certificate"}}) {
        // Starts the count of attempts again for each address, so that both can wait for 4.
        logLines.clear();
        shell::CustomGameEntry::GameConfig()->ReleaseWsUrl = address;
        LogIn();
        ASSERT_TRUE(Await([&] {
            // Await drives the fixture's own server only; this second one has to be polled by
            // hand, or its handshake would never move.
            untrusted.Poll();
            return Attempts() == 4 && Manager().GetWsClient()->GetReadyState() == WebSocketState::Closed;
        }));
        EXPECT_TRUE(Logged("OnError + ready state: Closed   :" + why)) << why;
    }
}

} // namespace
} // namespace server
