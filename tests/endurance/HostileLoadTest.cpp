// The server program, as it ships, under hostile load: a chat flood from one socket, and more idle sockets or chat
// connections than it has descriptors. The long form is the full size: two thousand messages in a second, four hundred
// idle sockets held against a limit of 256, and three hundred chat connections of 120 players against the same.
#include "base/Bytes.h"
#include "base/Files.h"
#include "base/Json.h"
#include "base/TemporaryFolder.h"
#include "tests/endurance/LongForm.h"
#include "tests/support/LimitedChild.h"
#include "tests/support/Peer.h"

#include <gtest/gtest.h>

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

    // The flooder still speaks, a little later, and still hears the others.
    std::this_thread::sleep_for(600ms);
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

} // namespace
