// The listener on a real loopback port, under the peers that a game server meets: floods, silence, garbage, crowds.
// Its times are made short, so that each case takes a second or two; the long forms are in tests/endurance.
#include "backend/net/Listener.h"
#include "backend/ChatRoom.h"
#include "backend/Server.h"
#include "base/Bytes.h"
#include "base/Context.h"
#include "base/Files.h"
#include "base/Guard.h"
#include "base/Json.h"
#include "base/TemporaryFolder.h"
#include "tests/support/LimitedChild.h"
#include "tests/support/Peer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/time.h>

#include <array>
#include <csignal>
#include <map>
#include <thread>

namespace backend {
namespace {

using namespace std::chrono_literals;
using tests::Account;
using tests::ChatPath;
using tests::LogIn;
using tests::MaskedChatFrame;
using tests::Peer;
using tests::Reaches;

ListenerOptions Quick() {
    return {
        .requestTime = 400ms, .idleTime = 1'600ms, .chatSilence = 1'000ms, .acceptPause = 100ms, .lingerTime = 400ms};
}

// The server on the wall clock, served from a thread of its own.
class ListenerTest : public testing::Test {
protected:
    ~ListenerTest() override {
        if (listener) listener->Stop();
        if (serving.joinable()) serving.join();
        listener.reset();
        EXPECT_EQ(base::CaughtExceptionCount(), 0);
    }

    void Start(ListenerOptions options = Quick()) {
        server = std::make_unique<Server>(ServerOptions{base::ContentFolder(), home.Path(), {}, 1});
        listener = std::make_unique<Listener>(*server, 0, options);
        port = Peer::PortOf(listener->Address());
        serving = std::thread([this] { listener->Run(); });
    }

