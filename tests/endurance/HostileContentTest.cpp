// The client program, as it ships, against hostile content servers: one whose version files are endless chunked bodies,
// one whose version list unpacks to far more than it lists, and one whose art claims to be huge. The long forms watch
// for a minute rather than seconds.
#include "base/Bytes.h"
#include "base/Files.h"
#include "base/Json.h"
#include "base/TemporaryFolder.h"
#include "base/Text.h"
#include "engine/render/Bitmap.h"
#include "framework/resource/Archive.h"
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
#include <functional>
#include <iostream>
#include <thread>
#include <unordered_map>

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

// The served content with its art pack in place of the packed one, each sprite's bytes given by `bake` from its path
// and its packed bytes, rightly listed under a new version.
void ServeArt(LoopbackServer& server, const std::function<std::string(std::string_view, std::string_view)>& bake) {
    using framework::HashCodeOf;
    const std::filesystem::path content = base::ContentFolder();
    const std::string folder = "/Default0/Android/";
    framework::ResourceList list = framework::ResourceList::Parse(
        base::ReadFile(content / "package" / framework::ResourceList::kLocalName).value());
    framework::PackInfo& art = *std::ranges::find(list.Packs, "art", &framework::PackInfo::Name);
    const std::string packed = base::ReadFile(content / "package" / art.LocalName()).value();
    framework::Archive files;
    for (const auto& [name, bytes] : framework::ViewArchive(packed))
        files.emplace(name, bytes.starts_with("sprite ") ? bake(name, bytes) : std::string(bytes));
    // So that the pack is new to the client even where every sprite is as packed.
    files.emplace("Assets/Served.txt", "served as an update");
    const std::string pack = framework::WriteArchive(files), zipped = base::Compress(pack);
    art.Length = static_cast<int>(pack.size());
    art.HashCode = HashCodeOf(pack);
    art.ZipLength = static_cast<int>(zipped.size());
    art.ZipHashCode = HashCodeOf(zipped);
    list.Version ^= 1;
    const std::string text = list.Write(), zippedList = base::Compress(text);

    server.ServeFolder(content / "server");
    // What the launch reads from the same root after the update, so that it goes on to the login.
    for (const std::string file : {"ServerList", "Notice"})
        server.On("/serverList/vorlek/Vorlek_Douyin_" + file + ".json",
                  {.body = base::ReadFile(content / "seed" / (file + ".json")).value()});
    server.On(folder + art.RemoteName(), {.body = zipped});
    server.On(folder + framework::ResourceList::RemoteName(HashCodeOf(text)), {.body = zippedList});
    server.On(folder + "ResourceVersion.txt",
              {.body = base::WriteJson({{"InternalResourceVersion", list.Version},
                                        {"VersionListLength", std::ssize(text)},
                                        {"VersionListHashCode", HashCodeOf(text)},
                                        {"VersionListZipLength", std::ssize(zippedList)},
                                        {"VersionListZipHashCode", HashCodeOf(zippedList)}})});
    std::cout << fmt::format("the art pack: {} files, {} KiB, {} KiB as sent\n", files.size(), pack.size() >> 10,
                             zipped.size() >> 10);
}

// A baked sprite whose head claims `width` x `height` pixels, with a zstd frame that declares exactly that many.
std::string Claiming(std::string_view baked, int width, int height, const std::string& pixels) {
    std::vector<std::string> head = base::Tokens(std::string(baked.substr(0, baked.find('\n'))), " ");
    head[1] = std::to_string(width);
    head[2] = std::to_string(height);
    std::string claimed;
    for (const std::string& word : head)
        claimed += (claimed.empty() ? "" : " ") + word;
    return claimed + "\n" + pixels;
}

// How much of a picture its commonest colour covers: the background where no art is drawn.
double CommonestShare(const std::filesystem::path& picture) {
    const std::optional<engine::Bitmap> pixels = engine::Bitmap::Decode(base::ReadFile(picture).value_or(""));
    if (!pixels || pixels->Empty()) return 1;
    std::unordered_map<std::uint32_t, int> counts;
    int most = 0;
    for (const std::uint32_t pixel : pixels->pixels)
        most = std::max(most, ++counts[pixel]);
    return static_cast<double>(most) / static_cast<double>(pixels->pixels.size());
}

struct ArtRun {
    Watched watched;
    // The longest `wait 1` and `shot`, each from the answer before it to its own.
    double longest = 0;
    base::Json state;
    std::string log;
    // Of the last picture, at the login.
    double background = 1;
};

// An updatable launch against `server`: a picture and a second of play, over and over, through the update and the
// procedures after it, then on at the login.
ArtRun RunArt(LoopbackServer& server, const std::filesystem::path& folder, std::int64_t bound) {
    const int seconds = tests::ShortOrLong(6, 40);
    std::vector<std::string> commands;
    const auto playing = [&](int times) {
        for (int second = 0; second < times; ++second) {
            commands.push_back(fmt::format("shot {}", (folder / fmt::format("shot{}.png", commands.size())).string()));
            commands.push_back("wait 1");
        }
    };
    playing(3);
    commands.push_back("tap m_Btn_Sure");
    commands.push_back("until procedure ProcedureLogin");
    playing(seconds);
    commands.push_back(fmt::format("shot {}", (folder / "shot.png").string()));
    commands.push_back("state");
    std::string script;
    for (const std::string& command : commands)
        script += command + "\n";

    ArtRun run{.watched = WatchDrive(server, folder, script, seconds + 30, bound)};
    const Watched& watched = run.watched;
    for (std::size_t line = 1; line < commands.size() && line < watched.seconds.size(); ++line)
        if (commands[line].starts_with("wait") || commands[line].starts_with("shot"))
            run.longest = std::max(run.longest, watched.seconds[line] - watched.seconds[line - 1]);
    if (watched.lines.size() == commands.size()) run.state = base::ParseJson(watched.lines.back());
    run.log = base::ReadFile(folder / "home/logs/client.log").value_or("");
    run.background = CommonestShare(folder / "shot.png");
    std::cout << fmt::format("at most {} MiB resident; the longest wait or picture took {:.2f} s; {} of {} answers; "
                             "{:.0f}% of the login's picture one colour\n",
                             watched.most >> 20, run.longest, watched.lines.size(), commands.size(),
                             run.background * 100);
    return run;
}

