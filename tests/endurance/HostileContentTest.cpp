// The client program, as it ships, against hostile content servers: one whose version files are endless chunked bodies,
// and one whose version list unpacks to far more than it lists. The long forms watch for a minute rather than seconds.
#include "base/Files.h"
#include "base/Json.h"
#include "base/TemporaryFolder.h"
#include "base/Text.h"
#include "framework/resource/ResourceList.h"
#include "tests/endurance/LongForm.h"
#include "tests/endurance/SpawnDrive.h"
#include "tests/support/Bombs.h"
#include "tests/support/LoopbackServer.h"

#include <gmock/gmock.h>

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

// A sanitized program holds some 330 MiB of its own besides, in shadow memory and freed blocks kept aside, which says
// nothing of the client, so its bounds are that much more.
#if __has_feature(address_sanitizer)
constexpr std::int64_t kSanitizers = std::int64_t{400} << 20;
#else
constexpr std::int64_t kSanitizers = 0;
#endif

// What one run of the program showed: each answer, and how long after the launch it came.
struct Watched {
    std::int64_t most = 0; // Resident.
    int status = 0;
    double took = 0;
    std::vector<std::string> lines;
    std::vector<double> seconds;
};

// One run of `vorlek-drive --realtime --resources updatable` against `server`, which is served on a thread of its own
// meanwhile, with `script` as its input. It is killed if it grows to `bound`.
Watched WatchDrive(LoopbackServer& server, const std::filesystem::path& folder, const std::string& script, int seconds,
                   std::int64_t bound) {
    const std::filesystem::path home = folder / "home", input = folder / "script", answers = folder / "answers";
    base::WriteFile(input, script);
    std::atomic<bool> serving = true;
    std::thread serve([&] {
        while (serving)
            server.Poll();
    });

    Watched watched;
    const pid_t child = tests::SpawnDrive(
        {"--home", home.string(), "--server", server.Url(""), "--realtime", "--resources", "updatable"}, input,
        answers);
    if (!child) ADD_FAILURE() << "vorlek-drive did not start";

    // Watched until it ends, or killed once it has grown past the bound or run well past its time.
    const Clock::time_point start = Clock::now(), deadline = start + std::chrono::seconds(seconds * 4 + 30);
    while (child && waitpid(child, &watched.status, WNOHANG) == 0) {
        watched.most = std::max(watched.most, ResidentOf(child));
        const std::string text = base::ReadFile(answers).value_or("");
        for (; std::ranges::count(text, '\n') > std::ssize(watched.seconds);)
            watched.seconds.push_back(std::chrono::duration<double>(Clock::now() - start).count());
        if (watched.most >= bound || Clock::now() > deadline) {
            kill(child, SIGKILL);
            waitpid(child, &watched.status, 0);
            break;
        }
        std::this_thread::sleep_for(20ms);
    }
    watched.took = std::chrono::duration<double>(Clock::now() - start).count();
    for (const std::string text = base::ReadFile(answers).value_or("");
         std::ranges::count(text, '\n') > std::ssize(watched.seconds);)
        watched.seconds.push_back(watched.took);
    serving = false;
    serve.join();
    watched.lines = base::Tokens(base::ReadFile(answers).value_or(""), "\n");
    return watched;
}

