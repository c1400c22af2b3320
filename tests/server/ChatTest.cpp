#include "server/chat/CustomWsClient.h"
#include "server/chat/CustomWsManager.h"
#include "shell/managers/LoginManager.h"
#include "shell/registry/CustomGameEntry.h"
#include "shell/registry/GameConfig.h"
#include "startup/launch/GameEntry.h"
#include "startup/runtime/MessengerComponent.h"
#include "tests/client/ScriptedServerTest.h"

namespace server {
namespace {

using engine::WebSocketState;
using testing::ElementsAre;

class Chat : public tests::ScriptedServerTest {
protected:
    static CustomWsManager& Manager() { return *shell::CustomGameEntry::Get<CustomWsManager>(); }
    bool Reaches(WebSocketState state) {
        return Await([=] { return Manager().GetWsClient()->GetReadyState() == state; });
    }
    int Attempts() const {
        return std::ranges::count_if(logLines,
                                     [](const auto& line) { return line.find("reconnection attempts") != line.npos; });
    }
};

TEST_F(Chat, OnlyTheLastLineTypedOfflineIsSentAndIncomingLinesBecomeEvents) {
    LogIn(R"({"main":{"name":"Ann","area":2},"attribute":{"avatar":{"head_icon":3,"head_frame":4}}})");
    Manager().SendChatMsg("first");
    Manager().SendChatMsg("hi");
    ASSERT_TRUE(Await([&] { return !wire.SocketMessages().empty(); }));

    startup::GameEntry::Messenger()->RegisterEvent(startup::EventName::EVENT_GET_MSG, [&](const base::Any& line) {
        heard.push_back(line.Shared<ProtoChatData>()->content);
    });
    for (const std::string& frame :
         Lines{R"({"msgType":1,"data":null})", "{\"msgType\":", "[]", R"({"msgType":0,"data":{"user_id":"x"}})",
               std::string(50'000, '['), R"({"msgType":0,"data":{"content":"hello"}})"})
        wire.Broadcast(frame);
    ASSERT_TRUE(Await([&] { return !heard.empty(); }));

    EXPECT_THAT(heard, ElementsAre("hello"));
    EXPECT_THAT(wire.SocketMessages(),
                ElementsAre(R"({"msgType":0,"data":{"area":2,"channel":null,"content":"hi","head":3,"head_frame":4,)"
                            R"("helps":null,"title":0,"user_id":7,"user_level":0,"user_name":"Ann"}})"));
}

TEST_F(Chat, TheConnectionOutlivesASnapshotAndABreakButNotAnotherPlayer) {
    LogIn();
    ASSERT_TRUE(Reaches(WebSocketState::Open));
    LogIn();
    EXPECT_EQ(Attempts(), 1);

    wire.CloseSockets(false);
    ASSERT_TRUE(Await([&] { return Attempts() == 2; }));
    ASSERT_TRUE(Reaches(WebSocketState::Open));

    LogIn(R"({"main":{"id":8}})");
    ASSERT_TRUE(Reaches(WebSocketState::Open));
    EXPECT_EQ(Attempts(), 3);
    EXPECT_TRUE(Await([&] { return wire.OpenSockets() == 1; }));

    wire.CloseSockets(true);
    ASSERT_TRUE(Reaches(WebSocketState::Closed));
    EXPECT_EQ(Attempts(), 3);
}

TEST_F(Chat, LoggingOutClosesTheConnectionWithTheClosingHandshake) {
    LogIn();
    ASSERT_TRUE(Await([&] { return wire.OpenSockets() == 1; }));

    shell::CustomGameEntry::LoginManager()->LoginOut(false);
    ASSERT_TRUE(Await([&] { return wire.OpenSockets() == 0 && !wire.CloseCodes().empty(); }));
    EXPECT_THAT(wire.CloseCodes(), ElementsAre(1000));
    EXPECT_EQ(Manager().GetWsClient()->GetReadyState(), WebSocketState::Closed);
    EXPECT_EQ(Attempts(), 1);
}

TEST_F(Chat, AServerThatIsDownIsTriedFourTimesPerSnapshot) {
    shell::CustomGameEntry::GameConfig()->ReleaseWsUrl = tests::LoopbackServer().SocketUrl();
    LogIn();
    ASSERT_TRUE(Reaches(WebSocketState::Closed));
    Manager().SendChatMsg("anyone?");
    EXPECT_FALSE(Manager().TryConnect());
    EXPECT_EQ(Attempts(), 4);

    LogIn();
    ASSERT_TRUE(Reaches(WebSocketState::Closed));
    EXPECT_EQ(Attempts(), 8);
}

} // namespace
} // namespace server
