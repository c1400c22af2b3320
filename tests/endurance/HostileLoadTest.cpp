// The server program, as it ships, under hostile load: a chat flood from one socket, and more idle sockets than it has
// descriptors. The long form is the full size: two thousand messages in a second, and four hundred sockets held
// against a limit of 256.
#include "base/Bytes.h"
#include "base/Files.h"
#include "base/Json.h"
#include "base/TemporaryFolder.h"
#include "tests/endurance/LongForm.h"
#include "tests/support/Peer.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <iostream>
#include <thread>

namespace {

using namespace std::chrono_literals;
using tests::Peer;

// vorlek-server in a child process, under a descriptor limit of its own.
class ServerProgram {
public:
    ServerProgram(const std::filesystem::path& home, rlim_t descriptors) {
        const std::filesystem::path program = base::ExecutableFolder() / "vorlek-server";
        int output[2];
        if (pipe2(output, O_CLOEXEC) != 0) throw std::system_error(errno, std::generic_category(), "pipe");
        m_process = fork();
        if (m_process == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            rlimit limit{};
            getrlimit(RLIMIT_NOFILE, &limit);
            limit.rlim_cur = descriptors;
            setrlimit(RLIMIT_NOFILE, &limit);
            dup2(output[1], STDOUT_FILENO);
            execl(program.c_str(), program.c_str(), "--home", home.c_str(), nullptr);
            _exit(127);
        }
        close(output[1]);
        std::string address;
        for (char letter; read(output[0], &letter, 1) == 1 && letter != '\n';)
            address += letter;
        close(output[0]);
        if (!address.starts_with("http://")) throw std::runtime_error("the server did not start: " + program.string());
        port = Peer::PortOf(address);
    }
    ~ServerProgram() {
        kill(m_process, SIGKILL);
        waitpid(m_process, nullptr, 0);
    }

    double CpuSeconds() const { return tests::CpuSecondsOf(m_process); }

    unsigned short port = 0;

private:
    int m_process = -1;
};

int LogIn(Peer& peer, const std::string& uuid, std::chrono::milliseconds patience = 5'000ms) {
    const std::optional<Peer::Answer> answer =
        peer.Post("/game/channels_login", base::WriteJson({{"uuid", uuid}, {"area", 1}}), "", patience);
    if (!answer || answer->status != 200) return 0;
    return base::ParseJson(answer->body)["data"]["user_info"]["main"]["id"];
}

std::string ChatPath(int player) {
    return "/chat/vorlek/" + base::ToBase64("world1_" + std::to_string(player));
}

std::string ChatFrame(const std::string& text) {
    return Peer::Framed(Peer::kText, base::WriteJson({{"msgType", 0}, {"data", {{"content", text}}}}));
}

TEST(HostileLoadEndurance, OnePlayersChatFloodReachesTheOthersAsAFewMessagesASecond) {
    const base::TemporaryFolder home;
    const ServerProgram server(home.Path(), 1024);
    Peer http(server.port);
    const int flooder = LogIn(http, "flooder"), reader = LogIn(http, "reader");
    Peer mouth(server.port), ear(server.port);
    ASSERT_TRUE(mouth.Upgrade(ChatPath(flooder)));
    ASSERT_TRUE(ear.Upgrade(ChatPath(reader)));

    // Spread over a second, in tenths.
    const int messages = tests::ShortOrLong(300, 2'000);
    int heard = 0;
    for (int tenth = 0; tenth < 10; ++tenth) {
        std::string flood;
        for (int i = 0; i < messages / 10; ++i)
            flood += ChatFrame("flood " + std::to_string(tenth) + " " + std::to_string(i));
        ASSERT_TRUE(mouth.Send(flood));
        heard += ear.CountTexts(100ms);
    }
    heard += ear.CountTexts(500ms);
    std::cout << heard << " of " << messages << " heard\n";
    EXPECT_GT(heard, 0);
    EXPECT_LE(heard, 100);

    // The flooder still speaks, a little later, and still hears the others.
    std::this_thread::sleep_for(600ms);
    ASSERT_TRUE(mouth.Send(ChatFrame("after the flood")));
    const std::optional<Peer::Frame> late = ear.Next(2'000ms);
    ASSERT_TRUE(late);
    EXPECT_NE(late->payload.find("after the flood"), std::string::npos);
    ASSERT_TRUE(ear.Send(ChatFrame("calm down")));
    const std::optional<Peer::Frame> answer = mouth.Next(2'000ms);
    ASSERT_TRUE(answer);
    EXPECT_NE(answer->payload.find("calm down"), std::string::npos);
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
    EXPECT_GT(LogIn(newcomer, "newcomer", 30'000ms), 0);
    const double seconds = std::chrono::duration<double>(Peer::Clock::now() - start).count();
    const double share = (server.CpuSeconds() - cpu) / seconds;
    std::cout << "logged in after " << seconds << " s, the server using " << share << " of a core\n";
    EXPECT_LT(seconds, 30);
    EXPECT_LT(share, 0.25);
}

} // namespace
