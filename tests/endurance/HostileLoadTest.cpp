// The server program, as it ships, under hostile load: a chat flood from one socket, more idle sockets or chat
// connections than it has descriptors, and kept-alive connections in every slot. The long form is the full size: two
// thousand messages in a second, four hundred idle sockets held against a limit of 256, three hundred chat connections
// of 120 players against the same, and 224 kept-alive connections that each ask for something every 4 s.
#include "backend/net/Listener.h"
#include "base/Bytes.h"
#include "base/Files.h"
#include "base/Json.h"
#include "base/TemporaryFolder.h"
#include "tests/endurance/LongForm.h"
#include "tests/support/LimitedChild.h"
#include "tests/support/Peer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <iostream>
#include <thread>

namespace {

using namespace std::chrono_literals;
using tests::ChatPath;
using tests::LogIn;
using tests::MaskedChatFrame;
using tests::Peer;
using tests::Reaches;

// vorlek-server in a child process, under a descriptor limit of its own.
class ServerProgram : public tests::LimitedChild {
public:
    ServerProgram(const std::filesystem::path& home, rlim_t descriptors)
        : LimitedChild(descriptors,
                       [&](int line) {
                           const std::filesystem::path program = base::ExecutableFolder() / "vorlek-server";
                           dup2(line, STDOUT_FILENO);
                           execl(program.c_str(), program.c_str(), "--home", home.c_str(), nullptr);
                       }),
          port(Peer::PortOf(Line())) {}