TEST(HostileContentEndurance, VersionFilesThatNeverEndLeaveTheClientSmallDrawingAndToldOfTheFailure) {
    const base::TemporaryFolder folder;
    const std::filesystem::path shot = folder.Path() / "shot.png";
    const std::string files[] = {"ResourceVersion.txt", "TableConfig/ConfigVersion.xml",
                                 "HotCodeAssemblies/AssembliesVersion.dat"};
    LoopbackServer server;
    for (const std::string& file : files)
        server.On("/Default0/Android/" + file, {.fault = LoopbackServer::Fault::Endless});

    const int seconds = tests::ShortOrLong(8, 60);
    constexpr std::int64_t kBound = (std::int64_t{400} << 20) + kSanitizers;
    const Watched watched = WatchDrive(
        server, folder.Path(), fmt::format("wait {}\nstate\nshot {}\n", seconds, shot.string()), seconds, kBound);
    std::cout << fmt::format("at most {} MiB resident, {:.1f} s for a wait of {} s\n", watched.most >> 20, watched.took,
                             seconds);

    EXPECT_TRUE(WIFEXITED(watched.status) && WEXITSTATUS(watched.status) == 0);
    EXPECT_LT(watched.most, kBound);
    ASSERT_EQ(watched.lines.size(), 3u);
    EXPECT_EQ(base::ParseJson(watched.lines[1]).at("procedure"), "ProcedureCheckVersion");
    EXPECT_TRUE(std::filesystem::file_size(shot) > 0);
    const std::string log = base::ReadFile(folder.Path() / "home/logs/client.log").value_or("");
    EXPECT_THAT(log, testing::HasSubstr("Download failed!"));
    EXPECT_THAT(log, testing::HasSubstr("The answer is longer than the 4194304 bytes expected"));
    for (const std::string& file : files)
        EXPECT_EQ(server.CountOf("/Default0/Android/" + file), 7) << file;
}

// A content server that lists the version list at about its length, 516 bytes, and serves under the right CRC half a
// MiB that unpacks to 512 MiB. The try fails as a damaged download does, having unpacked no more than the list's
// length, and the frames go on. How long the longest second of play took, each second a `wait 1`, is printed for the
// figures.
TEST(HostileContentEndurance, AVersionListThatUnpacksFarPastItsLengthFailsAndLeavesTheClientSmallAndDrawing) {
    const base::TemporaryFolder folder;
    const std::filesystem::path shot = folder.Path() / "shot.png", tree = base::ContentFolder() / "server";
    const std::string bomb = tests::CompressedZeros(std::int64_t{512} << 20);
    base::Json version = base::ParseJson(base::ReadFile(tree / "Default0/Android/ResourceVersion.txt").value());
    const int listHashCode = version.at("VersionListHashCode").get<int>() ^ 1;
    version["InternalResourceVersion"] = version.at("InternalResourceVersion").get<int>() ^ 1;
    version["VersionListLength"] = 516;
    version["VersionListHashCode"] = listHashCode;
    version["VersionListZipLength"] = std::ssize(bomb);
    version["VersionListZipHashCode"] = framework::HashCodeOf(bomb);
    const std::string listAddress = "/Default0/Android/" + framework::ResourceList::RemoteName(listHashCode);
    LoopbackServer server;
    server.ServeFolder(tree);
    server.On("/Default0/Android/ResourceVersion.txt", {.body = base::WriteJson(version)});
    server.On(listAddress, {.body = bomb});

    const int seconds = tests::ShortOrLong(10, 60);
    std::string script = "state\n";
    for (int second = 0; second < seconds; ++second)
        script += "wait 1\n";
    script += fmt::format("state\nshot {}\n", shot.string());
    const std::int64_t bound = (std::int64_t{160} << 20) + kSanitizers;
    const Watched watched = WatchDrive(server, folder.Path(), script, seconds, bound);

    // Each wait of a second, from the answer before it to its own.
    double longest = 0;
    for (std::size_t line = 1; line <= static_cast<std::size_t>(seconds) && line < watched.seconds.size(); ++line)
        longest = std::max(longest, watched.seconds[line] - watched.seconds[line - 1]);
    std::cout << fmt::format("at most {} MiB resident; the longest second of play took {:.2f} s\n", watched.most >> 20,
                             longest);
    EXPECT_TRUE(WIFEXITED(watched.status) && WEXITSTATUS(watched.status) == 0);
    EXPECT_LT(watched.most, bound);
    ASSERT_EQ(watched.lines.size(), static_cast<std::size_t>(seconds) + 3);
    EXPECT_EQ(base::ParseJson(watched.lines[seconds + 1]).at("procedure"), "ProcedureCheckVersion");
    EXPECT_TRUE(std::filesystem::file_size(shot) > 0);
    const std::string log = base::ReadFile(folder.Path() / "home/logs/client.log").value_or("");
    EXPECT_THAT(log,
                testing::HasSubstr("failure, error message 'The download does not have the listed length and CRC.'"));
    EXPECT_EQ(server.CountOf(listAddress), 1);
}

} // namespace
