// The client program, as it ships, against a content server that never stops sending: every version file is an endless
// chunked body. The long form watches it for a minute rather than a few seconds.
#include "base/Files.h"
#include "base/Json.h"
#include "base/TemporaryFolder.h"
#include "base/Text.h"
#include "tests/endurance/LongForm.h"
#include "tests/support/LoopbackServer.h"

#include <gmock/gmock.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <iostream>
#include <thread>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using tests::LoopbackServer;

std::int64_t ResidentOf(pid_t process) {
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmRSS:")) return std::stoll(line.substr(6)) * 1024;
    return 0;
}

TEST(HostileContentEndurance, VersionFilesThatNeverEndLeaveTheClientSmallDrawingAndToldOfTheFailure) {
    const base::TemporaryFolder folder;
    const std::filesystem::path home = folder.Path() / "home", script = folder.Path() / "script",
                                answers = folder.Path() / "answers", shot = folder.Path() / "shot.png";
    const std::string files[] = {"ResourceVersion.txt", "TableConfig/ConfigVersion.xml",
                                 "HotCodeAssemblies/AssembliesVersion.dat"};
    LoopbackServer server;
    for (const std::string& file : files)
        server.On("/Default0/Android/" + file, {.fault = LoopbackServer::Fault::Endless});
    std::atomic<bool> serving = true;
    std::thread serve([&] {
        while (serving)
            server.Poll();
    });

    const int seconds = tests::ShortOrLong(8, 60);
    base::WriteFile(script, fmt::format("wait {}\nstate\nshot {}\n", seconds, shot.string()));
    const std::string program = (base::ExecutableFolder() / "vorlek-drive").string();
    const std::string address = server.Url("");
    std::vector<std::string> arguments = {program, "--home",     home.string(), "--server",
                                          address, "--realtime", "--resources", "updatable"};
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, script.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, answers.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    ASSERT_EQ(posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);

    // Watched until it ends, or killed once it has grown past the bound or run well past its time. A sanitized program
    // holds some 330 MiB of its own besides, in shadow memory and freed blocks kept aside, which says nothing of the
    // client, so it is given that much more.
#if __has_feature(address_sanitizer)
    constexpr std::int64_t kSanitizers = std::int64_t{400} << 20;
#else
    constexpr std::int64_t kSanitizers = 0;
#endif
    constexpr std::int64_t kBound = (std::int64_t{400} << 20) + kSanitizers;
    const Clock::time_point start = Clock::now(), deadline = start + std::chrono::seconds(seconds * 4 + 30);
    std::int64_t most = 0;
    int status = 0;
    while (waitpid(child, &status, WNOHANG) == 0) {
        most = std::max(most, ResidentOf(child));
        if (most >= kBound || Clock::now() > deadline) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            break;
        }
        std::this_thread::sleep_for(20ms);
    }
    const double took = std::chrono::duration<double>(Clock::now() - start).count();
    serving = false;
    serve.join();
    std::cout << fmt::format("at most {} MiB resident, {:.1f} s for a wait of {} s\n", most >> 20, took, seconds);

    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << base::ReadFile(answers).value_or("");
    EXPECT_LT(most, kBound);
    const std::vector<std::string> lines = base::Tokens(base::ReadFile(answers).value_or(""), "\n");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(base::ParseJson(lines[1]).at("procedure"), "ProcedureCheckVersion");
    EXPECT_TRUE(std::filesystem::file_size(shot) > 0);
    const std::string log = base::ReadFile(home / "logs/client.log").value_or("");
    EXPECT_THAT(log, testing::HasSubstr("Download failed!"));
    EXPECT_THAT(log, testing::HasSubstr("The answer is longer than the 4194304 bytes expected"));
    for (const std::string& file : files)
        EXPECT_EQ(server.CountOf("/Default0/Android/" + file), 7) << file;
}

} // namespace