    base::Context context;
    base::TemporaryFolder home;
    std::unique_ptr<Server> server;
    std::unique_ptr<Listener> listener;
    std::thread serving;
    unsigned short port = 0;
};

TEST_F(ListenerTest, AChatFloodIsHeldToAFewMessagesASecondAndTheFlooderStaysConnected) {
    // Long enough a silence that the flooder need not read its pings.
    ListenerOptions options = Quick();
    options.chatSilence = 10s;
    Start(options);
    Peer http(port);
    const Account flooder = LogIn(http, "flooder"), reader = LogIn(http, "reader");
    Peer mouth(port), ear(port);
    ASSERT_TRUE(mouth.Upgrade(ChatPath(flooder.id)));
    ASSERT_TRUE(ear.Upgrade(ChatPath(reader.id)));

    std::string flood;
    for (int i = 0; i < 300; ++i)
        flood += MaskedChatFrame("flood " + std::to_string(i));
    const auto start = Peer::Clock::now();
    ASSERT_TRUE(mouth.Send(flood));
    const int heard = ear.CountTexts(1'500ms);
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(Peer::Clock::now() - start).count();
    EXPECT_GE(heard, ChatRoom::kSpeakingBurst);
    EXPECT_LE(heard, ChatRoom::kSpeakingBurst + elapsed / ChatRoom::kSpeakingPace + 1);
    // What was not passed on is not kept either.
    const base::Json history =
        base::ParseJson(http.Post("/game/cache_cross_world_dialog", "{}", flooder.token).value().body).at("data");
    EXPECT_EQ(std::ssize(history), heard);

    // The flooder is told of what was not heard.
    EXPECT_GT(mouth.CountTexts(500ms), 0);

    // Once the pace allows, the flooder is heard again, and hears the others all along.
    std::this_thread::sleep_for(std::chrono::milliseconds(ChatRoom::kSpeakingPace));
    EXPECT_TRUE(Reaches(mouth, ear, "after the flood"));
    EXPECT_TRUE(Reaches(ear, mouth, "calm down"));
}

TEST_F(ListenerTest, ChatKeepsWhoAnswersPingsAndDropsWhoDoesNot) {
    Start();
    Peer http(port), answering(port), silent(port);
    ASSERT_TRUE(answering.Upgrade(ChatPath(LogIn(http, "answering").id)));
    ASSERT_TRUE(silent.Upgrade(ChatPath(LogIn(http, "silent").id)));
    bool silentClosed = false;
    std::thread watching([&] { silentClosed = silent.Closes(3'000ms); });
    // Three times the silence allowed, and longer than any request may take.
    EXPECT_FALSE(answering.Next(3'000ms));
    watching.join();
    EXPECT_TRUE(silentClosed);
    EXPECT_TRUE(answering.Open());
    EXPECT_GE(answering.pings, 2);
}

TEST_F(ListenerTest, TheChatIsRefusedBeforeItOpensToAnAddressThatNamesNoPlayerWhoHasLoggedIn) {
    Start();
    Peer http(port);
    const int known = LogIn(http, "known").id;
    for (const std::string& address :
         {std::string("/chat/x/eA=="), std::string("/chat/vorlek/%%%"), ChatPath(0), ChatPath(known + 1'000)}) {
        SCOPED_TRACE(address);
        Peer peer(port);
        ASSERT_TRUE(peer.AskUpgrade(address));
        const Peer::Answer answer = peer.Read().value_or(Peer::Answer{});
        EXPECT_EQ(answer.status, 403);
        EXPECT_NE(answer.head.find("Connection: close"), std::string::npos);
        EXPECT_TRUE(peer.Closes(2'000ms, true));
    }
    Peer peer(port);
    EXPECT_TRUE(peer.Upgrade(ChatPath(known)));
}

TEST_F(ListenerTest, APlayerHasOnlyAFewChatConnectionsAndThoseStillSpeakAndListen) {
    Start();
    Peer http(port);
    const int many = LogIn(http, "many").id, other = LogIn(http, "other").id;
    std::vector<std::unique_ptr<Peer>> mine;
    for (std::size_t i = 0; i < Listener::kChatsPerPlayer; ++i) {
        mine.push_back(std::make_unique<Peer>(port));
        ASSERT_TRUE(mine.back()->Upgrade(ChatPath(many)));
    }
    Peer extra(port), theirs(port);
    ASSERT_TRUE(extra.AskUpgrade(ChatPath(many)));
    EXPECT_EQ(extra.Read().value_or(Peer::Answer{}).status, 429);
    EXPECT_TRUE(extra.Closes(2'000ms, true));
    ASSERT_TRUE(theirs.Upgrade(ChatPath(other)));

    // Each of them hears what the others say, its own player's other connections too.
    const auto hears = [](Peer& peer, const std::string& text) {
        const std::optional<Peer::Frame> heard = peer.Next(2'000ms);
        return heard && heard->payload.find(text) != std::string::npos;
    };
    EXPECT_TRUE(Reaches(*mine.front(), theirs, "one of mine"));
    for (std::size_t i = 1; i < mine.size(); ++i)
        EXPECT_TRUE(hears(*mine[i], "one of mine"));
    ASSERT_TRUE(theirs.Send(MaskedChatFrame("to all of yours")));
    for (const std::unique_ptr<Peer>& each : mine)
        EXPECT_TRUE(hears(*each, "to all of yours"));

    // One that closes makes room for another.
    mine.pop_back();
    bool opened = false;
    for (int attempt = 0; attempt < 20 && !opened; ++attempt) {
        std::this_thread::sleep_for(50ms);
        opened = Peer(port).Upgrade(ChatPath(many));
    }
    EXPECT_TRUE(opened);
}

TEST_F(ListenerTest, PeersThatTakeTooLongAreClosed) {
    Start();
    const std::string head = "POST /game/channels_login HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 2\r\n\r\n{}";
    {
        SCOPED_TRACE("silent from the start");
        Peer peer(port);
        EXPECT_TRUE(peer.Closes(3'000ms));
    }
    {
        SCOPED_TRACE("half a head");
        Peer peer(port);
        peer.Send(head.substr(0, 30));
        EXPECT_TRUE(peer.Closes(3'000ms));
    }
    {
        SCOPED_TRACE("a byte at a time, each in time, the whole too late");
        Peer peer(port);
        bool closed = false;
        for (std::size_t at = 0; at < head.size() && !closed; ++at)
            closed = !peer.Send(head.substr(at, 1)) || peer.Closes(100ms);
        EXPECT_TRUE(closed);
    }
    {
        SCOPED_TRACE("kept alive, then silent");
        Peer peer(port);
        ASSERT_TRUE(peer.Send(head));
        ASSERT_EQ(peer.Read().value_or(Peer::Answer{}).status, 200);
        // Past a request's time it stays open for the next request, until the idle time is out.
        EXPECT_FALSE(peer.Closes(800ms));
        ASSERT_TRUE(peer.Send(head));
        ASSERT_EQ(peer.Read().value_or(Peer::Answer{}).status, 200);
        EXPECT_TRUE(peer.Closes(3'000ms));
    }
}

TEST_F(ListenerTest, ALargeAnswerTakenSlowlyButSteadilyComesWhole) {
    Start();
    std::filesystem::path largest;
    for (const auto& file : std::filesystem::recursive_directory_iterator(base::ContentFolder() / "server"))
        if (file.is_regular_file() && (largest.empty() || file.file_size() > std::filesystem::file_size(largest)))
            largest = file.path();
    const std::string path = "/" + largest.lexically_relative(base::ContentFolder() / "server").generic_string();
    const auto size = std::filesystem::file_size(largest);
    // Well past the idle time in all, though no piece waits long.
    Peer peer(port);
    peer.ReadSlowly(32 * 1024, 10ms);
    const auto start = Peer::Clock::now();
    ASSERT_TRUE(peer.Send("GET " + path + " HTTP/1.1\r\nHost: a\r\n\r\n"));
    const std::optional<Peer::Answer> answer = peer.Read(60'000ms);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->body.size(), size);
    EXPECT_GT(Peer::Clock::now() - start, Quick().idleTime) << "the test reads too fast to show anything";
}

TEST_F(ListenerTest, UnreadableRequestsGetAnAnswerAndThenAPoliteClose) {
    Start();
    const std::string tooLong(Server::kLargestBody + 1, 'x');
    const std::pair<std::string, int> cases[] = {
        {"POST /game/x HTTP/1.1\r\nHost: a\r\nContent-Length: " + std::to_string(tooLong.size()) + "\r\n\r\n" + tooLong,
         413},
        {"POST /game/x HTTP/1.1\r\nHost: a\r\nTransfer-Encoding: chunked\r\n\r\n" +
             fmt::format("{:x}\r\n", tooLong.size()) + tooLong + "\r\n0\r\n\r\n",
         413},
        {"GARBAGE\r\n\r\n", 400},
        {"GET / HTTP/1.1\r\nHost: a\r\nContent-Length: many\r\n\r\n", 400},
        {"GET / HTTP/7.1\r\nHost: a\r\n\r\n", 400},
        {"GET / HTTP/1.1\r\nHost: a\r\nX-Long: " + std::string(20'000, 'y') + "\r\n\r\n", 431},
        // The body's end cannot be told, or it is in a coding that is not understood.
        {"POST /game/channels_login HTTP/1.1\r\nHost: a\r\nTransfer-Encoding: gzip\r\n\r\n{}", 400},
        {"POST /game/channels_login HTTP/1.1\r\nHost: a\r\nTransfer-Encoding: chunked, gzip\r\n\r\n{}", 400},
        {"POST /game/channels_login HTTP/1.1\r\nHost: a\r\nTransfer-Encoding: gzip, chunked\r\n\r\n"
         "2\r\n{}\r\n0\r\n\r\n",
         501},
        // Chunked twice, whether on one line or on two.
        {"POST /game/channels_login HTTP/1.1\r\nHost: a\r\nTransfer-Encoding: chunked, chunked\r\n\r\n"
         "2\r\n{}\r\n0\r\n\r\n",
         400},
        {"POST /game/channels_login HTTP/1.1\r\nHost: a\r\nTransfer-Encoding: chunked\r\n"
         "Transfer-Encoding: chunked\r\n\r\n2\r\n{}\r\n0\r\n\r\n",
         400},
    };
    for (const auto& [request, status] : cases) {
        SCOPED_TRACE(request.substr(0, 60));
        Peer peer(port);
        peer.Send(request);
        EXPECT_EQ(peer.Read().value_or(Peer::Answer{}).status, status);
        EXPECT_TRUE(peer.Closes(2'000ms, true));
    }
}

// A server in a child process, which has a descriptor limit of its own; optionally it takes every free descriptor for
// a moment after it starts listening.
class ServerProcess : public tests::LimitedChild {
public:
    ServerProcess(const std::filesystem::path& home, rlim_t descriptors, std::chrono::milliseconds hogging = {},
                  ListenerOptions options = Quick())
        : LimitedChild(descriptors, [&](int line) { Serve(home, hogging, options, line); }),
          port(Peer::PortOf(Line().substr(0, Line().find(' ')))), largest(std::stoul(Line().substr(Line().find(' ')))) {
    }

    const unsigned short port;
    const std::size_t largest;

private:
    static void Serve(const std::filesystem::path& home, std::chrono::milliseconds hogging,
                      const ListenerOptions& options, int line) {
        Server server(ServerOptions{base::ContentFolder(), home, {}, 1});
        Listener listener(server, 0, options);
        // Given back by an alarm, which the server's loop does not notice: a thread would need descriptors of its own.
        if (hogging.count() > 0) {
            for (int descriptor;
                 s_taken < std::ssize(s_descriptors) && (descriptor = open("/dev/null", O_RDONLY)) >= 0;)
                s_descriptors[s_taken++] = descriptor;
            std::signal(SIGALRM, [](int) {
                for (int i = 0; i < s_taken; ++i)
                    close(s_descriptors[i]);
            });
            const long microseconds = std::chrono::duration_cast<std::chrono::microseconds>(hogging).count();
            itimerval alarm{{0, 0}, {microseconds / 1'000'000, microseconds % 1'000'000}};
            setitimer(ITIMER_REAL, &alarm, nullptr);
        }
        const std::string said = listener.Address() + ' ' + std::to_string(listener.LargestConnections()) + '\n';
        if (write(line, said.data(), said.size()) < 0) return;
        listener.Run();
    }

    static inline std::array<int, 1024> s_descriptors;
    static inline int s_taken = 0;
};

// How long a fresh player waits to log in, and the share of a core that the server used meanwhile.
std::pair<double, double> LoginUnderLoad(const ServerProcess& server, const std::string& uuid) {
    const auto start = Peer::Clock::now();
    const double cpu = server.CpuSeconds();
    Peer peer(server.port);
    EXPECT_GT(LogIn(peer, uuid, 30'000ms).id, 0);
    const double seconds = std::chrono::duration<double>(Peer::Clock::now() - start).count();
    return {seconds, (server.CpuSeconds() - cpu) / seconds};
}

TEST(ListenerLimitTest, IdleSocketsPastTheDescriptorLimitDelayALoginOnlyUntilTheyAreClosed) {
    const base::TemporaryFolder home;
    const ServerProcess server(home.Path(), 64);
    EXPECT_EQ(server.largest, 64 - Listener::kSpareDescriptors);
    std::vector<std::unique_ptr<Peer>> idle;
    for (int i = 0; i < 100; ++i)
        idle.push_back(std::make_unique<Peer>(server.port));
    std::this_thread::sleep_for(100ms);
    // Those over the limit wait to be accepted; the listening socket is one more.
    EXPECT_LE(server.Sockets(), server.largest + 1);

    const auto [seconds, share] = LoginUnderLoad(server, "newcomer");
    EXPECT_LT(seconds, 10);
    EXPECT_LT(share, 0.25);
}

TEST(ListenerLimitTest, ChatConnectionsPastTheDescriptorLimitTakeOnlyHalfTheSlotsAndALoginStillGetsIn) {
    const base::TemporaryFolder home;
    // Long enough that none of them is found silent during the test.
    ListenerOptions options = Quick();
    options.chatSilence = 60s;
    const ServerProcess server(home.Path(), 64, {}, options);
    std::vector<int> players;
    {
        Peer http(server.port);
        for (int i = 0; i < 30; ++i)
            players.push_back(LogIn(http, "chatter " + std::to_string(i)).id);
    }
    // As many for each as a player may have, all asked for before any answer is read.
    const int attempts = static_cast<int>(players.size() * Listener::kChatsPerPlayer);
    std::vector<std::unique_ptr<Peer>> chats;
    for (int i = 0; i < attempts; ++i) {
        chats.push_back(std::make_unique<Peer>(server.port));
        ASSERT_TRUE(chats.back()->AskUpgrade(ChatPath(players[i % players.size()])));
    }

    const auto [seconds, share] = LoginUnderLoad(server, "newcomer");
    EXPECT_LT(seconds, 10);
    EXPECT_LT(share, 0.25);

    std::map<int, int> statuses;
    std::vector<Peer*> open;
    for (const std::unique_ptr<Peer>& chat : chats) {
        const int status = chat->Read(10'000ms).value_or(Peer::Answer{}).status;
        ++statuses[status];
        if (status == 101) open.push_back(chat.get());
    }
    const int half = static_cast<int>(server.largest / 2);
    EXPECT_THAT(statuses, testing::ElementsAre(testing::Pair(101, half), testing::Pair(503, attempts - half)));
    // Those that got in speak and listen as ever.
    ASSERT_GE(open.size(), 2u);
    EXPECT_TRUE(Reaches(*open.front(), *open.back(), "still here"));
}

TEST(ListenerLimitTest, WithEverySlotTakenTheConnectionIdleTheLongestMakesRoomAndNoneInTheMiddleOfARequest) {
    const base::TemporaryFolder home;
    // Long enough that no deadline closes anything during the test.
    ListenerOptions options = Quick();
    options.requestTime = options.idleTime = 10s;
    const ServerProcess server(home.Path(), 64, {}, options);
    const std::string ask = "GET /api/server/_stm HTTP/1.1\r\nHost: a\r\n\r\n";
    // One part-way through its request, and one whose answer is larger than the sockets hold, which it does not read.
    Peer partial(server.port), slow(server.port);
    ASSERT_TRUE(partial.Send(ask.substr(0, 10)));
    std::filesystem::path largest;
    for (const auto& file : std::filesystem::recursive_directory_iterator(base::ContentFolder() / "server"))
        if (file.is_regular_file() && (largest.empty() || file.file_size() > std::filesystem::file_size(largest)))
            largest = file.path();
    slow.ReadSlowly(32 * 1024, 0ms);
    ASSERT_TRUE(slow.Send("GET /" + largest.lexically_relative(base::ContentFolder() / "server").generic_string() +
                          " HTTP/1.1\r\nHost: a\r\n\r\n"));
    // The other slots are taken by connections that have had their answer, one after the other.
    std::vector<std::unique_ptr<Peer>> idle;
    while (idle.size() + 2 < server.largest) {
        idle.push_back(std::make_unique<Peer>(server.port));
        ASSERT_TRUE(idle.back()->Send(ask));
        ASSERT_EQ(idle.back()->Read().value_or(Peer::Answer{}).status, 200);
    }

    // Each new player is let in in place of the connection that has been idle the longest.
    std::vector<std::unique_ptr<Peer>> newcomers;
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        newcomers.push_back(std::make_unique<Peer>(server.port));
        EXPECT_GT(LogIn(*newcomers.back(), "newcomer " + std::to_string(i), 2'000ms).id, 0);
        EXPECT_TRUE(idle[i]->Closes(1'000ms, true));
        EXPECT_FALSE(idle[i + 1]->Closes(50ms));
    }
    // Those in the middle of a request go on as if nothing had happened.
    ASSERT_TRUE(partial.Send(ask.substr(10)));
    EXPECT_EQ(partial.Read().value_or(Peer::Answer{}).status, 200);
    const std::optional<Peer::Answer> answer = slow.Read(30'000ms);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->body.size(), std::filesystem::file_size(largest));
}

// The sanitizers need descriptors of their own to check a call, and have none while every one is taken.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

TEST(ListenerLimitTest, AFailedAcceptWaitsBeforeTheNext) {
    if (kSanitized) GTEST_SKIP() << "the sanitizers cannot work without descriptors";
    const base::TemporaryFolder home;
    // Every descriptor is taken for a second and a half, so every accept fails until then.
    const ServerProcess server(home.Path(), 64, 1'500ms);
    const auto [seconds, share] = LoginUnderLoad(server, "patient");
    EXPECT_GT(seconds, 1);
    EXPECT_LT(seconds, 10);
    EXPECT_LT(share, 0.25);
}

} // namespace
} // namespace backend
