// The server program, as it ships, under hostile load: a chat flood from one socket, and more idle sockets than it has
// descriptors. The long form is the full size: two thousand messages in a second, and four hundred sockets held
// against a limit of 256.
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

    const auto start = Peer::Clock::now();
    const double cpu = server.CpuSeconds();
    Peer newcomer(server.port);
    EXPECT_GT(LogIn(newcomer, "newcomer", 30'000ms).id, 0);
    const double seconds = std::chrono::duration<double>(Peer::Clock::now() - start).count();
    const double share = (server.CpuSeconds() - cpu) / seconds;
    std::cout << "logged in after " << seconds << " s, the server using " << share << " of a core\n";
    EXPECT_LT(seconds, 30);
    EXPECT_LT(share, 0.25);
}

} // namespace