    const unsigned short port;
};

// How long a new player waits to log in, and the share of a core that the server used meanwhile.
std::pair<double, double> LoginUnderLoad(const ServerProgram& server) {
    const auto start = Peer::Clock::now();
    const double cpu = server.CpuSeconds();
    Peer newcomer(server.port);
    EXPECT_GT(LogIn(newcomer, "newcomer", 30'000ms).id, 0);
    const double seconds = std::chrono::duration<double>(Peer::Clock::now() - start).count();
    return {seconds, (server.CpuSeconds() - cpu) / seconds};
}

TEST(HostileLoadEndurance, OnePlayersChatFloodReachesTheOthersAsAFewMessagesASecond) {
    const base::TemporaryFolder home;
    const ServerProgram server(home.Path(), 1024);
    Peer http(server.port);
    const int flooder = LogIn(http, "flooder").id, reader = LogIn(http, "reader").id;
    Peer mouth(server.port), ear(server.port);
    ASSERT_TRUE(mouth.Upgrade(ChatPath(flooder)));
    ASSERT_TRUE(ear.Upgrade(ChatPath(reader)));

    // Spread over a second, in tenths.
    const int messages = tests::ShortOrLong(300, 2'000);
    int heard = 0;
    for (int tenth = 0; tenth < 10; ++tenth) {
        std::string flood;
        for (int i = 0; i < messages / 10; ++i)
            flood += MaskedChatFrame("flood " + std::to_string(tenth) + " " + std::to_string(i));
        ASSERT_TRUE(mouth.Send(flood));
        heard += ear.CountTexts(100ms);
    }
    heard += ear.CountTexts(500ms);
    std::cout << heard << " of " << messages << " heard\n";
    EXPECT_GT(heard, 0);
    EXPECT_LE(heard, 100);

    // The flooder is told of each message that went past the pace, and then still speaks, a little later, and still
    // hears the others.
    EXPECT_EQ(mouth.CountTexts(600ms), messages - heard);
    EXPECT_TRUE(Reaches(mouth, ear, "after the flood"));
    EXPECT_TRUE(Reaches(ear, mouth, "calm down"));
}

TEST(HostileLoadEndurance, IdleSocketsPastTheDescriptorLimitLetANewPlayerInAndTheServerRest) {
    const base::TemporaryFolder home;
    const ServerProgram server(home.Path(), tests::ShortOrLong(64, 256));
    std::vector<std::unique_ptr<Peer>> idle;
    for (int i = 0; i < tests::ShortOrLong(40, 400); ++i)
        idle.push_back(std::make_unique<Peer>(server.port));

    const auto [seconds, share] = LoginUnderLoad(server);
    std::cout << "logged in after " << seconds << " s, the server using " << share << " of a core\n";
    EXPECT_LT(seconds, 30);
    EXPECT_LT(share, 0.25);
}

TEST(HostileLoadEndurance, ChatConnectionsPastTheDescriptorLimitLetANewPlayerIn) {
    const base::TemporaryFolder home;
    const ServerProgram server(home.Path(), tests::ShortOrLong(64, 256));
    std::vector<int> players;
    {
        Peer http(server.port);
        for (int i = 0; i < tests::ShortOrLong(30, 120); ++i)
            players.push_back(LogIn(http, "chatter " + std::to_string(i)).id);
    }
    // All asked for at once, and held whatever the answer; none long enough to be pinged.
    const int attempts = tests::ShortOrLong(75, 300);
    std::vector<std::unique_ptr<Peer>> chats;
    for (int i = 0; i < attempts; ++i) {
        chats.push_back(std::make_unique<Peer>(server.port));
        ASSERT_TRUE(chats.back()->AskUpgrade(ChatPath(players[i % players.size()])));
    }

    const auto [seconds, share] = LoginUnderLoad(server);

    std::vector<Peer*> open;
    for (const std::unique_ptr<Peer>& chat : chats)
        if (chat->Read(10'000ms).value_or(Peer::Answer{}).status == 101) open.push_back(chat.get());
    std::cout << "logged in after " << seconds << " s, the server using " << share << " of a core; " << open.size()
              << " of " << attempts << " chat connections opened\n";
    EXPECT_LT(seconds, 6);
    // It has all the refusals to write meanwhile, but no loop that spins.
    EXPECT_LT(share, 0.5);
    // Those that got in still speak and listen.
    ASSERT_GE(open.size(), 2u);
    EXPECT_TRUE(Reaches(*open.front(), *open.back(), "still here"));
}

// Many connections kept alive, each asking for something small in its turn, every `pace`, for `hold`; a connection
// that the server closes is opened again at once. It all stops when this goes, if it has not already.
class KeptAliveCrowd {
public:
    KeptAliveCrowd(unsigned short port, std::size_t connections, Peer::Milliseconds pace, Peer::Milliseconds hold)
        : m_port(port), m_pace(pace), m_end(Peer::Clock::now() + hold) {
        // Every one open and answered before the crowd starts its rounds.
        for (std::size_t i = 0; i < connections; ++i) {
            m_peers.push_back(std::make_unique<Peer>(port));
            if (!Ask(*m_peers.back())) throw std::runtime_error("the crowd was not let in");
        }
        m_asking = std::thread([this] { Go(); });
    }
    ~KeptAliveCrowd() {
        m_stop = true;
        m_asking.join();
    }

    /// Requests answered, after the first on each connection.
    int Answered() const { return m_answered; }
    /// Connections that the server closed and that were opened again.
    int Reopened() const { return m_reopened; }

private:
    static bool Ask(Peer& peer) {
        return peer.Send("GET /api/server/_stm HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n") &&
               peer.Read(Peer::Milliseconds(2'000)).value_or(Peer::Answer{}).status == 200;
    }

    void Go() {
        const auto gap = m_pace / m_peers.size();
        auto next = Peer::Clock::now();
        for (std::size_t turn = 0; !m_stop && Peer::Clock::now() < m_end; turn = (turn + 1) % m_peers.size()) {
            std::this_thread::sleep_until(next += gap);
            if (Ask(*m_peers[turn])) {
                ++m_answered;
                continue;
            }
            try {
                m_peers[turn] = std::make_unique<Peer>(m_port);
                ++m_reopened;
            } catch (const std::exception&) {
            }
        }
        m_peers.clear();
    }

    const unsigned short m_port;
    const Peer::Milliseconds m_pace;
    const Peer::Clock::time_point m_end;
    std::vector<std::unique_ptr<Peer>> m_peers;
    std::atomic<bool> m_stop = false;
    std::atomic<int> m_answered = 0, m_reopened = 0;
    std::thread m_asking;
};

TEST(HostileLoadEndurance, KeptAliveConnectionsInEverySlotMakeRoomForANewPlayer) {
    const base::TemporaryFolder home;
    const int descriptors = tests::ShortOrLong(64, 256);
    const ServerProgram server(home.Path(), descriptors);
    // Asking well within the 15 s that a kept-alive connection may wait, and holding on for longer than a login may.
    const std::chrono::seconds hold(tests::ShortOrLong(8, 20));
    const KeptAliveCrowd crowd(server.port, descriptors - backend::Listener::kSpareDescriptors, 4s, hold);

    const auto [seconds, share] = LoginUnderLoad(server);
    // The crowd goes on, opening again what was closed for room, and the server has no more to do than answer it.
    const int reopened = crowd.Reopened();
    const double cpu = server.CpuSeconds();
    const std::chrono::seconds after(tests::ShortOrLong(2, 10));
    std::this_thread::sleep_for(after);
    const double rest = (server.CpuSeconds() - cpu) / static_cast<double>(after.count());
    std::cout << "logged in after " << seconds << " s, " << reopened << " of the crowd's connections opened again by "
              << "then; " << crowd.Answered() << " of its requests answered in all, " << crowd.Reopened()
              << " connections opened again, the server using " << rest << " of a core over the " << after.count()
              << " s after the login\n";
    EXPECT_LT(seconds, 5);
    EXPECT_LT(rest, 0.25);
}

} // namespace
