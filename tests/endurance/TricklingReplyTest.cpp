// The client program, as it ships, against a server whose login reply trickles in two bytes a second: well above any
// stall limit, and minutes for the whole reply. Everything else goes on to the local server and back as it is.
#include "app/LocalServer.h"
#include "base/Files.h"
#include "base/Json.h"
#include "base/TemporaryFolder.h"
#include "base/Text.h"
#include "tests/endurance/Forward.h"
#include "tests/endurance/SpawnDrive.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/Peer.h"

#include <gmock/gmock.h>

#include <sys/wait.h>

#include <atomic>
#include <chrono>
#include <iostream>
#include <mutex>
#include <thread>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using tests::LoopbackServer;

// What the login form says once the login has been given up, as of one lost on the way.
constexpr std::string_view kTold = "The server did not answer. Please try again.";

TEST(TricklingReplyEndurance, ALoginReplyThatTricklesInIsLetGoAndThePlayerIsToldAsOfALostOne) {
    const base::TemporaryFolder folder;
    const std::filesystem::path home = folder.Path() / "home", script = folder.Path() / "script",
                                answers = folder.Path() / "answers";
    const app::LocalServer local(home);
    const unsigned short port = tests::Peer::PortOf(local.Address());
    LoopbackServer server;
    std::mutex mutex;
    std::optional<Clock::time_point> asked;
    std::size_t replyBytes = 0;
    server.OnEveryOther([&](const engine::HttpRequest& request) {
        LoopbackServer::Reply reply = tests::Forward(port, request);
        if (!request.url.ends_with("/channels_login")) return reply;
        const std::scoped_lock lock(mutex);
        asked = asked.value_or(Clock::now());
        replyBytes = reply.body.size();
        reply.fault = LoopbackServer::Fault::Trickle;
        reply.pause = 500ms;
        return reply;
    });
    std::atomic<bool> serving = true;
    std::thread serve([&] {
        while (serving)
            server.Poll();
    });

    // The login form logs the guest in by itself, and the screen is read five times a second for 50 s after.
    std::string commands = "until form UILoginForm 60\n";
    for (int look = 0; look < 250; ++look)
        commands += "wait 0.2\ntree\n";
    base::WriteFile(script, commands + "state\n");
    const pid_t child =
        tests::SpawnDrive({"--home", home.string(), "--server", server.Url(""), "--realtime"}, script, answers);
    ASSERT_NE(child, 0);

    // The words are seen when the first answer that shows them comes.
    const Clock::time_point deadline = Clock::now() + 180s;
    std::optional<Clock::time_point> told;
    const auto look = [&] {
        if (!told && base::ReadFile(answers).value_or("").find(kTold) != std::string::npos) told = Clock::now();
    };
    int status = 0;
    while (waitpid(child, &status, WNOHANG) == 0) {
        look();
        if (Clock::now() > deadline) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            break;
        }
        std::this_thread::sleep_for(20ms);
    }
    look();
    serving = false;
    serve.join();

    ASSERT_TRUE(asked) << "The login never reached the server";
    const std::vector<std::string> lines = base::Tokens(base::ReadFile(answers).value_or(""), "\n");
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_EQ(lines.size(), 502u);
    EXPECT_GT(replyBytes, 90u); // Longer than the 45 s bound would take at two bytes a second.
    ASSERT_TRUE(told) << "The player was never told";
    const double seconds = std::chrono::duration<double>(*told - *asked).count();
    std::cout << fmt::format("told {:.1f} s after the login was asked; its reply of {} bytes would have taken {} s\n",
                             seconds, replyBytes, replyBytes / 2);
    EXPECT_LT(seconds, 45);
    EXPECT_THAT(base::ParseJson(lines.back()).at("forms").dump(), testing::HasSubstr("UILoginForm"));
    EXPECT_THAT(base::ReadFile(home / "logs/client.log").value_or(""), testing::HasSubstr("Timeout was reached"));
}

} // namespace