// What every such launch must show: it ended well at the login, small, and no picture or second of play took long.
void ExpectTheLaunchWentOn(const ArtRun& run, std::int64_t bound) {
    EXPECT_TRUE(WIFEXITED(run.watched.status) && WEXITSTATUS(run.watched.status) == 0);
    EXPECT_LT(run.watched.most, bound);
    EXPECT_LT(run.longest, 1.5);
    ASSERT_TRUE(run.state.is_object());
    EXPECT_EQ(run.state.at("procedure"), "ProcedureLogin");
}

// In a sanitized program the pictures unpacked and let go wait besides in its quarantine of freed blocks, 256 MiB,
// before their memory is used again.
#if __has_feature(address_sanitizer)
constexpr std::int64_t kFreedPictures = std::int64_t{256} << 20;
#else
constexpr std::int64_t kFreedPictures = 0;
#endif
constexpr std::int64_t kArtBound = (std::int64_t{200} << 20) + kSanitizers + kFreedPictures;

// An art pack, rightly listed, whose every sprite's head claims 8192 x 8192 pixels and holds a zstd frame that declares
// exactly that many, 256 MiB of zeros in some 8 KiB. Each is refused before anything is unpacked and drawn as missing:
// the login is the background and its texts. The launch goes on to it, and the frames keep their pace.
TEST(HostileContentEndurance, ArtThatClaimsToBeHugeIsRefusedAndTheLaunchGoesOnSmallAndDrawing) {
    const base::TemporaryFolder folder;
    const std::string zeros = tests::PackedBytes(std::int64_t{8192} * 8192 * 4);
    LoopbackServer server;
    ServeArt(server, [&](std::string_view, std::string_view baked) { return Claiming(baked, 8192, 8192, zeros); });
    const ArtRun run = RunArt(server, folder.Path(), kArtBound);

    ExpectTheLaunchWentOn(run, kArtBound);
    EXPECT_THAT(run.state.at("missing_assets").dump(), testing::HasSubstr("login_backdrop"));
    EXPECT_GT(run.background, 0.9);
    const std::string refusal = "The picture \"login_backdrop\" claims 8192 x 8192 pixels, more than the engine draws";
    EXPECT_THAT(run.log, testing::HasSubstr(refusal));
    EXPECT_EQ(run.log.find(refusal), run.log.rfind(refusal)) << "logged once";
}

// Only the login's backdrop claims to be huge: it alone is missing, and the rest of the pack draws.
TEST(HostileContentEndurance, ArtWithOneSpriteThatClaimsToBeHugeLeavesTheRestOfItsPackDrawing) {
    const base::TemporaryFolder folder;
    const std::string zeros = tests::PackedBytes(std::int64_t{8192} * 8192 * 4);
    LoopbackServer server;
    ServeArt(server, [&](std::string_view path, std::string_view baked) {
        return path.ends_with("/login_backdrop.png") ? Claiming(baked, 8192, 8192, zeros) : std::string(baked);
    });
    const ArtRun run = RunArt(server, folder.Path(), kArtBound);

    ExpectTheLaunchWentOn(run, kArtBound);
    EXPECT_EQ(run.state.at("missing_assets"), base::Json::array({"login_backdrop"}));
    EXPECT_LT(run.background, 0.9);
}

// Every sprite claims as much as the engine draws, 2048 x 2048 of white, and has it: each is unpacked when first drawn,
// 16 MiB at a time, yet what the texture cache holds unpacked stays within its budget, and each frame unpacks only so
// much, putting off the rest to the frames after.
TEST(HostileContentEndurance, ArtAsLargeAsTheBoundEverywhereStaysWithinTheCachesBudget) {
    const base::TemporaryFolder folder;
    const std::string white = tests::PackedBytes(std::int64_t{2048} * 2048 * 4, '\xFF');
    LoopbackServer server;
    ServeArt(server, [&](std::string_view, std::string_view baked) { return Claiming(baked, 2048, 2048, white); });
    const ArtRun run = RunArt(server, folder.Path(), kArtBound);

    ExpectTheLaunchWentOn(run, kArtBound);
    EXPECT_EQ(run.state.at("missing_assets"), base::Json::array());
    EXPECT_THAT(run.log, testing::Not(testing::HasSubstr("more than the engine draws")));
}

// The same launch with the art rightly made, each sprite as the packer baked it: nothing is missing or refused, and
// the login is drawn whole.
TEST(HostileContentEndurance, ArtRightlyMadeDrawsAsBeforeThroughTheSameLaunch) {
    const base::TemporaryFolder folder;
    LoopbackServer server;
    ServeArt(server, [](std::string_view, std::string_view baked) { return std::string(baked); });
    const ArtRun run = RunArt(server, folder.Path(), kArtBound);

    ExpectTheLaunchWentOn(run, kArtBound);
    EXPECT_EQ(run.state.at("missing_assets"), base::Json::array());
    EXPECT_LT(run.background, 0.2);
    EXPECT_THAT(run.log, testing::Not(testing::HasSubstr("more than the engine draws")));
}

} // namespace
