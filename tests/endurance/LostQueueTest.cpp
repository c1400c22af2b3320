// The client program, as it ships, against the local server program behind a line that loses the replies of six
// commands in a row, from the settlement of the tutorial's run on: each command reaches the server and is carried out,
// and the client hears nothing of it. After the hall and 120 taps the client must either show what the server holds or
// have told the player that the connection was lost and stand at the login.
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
using tests::LoopbackServer;

constexpr int kLost = 6;

// Runs the script to its end, or kills it after seven minutes. Answers the lines that it wrote.
std::vector<base::Json> Drive(std::vector<std::string> arguments, const std::filesystem::path& folder,
                              const std::string& commands) {
    const std::filesystem::path script = folder / "script", answers = folder / "answers";
    base::WriteFile(script, commands);
    const pid_t child = tests::SpawnDrive(std::move(arguments), script, answers);
    EXPECT_NE(child, 0);
    const auto deadline = std::chrono::steady_clock::now() + 420s;
    int status = 0;
    while (child && waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            ADD_FAILURE() << "the script did not end: " << commands;
        }
        std::this_thread::sleep_for(50ms);
    }
    std::vector<base::Json> lines;
    for (const std::string& line : base::Tokens(base::ReadFile(answers).value_or(""), "\n"))
        lines.push_back(base::ParseJson(line));
    return lines;
}

// Some four minutes on the wall clock, so only in the long form.
TEST(LostQueueEndurance, SixLostRepliesLeaveTheServersStateOnScreenOrThePlayerToldAtTheLogin) {
    if (!std::getenv("VORLEK_LONG")) GTEST_SKIP() << "VORLEK_LONG=1 runs it";
    const base::TemporaryFolder folder;
    const std::filesystem::path home = folder.Path() / "home";
    const app::LocalServer local(home);
    const unsigned short port = tests::Peer::PortOf(local.Address());

    LoopbackServer line;
    std::mutex mutex;
    std::vector<std::string> lost;
    line.OnEveryOther([&](const engine::HttpRequest& request) {
        LoopbackServer::Reply reply = tests::Forward(port, request);
        const std::scoped_lock lock(mutex);
        const std::string command = request.url.substr(request.url.rfind('/') + 1);
        const bool losing = !lost.empty() || command == "chapter_statement";
        if (request.method == "POST" && losing && std::ssize(lost) < kLost) {
            lost.push_back(command);
            reply.fault = LoopbackServer::Fault::CloseSilently;
        }
        return reply;
    });
    std::atomic<bool> serving = true;
    std::thread serve([&] {
        while (serving)
            line.Poll();
    });

    // The screen after the run, and at the end, if asked for.
    const char* shots = std::getenv("VORLEK_SHOTS");
    const auto shot = [&](const char* name) { return shots ? fmt::format("shot {}/{}.png\n", shots, name) : ""; };
    const std::vector<base::Json> played =
        Drive({"--home", home.string(), "--server", line.Url(""), "--realtime", "--seed", "3"}, folder.Path(),
              "login\nuntil procedure ProcedureBattle 60\nplay 150\nwait 10\n" + shot("after-the-run") +
                  "state\nwait 10\ndismiss\nmonkey 120\nwait 20\n" + shot("after-the-taps") + "state\n");
    serving = false;
    serve.join();
    ASSERT_FALSE(played.empty());
    const base::Json& client = played.back();
    ASSERT_TRUE(client.contains("forms")) << [&] {
        std::string answers;
        for (const base::Json& answer : played)
            answers += answer.dump().substr(0, 300) + "\n";
        return answers;
    }();

    // What the server holds, as a login straight to it shows it.
    const std::vector<base::Json> fresh = Drive({"--home", home.string(), "--server", local.Address(), "--realtime"},
                                                folder.Path(), "login\nwait 5\nstate\n");
    ASSERT_FALSE(fresh.empty());
    const base::Json& server = fresh.back().at("main");

    const std::string figures = fmt::format(
        "lost: {}\nclient: {} with {}, chapter {}, gold {}, diamonds {}\nserver: chapter {}, gold {}, diamonds {}\n",
        base::Join(lost, ", "), client.value("procedure", "?"), client.at("forms").dump(),
        client.at("main").value("chapter", -1), client.at("main").value("money", -1),
        client.at("main").value("jade", -1), server.value("chapter", -1), server.value("money", -1),
        server.value("jade", -1));
    std::cout << figures;
    ASSERT_FALSE(lost.empty()) << "the road never reached the settlement";
    const bool atLogin =
        client.value("procedure", "") == "ProcedureLogin" && base::Contains(client.at("forms").dump(), "UILoginForm");
    const bool told = base::Contains(base::ReadFile(home / "logs/client.log").value_or(""), "connection to the server");
    if (atLogin) {
        EXPECT_TRUE(told) << figures;
    } else {
        for (const char* figure : {"chapter", "money", "jade"})
            EXPECT_EQ(client.at("main").value(figure, -1), server.value(figure, -2)) << figure << "\n" << figures;
    }
}

} // namespace
