// The client program, as it ships, against hostile content servers: one whose version files are endless chunked bodies,
// one whose version list unpacks to far more than it lists, and one whose art claims to be huge. The long forms watch
// for a minute rather than seconds.
#include "app/LocalServer.h"
#include "base/Bytes.h"
#include "base/Files.h"
#include "base/Json.h"
#include "base/TemporaryFolder.h"
#include "base/Text.h"
#include "config/content/ChapterTables.h"
#include "config/table/ConfigByteBuffer.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Sprite.h"
#include "framework/net/DownloadComponent.h"
#include "framework/resource/Archive.h"
#include "framework/resource/ResourceList.h"
#include "startup/update/FileUtils.h"
#include "tests/client/TableSwap.h"
#include "tests/endurance/Forward.h"
#include "tests/endurance/LongForm.h"
#include "tests/endurance/Outside.h"
#include "tests/endurance/OwnTime.h"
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
#include <regex>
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

// What one run of the program showed: each answer, and how long after the launch it came by the program's own clock.
struct Watched {
    std::int64_t most = 0; // Resident.
    int status = 0;
    double took = 0;
    double starved = 0; // Of the main thread's wait for a core, what the program's own threads may have caused.
    std::vector<std::string> lines;
    std::vector<double> seconds;
};

// One run of `vorlek-drive --realtime --resources updatable` against `server`, which is served on a thread of its own
// meanwhile, with `script` as its input. It is killed if it grows to `bound`, once it has given `killAt` answers, or
// once `killWhen` holds.
Watched WatchDrive(LoopbackServer& server, const std::filesystem::path& folder, const std::string& script, int seconds,
                   std::int64_t bound, std::size_t killAt = 0, const std::function<bool()>& killWhen = {}) {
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

    // Watched until it ends, or killed once it has grown past the bound or run well past its time. Its answers are
    // timed by its own clock, which tests beside it do not slow.
    const Clock::time_point start = Clock::now(), deadline = start + std::chrono::seconds(seconds * 4 + 30);
    tests::OwnClock own(child, start);
    while (child && waitpid(child, &watched.status, WNOHANG) == 0) {
        watched.most = std::max(watched.most, ResidentOf(child));
        const std::string text = base::ReadFile(answers).value_or("");
        for (const double now = own.Seconds(); std::ranges::count(text, '\n') > std::ssize(watched.seconds);)
            watched.seconds.push_back(now);
        if (watched.most >= bound || Clock::now() > deadline || (killAt > 0 && watched.seconds.size() >= killAt) ||
            (killWhen && killWhen())) {
            kill(child, SIGKILL);
            waitpid(child, &watched.status, 0);
            break;
        }
        std::this_thread::sleep_for(20ms);
    }
    watched.took = own.Seconds();
    watched.starved = own.Starved();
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

// The served content with these packs in place of the packed ones, the files of each changed by `change`, rightly
// listed under a new version. Given a home, the packs and their list are installed there as well, as a build that took
// them would have. `versionStep` tells the new version from the shipped one. Answers each pack as served, by name.
struct ServedPack {
    std::string address;
    framework::PackInfo listed;
    std::string zipped;
};
std::map<std::string, ServedPack> ServePacks(LoopbackServer& server, const std::vector<std::string>& names,
                                             const std::function<void(framework::Archive&)>& change,
                                             const std::filesystem::path& installedIn = {}, int versionStep = 1) {
    using framework::HashCodeOf;
    const std::filesystem::path content = base::ContentFolder();
    const std::string folder = "/Default0/Android/";
    framework::ResourceList list = framework::ResourceList::Parse(
        base::ReadFile(content / "package" / framework::ResourceList::kLocalName).value());
    std::map<std::string, ServedPack> served;
    for (const std::string& name : names) {
        framework::PackInfo& listed = *std::ranges::find(list.Packs, name, &framework::PackInfo::Name);
        const std::string packed = base::ReadFile(content / "package" / listed.LocalName()).value();
        framework::Archive files = framework::ReadArchive(packed);
        change(files);
        // So that the pack is new to the client even where every file is as packed.
        files.emplace("Assets/Served.txt", "served as an update");
        const std::string pack = framework::WriteArchive(files), zipped = base::Compress(pack);
        listed.Length = static_cast<int>(pack.size());
        listed.HashCode = HashCodeOf(pack);
        listed.ZipLength = static_cast<int>(zipped.size());
        listed.ZipHashCode = HashCodeOf(zipped);
        if (!installedIn.empty()) base::WriteFile(installedIn / "content" / listed.LocalName(), pack);
        served[name] = {folder + listed.RemoteName(), listed, zipped};
        std::cout << fmt::format("the {} pack: {} files, {} KiB, {} KiB as sent\n", name, files.size(),
                                 pack.size() >> 10, zipped.size() >> 10);
    }
    list.Version ^= versionStep;
    const std::string text = list.Write(), zippedList = base::Compress(text);
    if (!installedIn.empty()) base::WriteFile(installedIn / "content" / framework::ResourceList::kLocalName, text);

    server.ServeFolder(content / "server");
    // What the launch reads from the same root after the update, so that it goes on to the login.
    for (const std::string file : {"ServerList", "Notice"})
        server.On("/serverList/vorlek/Vorlek_Douyin_" + file + ".json",
                  {.body = base::ReadFile(content / "seed" / (file + ".json")).value()});
    for (const auto& [name, pack] : served)
        server.On(pack.address, {.body = pack.zipped});
    server.On(folder + framework::ResourceList::RemoteName(HashCodeOf(text)), {.body = zippedList});
    server.On(folder + "ResourceVersion.txt",
              {.body = base::WriteJson({{"InternalResourceVersion", list.Version},
                                        {"VersionListLength", std::ssize(text)},
                                        {"VersionListHashCode", HashCodeOf(text)},
                                        {"VersionListZipLength", std::ssize(zippedList)},
                                        {"VersionListZipHashCode", HashCodeOf(zippedList)}})});
    return served;
}

std::string ServePack(LoopbackServer& server, const std::string& name,
                      const std::function<void(framework::Archive&)>& change,
                      const std::filesystem::path& installedIn = {}, int versionStep = 1) {
    return ServePacks(server, {name}, change, installedIn, versionStep).at(name).address;
}

// The same with the art pack, each sprite's bytes given by `bake` from its path and its packed bytes.
std::string ServeArt(LoopbackServer& server,
                     const std::function<std::string(std::string_view, std::string_view)>& bake) {
    return ServePack(server, "art", [&](framework::Archive& files) {
        for (auto& [name, bytes] : files)
            if (bytes.starts_with("sprite ")) bytes = bake(name, bytes);
    });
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

// A baked sprite with a nine-slice border of `border` units a side in place of its own.
std::string Bordered(std::string_view baked, int border) {
    std::vector<std::string> head = base::Tokens(std::string(baked.substr(0, baked.find('\n'))), " ");
    for (std::size_t side = 7; side < 11; ++side)
        head[side] = std::to_string(border);
    std::string bordered;
    for (const std::string& word : head)
        bordered += (bordered.empty() ? "" : " ") + word;
    return bordered + std::string(baked.substr(baked.find('\n')));
}

// A baked sprite that claims `units` a side, with its own pixels, pivot and border.
std::string AtTheSize(std::string_view baked, float units) {
    std::vector<std::string> head = base::Tokens(std::string(baked.substr(0, baked.find('\n'))), " ");
    head[3] = head[4] = fmt::format("{}", units);
    std::string sized;
    for (const std::string& word : head)
        sized += (sized.empty() ? "" : " ") + word;
    return sized + std::string(baked.substr(baked.find('\n')));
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

// What a launch of `commands` showed, and how long its longest `wait` or `shot` took, from the answer before it.
struct Played {
    Watched watched;
    double longest = 0;
    base::Json state;
    std::string log;
};

Played PlayThrough(LoopbackServer& server, const std::filesystem::path& folder,
                   const std::vector<std::string>& commands, int seconds, std::int64_t bound, std::size_t killAt = 0,
                   const std::function<bool()>& killWhen = {}) {
    std::string script;
    for (const std::string& command : commands)
        script += command + "\n";
    Played played{.watched = WatchDrive(server, folder, script, seconds, bound, killAt, killWhen)};
    const Watched& watched = played.watched;
    std::size_t slowest = 0;
    for (std::size_t line = 1; line < commands.size() && line < watched.seconds.size(); ++line)
        if ((commands[line].starts_with("wait") || commands[line].starts_with("shot")) &&
            watched.seconds[line] - watched.seconds[line - 1] > played.longest) {
            played.longest = watched.seconds[line] - watched.seconds[line - 1];
            slowest = line;
        }
    if (watched.lines.size() == commands.size()) played.state = base::ParseJson(watched.lines.back());
    played.log = base::ReadFile(folder / "home/logs/client.log").value_or("");
    std::cout << fmt::format("at most {} MiB resident; the longest wait or picture took {:.2f} s, line {} of the "
                             "script; {} of {} answers; {:.2f} s of {:.1f} s starved by its own threads\n",
                             watched.most >> 20, played.longest, slowest + 1, watched.lines.size(), commands.size(),
                             watched.starved, watched.took);
    return played;
}

// A picture and a second of play, `times` over.
void AddPlaying(std::vector<std::string>& commands, const std::filesystem::path& folder, int times) {
    for (int second = 0; second < times; ++second) {
        commands.push_back(fmt::format("shot {}", (folder / fmt::format("shot{}.png", commands.size())).string()));
        commands.push_back("wait 1");
    }
}

struct ArtRun : Played {
    // Of the last picture, at the login.
    double background = 1;
    // When the answer to `reach` came, from the launch.
    double reached = 0;
    // What was shown a second after that.
    std::string tree;
};

// An updatable launch against `server`: a picture and a second of play, over and over, through the update and the
// procedures after it, then on at the login, which `reach` waits for. The notices that it taps away are the update's
// question, and then, a few seconds later, the one that says the update was refused, as many of them as `notices` says.
ArtRun RunArt(LoopbackServer& server, const std::filesystem::path& folder, std::int64_t bound, int notices = 1,
              const std::string& reach = "until procedure ProcedureLogin") {
    const int seconds = tests::ShortOrLong(6, 40);
    std::vector<std::string> commands;
    // A launch with nothing to ask goes on to the login at once, its loading untimed as that of a launch that asks.
    for (int notice = 0; notice < notices; ++notice) {
        AddPlaying(commands, folder, notice == 0 ? 3 : 4);
        commands.push_back("tap m_Btn_Sure");
    }
    commands.push_back(reach);
    const std::size_t reachedAt = commands.size() - 1;
    AddPlaying(commands, folder, seconds);
    commands.insert(commands.begin() + static_cast<std::ptrdiff_t>(reachedAt) + 3, "tree");
    commands.push_back(fmt::format("shot {}", (folder / "shot.png").string()));
    commands.push_back("state");

    ArtRun run{PlayThrough(server, folder, commands, seconds + 30, bound)};
    if (reachedAt < run.watched.seconds.size()) run.reached = run.watched.seconds[reachedAt];
    if (reachedAt + 3 < run.watched.lines.size()) run.tree = run.watched.lines[reachedAt + 3];
    run.background = CommonestShare(folder / "shot.png");
    std::cout << fmt::format("at the login after {:.1f} s; {:.0f}% of the login's picture one colour\n", run.reached,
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

// What a launch whose update was refused must show besides: the installed content drawn whole, nothing missing, and
// the refusal logged once.
void ExpectTheInstalledContentStayed(const ArtRun& run, const std::string& refusal) {
    EXPECT_EQ(run.state.at("missing_assets"), base::Json::array());
    EXPECT_LT(run.background, 0.2);
    EXPECT_THAT(run.log, testing::HasSubstr(refusal));
    EXPECT_EQ(run.log.find(refusal), run.log.rfind(refusal)) << "logged once";
}

// An art pack, rightly listed, whose every sprite's head claims 8192 x 8192 pixels and holds a zstd frame that declares
// exactly that many, 256 MiB of zeros in some 8 KiB. The pack is read before it is installed, without unpacking a
// sprite, and refused: the launch goes on to the login with the art that was there, and the frames keep their pace.
TEST(HostileContentEndurance, ArtThatClaimsToBeHugeIsRefusedAndTheLaunchGoesOnSmallAndDrawing) {
    const base::TemporaryFolder folder;
    const std::string zeros = tests::PackedBytes(std::int64_t{8192} * 8192 * 4);
    LoopbackServer server;
    ServeArt(server, [&](std::string_view, std::string_view baked) { return Claiming(baked, 8192, 8192, zeros); });
    const ArtRun run = RunArt(server, folder.Path(), kArtBound, 2);

    ExpectTheLaunchWentOn(run, kArtBound);
    ExpectTheInstalledContentStayed(run, "The pack 'art' is not installed, as the game cannot read it");
    EXPECT_THAT(run.log, testing::HasSubstr("claims 8192 x 8192 pixels, more than the engine draws"));
}

// Only the login's backdrop claims to be huge: the pack is refused by that picture's name.
TEST(HostileContentEndurance, ArtWithOneSpriteThatClaimsToBeHugeIsRefusedByItsName) {
    const base::TemporaryFolder folder;
    const std::string zeros = tests::PackedBytes(std::int64_t{8192} * 8192 * 4);
    LoopbackServer server;
    ServeArt(server, [&](std::string_view path, std::string_view baked) {
        return path.ends_with("/login_backdrop.png") ? Claiming(baked, 8192, 8192, zeros) : std::string(baked);
    });
    const ArtRun run = RunArt(server, folder.Path(), kArtBound, 2);

    ExpectTheLaunchWentOn(run, kArtBound);
    ExpectTheInstalledContentStayed(
        run, "The pack 'art' is not installed, as the game cannot read it: "
             "'Assets/Tolv/AssetsHotfix/BusinessAssets/UI/UIArt/Texture/login_backdrop.png' claims 8192 x 8192 pixels");
}

// Every sprite of the art pack, rightly listed, with a nine-slice border of thousands of pixels a side, which the
// login's panels were once cut into slices by, far past their pictures: the pack is refused by a sprite's name at the
// check at the update's launch; the next on the same home neither fetches nor asks about it again; and the art that
// was there draws. The login form comes within a minute.
TEST(HostileContentEndurance, ArtWithBordersPastItsPicturesIsRefusedAndEachLaunchGoesOnSmallAndDrawing) {
    for (const int border : {5000, 30000}) {
        SCOPED_TRACE(border);
        const base::TemporaryFolder folder;
        LoopbackServer server;
        const std::string address =
            ServeArt(server, [&](std::string_view, std::string_view baked) { return Bordered(baked, border); });
        for (const bool first : {true, false}) {
            SCOPED_TRACE(first ? "first" : "next");
            const ArtRun run = RunArt(server, folder.Path(), kArtBound, first ? 2 : 0, "until form UILoginForm 60");
            ExpectTheLaunchWentOn(run, kArtBound);
            EXPECT_LT(run.reached, 60);
            ExpectTheInstalledContentStayed(run, first
                                                     ? "The pack 'art' is not installed, as the game cannot read it: '"
                                                     : "The pack 'art' of this version is not fetched, as it was set "
                                                       "aside: '");
            EXPECT_THAT(run.log,
                        testing::HasSubstr(fmt::format("has a border of {0} {0} {0} {0}, more than its", border)));
            EXPECT_EQ(server.CountOf(address), 1);
        }
    }
}

// A layouts pack whose login form does not read, as a broken build would serve it, is refused by that layout's name:
// the launch goes on to the login with the layouts that were there, and so does the next launch on the same home,
// which neither fetches that pack again nor asks, while the server lists the same version.
TEST(HostileContentEndurance, ALayoutsPackThatDoesNotReadIsNotInstalledAtThisLaunchOrTheNext) {
    const base::TemporaryFolder folder;
    const std::string login = "Assets/Tolv/AssetsHotfix/BusinessAssets/UI/UIForms/UILogin/UILoginForm.prefab";
    LoopbackServer server;
    const std::string address = ServePack(server, "layouts", [&](framework::Archive& files) {
        ASSERT_TRUE(files.contains(login));
        files[login].resize(files[login].size() / 2);
    });
    for (const bool first : {true, false}) {
        SCOPED_TRACE(first ? "first" : "next");
        const ArtRun run = RunArt(server, folder.Path(), kArtBound, first ? 2 : 0);
        ExpectTheLaunchWentOn(run, kArtBound);
        ExpectTheInstalledContentStayed(run,
                                        (first ? "The pack 'layouts' is not installed, as the game cannot read it: '"
                                               : "The pack 'layouts' of this version is not fetched, as it was "
                                                 "set aside: '") +
                                            login + "'");
        EXPECT_EQ(server.CountOf(address), 1);
    }
}

// An art pack, rightly listed, with 256 MiB of other files beside its pictures: it goes to the disk as it comes and is
// checked and unpacked from there in pieces, so that the launch stays small, and the next launch, which reads the
// installed pack, too.
TEST(HostileContentEndurance, ArtWithALargeFileBesideItsPicturesIsInstalledSmallAndDrawing) {
    const base::TemporaryFolder folder;
    LoopbackServer server;
    ServePack(server, "art", [](framework::Archive& files) {
        files.emplace("Assets/Other/filler.bin", std::string(std::int64_t{256} << 20, '\0'));
    });
    for (const int notices : {1, 0}) {
        SCOPED_TRACE(notices == 1 ? "the launch that installs it" : "the next launch");
        const ArtRun run = RunArt(server, folder.Path(), kArtBound, notices);
        ExpectTheLaunchWentOn(run, kArtBound);
        EXPECT_EQ(run.state.at("missing_assets"), base::Json::array());
        EXPECT_LT(run.background, 0.2);
    }
}

// Every sprite claims as much as the engine draws, 2048 x 2048 of white, and has it: each is unpacked when first drawn,
// 16 MiB at a time, yet what the texture cache holds unpacked stays within its budget, and each frame unpacks only so
// much, deferring the rest to the frames after.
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

// What a new player's launch that goes on to the tutorial's run must show: it ended well in the run, which went on,
// small, and no picture or second of play took long.
void ExpectTheFirstRunPlayed(const Played& played) {
    EXPECT_TRUE(WIFEXITED(played.watched.status) && WEXITSTATUS(played.watched.status) == 0);
    EXPECT_LT(played.watched.most, kArtBound);
    EXPECT_LT(played.longest, 1.5);
    ASSERT_TRUE(played.state.is_object());
    EXPECT_EQ(played.state.at("procedure"), "ProcedureBattle");
    EXPECT_GT(played.state.at("run").value("meters", 0), 0) << "the run goes on";
    EXPECT_EQ(played.state.at("exceptions"), 0);
}

// Every sprite of the art pack, rightly listed, drawn at the largest size that a sprite may claim, 16,384 units a side,
// with its own pixels, to a new player with a server of their own: the update is installed, and at its launch and the
// next the tutorial's run starts and plays, small, and no picture or second of play takes long. Each picture is copied
// only as far as it is in view, and no more than the texture cache holds at once, where each was copied as large as the
// screen or larger and the launch grew past 200 MiB before the run began.
TEST(HostileContentEndurance, ArtDrawnAtTheLargestSizeASpriteMayClaimPlaysTheFirstRunSmall) {
    const base::TemporaryFolder folder;
    const app::LocalServer local(folder.Path() / "server");
    const unsigned short port = tests::Peer::PortOf(local.Address());
    LoopbackServer server;
    ServeArt(server,
             [](std::string_view, std::string_view baked) { return AtTheSize(baked, engine::Sprite::kLargestSize); });
    // The game's requests, and the content that is not the update's, go on to the player's server.
    server.OnEveryOther([port](const engine::HttpRequest& request) { return tests::Forward(port, request); });
    for (const bool first : {true, false}) {
        SCOPED_TRACE(first ? "the launch that installs it" : "the next launch");
        std::vector<std::string> commands;
        if (first) {
            AddPlaying(commands, folder.Path(), 3);
            commands.push_back("tap m_Btn_Sure");
        }
        commands.insert(commands.end(), {"login", "until procedure ProcedureBattle 60"});
        AddPlaying(commands, folder.Path(), tests::ShortOrLong(8, 40));
        commands.push_back("state");
        const Played played = PlayThrough(server, folder.Path(), commands, 120, kArtBound);

        ExpectTheFirstRunPlayed(played);
        if (!played.state.is_object()) continue;
        EXPECT_THAT(played.log, testing::Not(testing::HasSubstr("more than the engine draws")));
    }
}

// A first update of the art, that worked, is installed when a second comes, rightly listed, whose every sprite reads
// whole and has packed pixels that do not unpack, to a new player with a server of their own. The second is set aside
// as its pictures are first drawn, in the tutorial's run, and the art goes back to the first update's, not to what
// shipped: the run is drawn with it at once, under the notice, also where it holds pictures of the second; its file
// stays on the disk and its list is installed; and the next launch draws the login with it as it comes. At both
// launches the run starts and plays, small, and no picture or second of play takes long.
TEST(HostileContentEndurance, ASecondUpdateWhosePixelsDoNotUnpackGoesBackToTheFirstAndPlaysTheFirstRun) {
    const base::TemporaryFolder folder;
    const std::filesystem::path home = folder.Path() / "home", content = home / "content";
    const app::LocalServer local(folder.Path() / "server");
    const unsigned short port = tests::Peer::PortOf(local.Address());
    {
        LoopbackServer earlier;
        ServePack(earlier, "art", [](framework::Archive&) {}, home, 2);
    }
    const framework::ResourceList firstList =
        framework::ResourceList::Parse(base::ReadFile(content / framework::ResourceList::kLocalName).value());
    const framework::PackInfo firstArt = *std::ranges::find(firstList.Packs, "art", &framework::PackInfo::Name);
    LoopbackServer server;
    const std::string address = ServeArt(server, [](std::string_view, std::string_view baked) {
        return std::string(baked.substr(0, baked.size() - 4));
    });
    server.OnEveryOther([port](const engine::HttpRequest& request) { return tests::Forward(port, request); });
    const std::string notice = "Part of the update did not work, so the game went back to what it had before.";
    for (const bool first : {true, false}) {
        SCOPED_TRACE(first ? "the launch that takes the second update" : "the next launch");
        std::vector<std::string> commands;
        const std::filesystem::path shot = folder.Path() / (first ? "run.png" : "login.png");
        if (first) {
            AddPlaying(commands, folder.Path(), 3);
            commands.insert(commands.end(), {"tap m_Btn_Sure", "login", "until procedure ProcedureBattle 60"});
            AddPlaying(commands, folder.Path(), 3);
            commands.push_back(fmt::format("shot {}", shot.string()));
        } else {
            commands.insert(commands.end(), {"until form UILoginForm 60", fmt::format("shot {}", shot.string()),
                                             "login", "until procedure ProcedureBattle 60"});
        }
        commands.push_back("tree");
        const std::size_t tree = commands.size() - 1;
        AddPlaying(commands, folder.Path(), tests::ShortOrLong(8, 40));
        commands.push_back("state");
        const Played played = PlayThrough(server, folder.Path(), commands, 150, kArtBound);
        const double background = CommonestShare(shot);
        std::cout << fmt::format("{:.0f}% of the {}'s picture one colour\n", background * 100, first ? "run" : "login");

        ExpectTheFirstRunPlayed(played);
        if (!played.state.is_object()) continue;
        // The notice dims the run's track to one colour over a quarter of the picture; a run without its pictures has
        // most of it so.
        EXPECT_LT(background, first ? 0.5 : 0.2) << "drawn";
        EXPECT_EQ(base::Contains(tree < played.watched.lines.size() ? played.watched.lines[tree] : "", notice), first);
        const framework::ResourceList installed =
            framework::ResourceList::Parse(base::ReadFile(content / framework::ResourceList::kLocalName).value_or(""));
        const auto art = std::ranges::find(installed.Packs, "art", &framework::PackInfo::Name);
        ASSERT_NE(art, installed.Packs.end());
        EXPECT_EQ(art->HashCode, firstArt.HashCode) << "the first update's art is installed";
        EXPECT_TRUE(std::filesystem::exists(content / firstArt.LocalName())) << "and stays on the disk";
        EXPECT_EQ(server.CountOf(address), 1);
        const std::string setAside = "The pack 'art' of the update is set aside, as '";
        EXPECT_EQ(played.log.find(setAside) != std::string::npos, first);
        EXPECT_EQ(played.log.find(setAside), played.log.rfind(setAside)) << "once";
    }
}

// Sets variables of the environment for the programs started while it lives.
class Environment {
public:
    explicit Environment(std::vector<std::pair<std::string, std::string>> variables)
        : m_variables(std::move(variables)) {
        for (const auto& [name, value] : m_variables)
            setenv(name.c_str(), value.c_str(), 1);
    }
    ~Environment() {
        for (const auto& [name, value] : m_variables)
            unsetenv(name.c_str());
    }

private:
    std::vector<std::pair<std::string, std::string>> m_variables;
};

// A layouts pack with 8 MiB of noise beside its layouts, rightly listed, offered to a new player whose disk has 1 MiB
// of room: a disk that says so at once, and one that says it has a GiB and then fills as the pack comes. Either is
// said as such, with the room that the update needs, not as a network away or as a download that failed four times;
// nothing is installed, what was there stays, and the pack is not fetched again on a full disk. A disk with no room at
// all is said to be full as the files that say what the update holds come, before the room it needs can be known.
TEST(HostileContentEndurance, AFullDiskIsSaidAsSuchWithTheRoomThatTheUpdateNeeds) {
    const struct {
        const char* what;
        std::int64_t room, said;
        const char *says, *free, *logged, *procedure;
        int fetched;
    } cases[] = {
        {"a disk that says it is full", std::int64_t{1} << 20, std::int64_t{1} << 20, ", which needs ",
         " MB more and try again.", "The update needs ", "ProcedureUpdateResources", 0},
        {"a disk that fills up", std::int64_t{1} << 20, std::int64_t{1} << 30, ", which needs ",
         "some more space and try again.", "The update needs ", "ProcedureUpdateResources", 1},
        {"a disk with no room at all", 0, 0, ". ", "some space and try again.", base::DiskFull::kMessage,
         "ProcedureCheckVersion", 0},
    };
    std::string noise(std::size_t{8} << 20, '\0');
    std::uint32_t seed = 7;
    for (char& byte : noise)
        byte = static_cast<char>((seed = seed * 1664525 + 1013904223) >> 24);
    for (const auto& [what, room, said, says, free, logged, procedure, fetched] : cases) {
        SCOPED_TRACE(what);
        const base::TemporaryFolder folder;
        ASSERT_EQ(std::filesystem::canonical(folder.Path()), folder.Path());
        LoopbackServer server;
        const std::string address = ServePack(
            server, "layouts", [&](framework::Archive& files) { files.emplace("Assets/Other/noise.bin", noise); });
        const std::filesystem::path content = folder.Path() / "home/content";
        const Environment full({{"LD_PRELOAD", (base::ExecutableFolder() / "full-disk.so").string()},
                                {"VORLEK_FULL_DISK_FOLDER", content.string()},
                                {"VORLEK_FULL_DISK_BYTES", std::to_string(room)},
                                {"VORLEK_FULL_DISK_FREE", std::to_string(said)}});
        std::vector<std::string> commands;
        AddPlaying(commands, folder.Path(), 3);
        if (fetched > 0) {
            commands.push_back("tap m_Btn_Sure");
            AddPlaying(commands, folder.Path(), 4);
        }
        commands.push_back("tree");
        commands.push_back("state");
        const Played played = PlayThrough(server, folder.Path(), commands, 30, kArtBound);

        EXPECT_TRUE(WIFEXITED(played.watched.status)) << "no crash";
        EXPECT_LT(played.watched.most, kArtBound);
        ASSERT_TRUE(played.state.is_object());
        EXPECT_EQ(played.state.at("procedure"), procedure);
        const std::string tree = played.watched.lines.size() >= 2 ? played.watched.lines.end()[-2] : "";
        if (const std::size_t told = tree.find("There is not enough space"); told != std::string::npos)
            std::cout << fmt::format("{}: \"{}\"\n", what, tree.substr(told, tree.find('"', told) - told));
        EXPECT_THAT(tree,
                    testing::HasSubstr(std::string("There is not enough space on the device for the update") + says));
        EXPECT_THAT(tree, testing::HasSubstr(free));
        EXPECT_THAT(tree, testing::Not(testing::HasSubstr("Current network is unavailable")));
        EXPECT_THAT(played.log, testing::Not(testing::HasSubstr("does not have the listed length and CRC")));
        EXPECT_THAT(played.log, testing::HasSubstr(logged));
        EXPECT_EQ(server.CountOf(address), fetched);
        for (const auto& entry : std::filesystem::recursive_directory_iterator(content))
            EXPECT_FALSE(entry.path().filename().string().starts_with("layouts.")) << entry.path();
        EXPECT_FALSE(std::filesystem::exists(content / framework::ResourceList::kLocalName));
    }
}

// A sanitized program reads a file or a reply of some megabytes a few times slower, and keeps the copies that it lets
// go aside in its quarantine of freed blocks, 256 MiB, before their memory is used again.
#if __has_feature(address_sanitizer)
constexpr double kSlowerReading = 2;
constexpr std::int64_t kFreedReplies = std::int64_t{256} << 20;
#else
constexpr double kSlowerReading = 0;
constexpr std::int64_t kFreedReplies = 0;
#endif

// The served content with one table's file in place of the packed one, rightly listed under a new version of the list
// of tables. Answers the table's address.
std::string ServeTable(LoopbackServer& server, const std::string& file, const std::string& bytes) {
    const std::filesystem::path content = base::ContentFolder();
    const std::string folder = "/Default0/Android/TableConfig/";
    std::string list = base::ReadFile(content / "server/Default0/Android/TableConfig/ConfigVersion.xml").value();
    const std::string hash = std::to_string(framework::HashCodeOf(bytes));
    list = std::regex_replace(
        list, std::regex("(<FileVersion name=\"" + file + "\\.bytes\"[^>]* hashCode=\")[^\"]*(\" size=\")[^\"]*"),
        "$01" + hash + "$02" + std::to_string(bytes.size() >> 10));
    list = std::regex_replace(list, std::regex("<Root version=\"([^\"]*)\""), "<Root version=\"$1.1\"");
    server.ServeFolder(content / "server");
    for (const std::string name : {"ServerList", "Notice"})
        server.On("/serverList/vorlek/Vorlek_Douyin_" + name + ".json",
                  {.body = base::ReadFile(content / "seed" / (name + ".json")).value()});
    server.On(folder + "ConfigVersion.xml", {.body = list});
    server.On(folder + "Datas/" + file + "." + hash + ".bytes", {.body = bytes});
    return folder + "Datas/" + file + "." + hash + ".bytes";
}

// The emoji table with three million rows, some 20 MiB, and the help table with 12 texts of 4,194,304 characters of
// "é" each, 96 MiB, each rightly listed: it is refused by name for the length listed, before a byte of it is fetched,
// so that the update has nothing to ask about, the player is told, and the table that the game came with is read
// instead; the next launch reads that one at once. This launch and the next on the same home reach the login, small,
// and no picture or second of play takes long.
TEST(HostileContentEndurance, ATableOfMillionsOfRowsOrOfLongTextsIsRefusedAndTheLaunchAndTheNextGoOnSmallToTheLogin) {
    config::ConfigByteWriter emoji;
    emoji.WriteSize(3'000'000);
    for (int id = 1; id <= 3'000'000; ++id) {
        emoji.WriteInt(id);
        emoji.WriteInt(0);
        emoji.WriteString("e");
        emoji.WriteString("");
    }
    config::ConfigByteWriter help;
    std::string accents;
    accents.reserve(std::size_t{8} << 20);
    for (int character = 0; character < 4'194'304; ++character)
        accents += "\u00E9";
    help.WriteSize(12);
    for (int id = 1; id <= 12; ++id) {
        help.WriteInt(id);
        help.WriteString("Help");
        help.WriteString(accents);
    }
    accents = {};
    const struct {
        const char* file;
        std::string bytes;
    } cases[] = {{"tolv_tbemoji", emoji.Bytes()}, {"tolv_tbhelp", help.Bytes()}};
    emoji = help = {};
    constexpr std::int64_t kBound = (std::int64_t{200} << 20) + kSanitizers + kFreedReplies;
    const int seconds = tests::ShortOrLong(6, 40);

    for (const auto& [file, bytes] : cases) {
        SCOPED_TRACE(file);
        const base::TemporaryFolder folder;
        LoopbackServer server;
        const std::string address = ServeTable(server, file, bytes);
        std::cout << fmt::format("{}: {} KiB\n", file, bytes.size() >> 10);
        const std::string refusal = fmt::format("The downloaded table {} is refused", file);
        for (const bool offered : {true, false}) {
            SCOPED_TRACE(offered ? "the launch that takes the update" : "the next launch");
            // With nothing to ask, the tip comes within the launch's first seconds: it is waited for from the start.
            std::vector<std::string> commands;
            if (offered) commands.push_back("until form UITipsForm 60");
            AddPlaying(commands, folder.Path(), 3);
            commands.push_back("until procedure ProcedureLogin 60");
            AddPlaying(commands, folder.Path(), seconds);
            commands.push_back("state");
            const Played played = PlayThrough(server, folder.Path(), commands, seconds + 60, kBound);
            const auto login = std::ranges::find(commands, "until procedure ProcedureLogin 60") - commands.begin();
            const double reached = std::ssize(played.watched.seconds) > login ? played.watched.seconds[login] : 1e9;
            std::cout << fmt::format("the login {:.1f} s after the launch\n", reached);
            EXPECT_LT(reached, 60);

            EXPECT_TRUE(WIFEXITED(played.watched.status) && WEXITSTATUS(played.watched.status) == 0);
            EXPECT_LT(played.watched.most, kBound);
            EXPECT_LT(played.longest, 1.5 + kSlowerReading);
            ASSERT_TRUE(played.state.is_object());
            EXPECT_EQ(played.state.at("procedure"), "ProcedureLogin");
            // The version refused is set aside: the next launch reads the shipped table and says nothing of it again.
            if (offered)
                EXPECT_THAT(played.log, testing::HasSubstr(fmt::format("{}, and the one the game came with is read "
                                                                       "instead: {}: listed at {} bytes, more than the "
                                                                       "262144",
                                                                       refusal, file, bytes.size() >> 10 << 10)));
            else
                EXPECT_THAT(played.log, testing::Not(testing::HasSubstr(refusal)));
            EXPECT_EQ(played.log.find(refusal), played.log.rfind(refusal)) << "logged once";
            EXPECT_FALSE(base::Contains(played.log, "Update size is")) << "nothing to ask about";
            EXPECT_EQ(server.CountOf(address), 0) << "not fetched";
        }
    }
}

// A chapter table, rightly listed, whose first two chapters lie in a terrain that no table holds, as a tool other than
// the pack tool, or one for another build, could make it: the update's check refuses it by name before it is kept,
// the player is told, and the chapter table that came with the game is read. A new player's first run starts and plays
// at that launch and at the next on the same home, small, no second of play taking long, and the next launch neither
// fetches nor refuses that table again.
TEST(HostileContentEndurance, AChapterTableInATerrainThatNoTableHoldsIsRefusedAndANewPlayersFirstRunPlays) {
    const base::TemporaryFolder folder;
    const std::filesystem::path home = folder.Path() / "home";
    LoopbackServer server;
    const std::string address = ServeTable(
        server, "tolv_tbchapter", tests::TableFromSheet<config::ChapterConfig>("TbChapter", [](std::string sheet) {
            return std::regex_replace(sheet, std::regex(R"(\n([12],[^,]*),1,)"), "\n$1,9,");
        }));
    const app::LocalServer local(home);
    const unsigned short port = tests::Peer::PortOf(local.Address());
    server.OnEveryOther([port](const engine::HttpRequest& request) { return tests::Forward(port, request); });
    const std::string refusal = "The downloaded table tolv_tbchapter is refused, and the one the game came with is "
                                "read instead: tolv_tbchapter, row 1, TerrainId: '9' is no TbTerrain.Id";
    const int seconds = tests::ShortOrLong(6, 40);

    for (const bool offered : {true, false}) {
        SCOPED_TRACE(offered ? "the launch that takes the update" : "the next launch");
        std::vector<std::string> commands;
        AddPlaying(commands, folder.Path(), 3);
        // The tip is caught as it comes, before the run that the new player is taken to at once closes it.
        if (offered) commands.insert(commands.end(), {"quicktap m_Btn_Sure", "until form UITipsForm 60"});
        commands.push_back("until procedure ProcedureBattle 60");
        AddPlaying(commands, folder.Path(), seconds);
        commands.push_back("state");
        const Played played = PlayThrough(server, folder.Path(), commands, seconds + 90, kArtBound);

        EXPECT_TRUE(WIFEXITED(played.watched.status) && WEXITSTATUS(played.watched.status) == 0);
        EXPECT_LT(played.watched.most, kArtBound);
        EXPECT_LT(played.longest, 1.5 + kSlowerReading);
        ASSERT_TRUE(played.state.is_object());
        EXPECT_EQ(played.state.at("procedure"), "ProcedureBattle");
        ASSERT_TRUE(played.state.at("run").is_object());
        EXPECT_GT(played.state.at("run").at("meters").get<double>(), 0);
        EXPECT_FALSE(base::Contains(played.log, "TerrainConfig is null"));
        EXPECT_FALSE(base::Contains(played.log, "The battle could not be loaded."));
        EXPECT_EQ(base::Contains(played.log, refusal), offered);
        EXPECT_EQ(played.log.find(refusal), played.log.rfind(refusal)) << "logged once";
        EXPECT_EQ(server.CountOf(address), 1);
    }
}

// A notice list served in place of the local server's: one of 40,000 tabs, and one notice of 4,000,000 characters,
// each under the reply's bound of 4 MiB. The hall opens it by itself, and then again from the settings: each time it
// comes up soon, the client stays small, and no picture or second of play takes long.
TEST(HostileContentEndurance, ANoticeListOfFortyThousandTabsOrANoticeOfMillionsOfCharactersOpensSoonAndSmall) {
    base::Json tabs = base::Json::array(), longOne = base::Json::array();
    for (int tab = 0; tab < 40'000; ++tab)
        tabs.push_back({{"tabTitle", "T" + std::to_string(tab)}, {"tabInfo", {{{"title", "t"}, {"info", "i"}}}}});
    longOne.push_back({{"tabTitle", "Long"}, {"tabInfo", {{{"title", "t"}, {"info", std::string(4'000'000, 'a')}}}}});
    const struct {
        const char* name;
        std::string file;
        const char* logged;
    } cases[] = {
        {"40,000 tabs", base::WriteJson(tabs), "The notice list has 40000 tabs, more than the 8"},
        {"4,000,000 characters", base::WriteJson(longOne), "The notice \"Long\" is longer than the 1920 units"}};
    constexpr std::int64_t kBound = (std::int64_t{200} << 20) + kSanitizers + kFreedReplies;

    for (const auto& [name, file, logged] : cases) {
        SCOPED_TRACE(name);
        ASSERT_LT(file.size(), std::size_t{4} << 20);
        const base::TemporaryFolder folder;
        const std::filesystem::path home = folder.Path() / "home";
        // A player who has played the tutorial, made by a run with the local server in process, which keeps it in
        // the same home as the local server's program.
        base::WriteFile(folder.Path() / "script", "hall\n");
        const pid_t making =
            tests::SpawnDrive({"--home", home.string()}, folder.Path() / "script", folder.Path() / "answers");
        ASSERT_NE(making, 0);
        int status = 0;
        waitpid(making, &status, 0);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        const app::LocalServer local(home);
        const unsigned short port = tests::Peer::PortOf(local.Address());
        LoopbackServer server;
        server.On("/serverList/vorlek/Vorlek_Douyin_Notice.json", {.body = file});
        server.OnEveryOther([port](const engine::HttpRequest& request) { return tests::Forward(port, request); });

        std::vector<std::string> commands = {"hall", "tap m_Trans_Head", "tap m_Btn_GongGao",
                                             "until form UINoticeForm"};
        const std::size_t opened = commands.size() - 1;
        AddPlaying(commands, folder.Path(), 5);
        commands.push_back("state");
        const Played played = PlayThrough(server, folder.Path(), commands, 40, kBound);
        const std::vector<double>& at = played.watched.seconds;
        // From the answer before the tap on the notices' button, less the 0.6 s that a tap runs.
        const double bringUp = at.size() > opened ? at[opened] - at[opened - 2] - 0.6 : 0;
        std::cout << fmt::format("{}: the hall, its own notices closed, {:.1f} s after the launch; the notices came up "
                                 "{:.2f} s after the tap\n",
                                 name, at.empty() ? 0.0 : at[0], bringUp);

        EXPECT_TRUE(WIFEXITED(played.watched.status) && WEXITSTATUS(played.watched.status) == 0);
        EXPECT_LT(played.watched.most, kBound);
        EXPECT_LT(played.longest, 1.5 + kSlowerReading);
        EXPECT_LT(bringUp, 1.5 + kSlowerReading);
        ASSERT_TRUE(played.state.is_object());
        EXPECT_EQ(played.state.at("forms").back(), "UINoticeForm");
        EXPECT_THAT(played.log, testing::HasSubstr(logged));
    }
}

// A 64 x 64 PNG of noise whose image data is cut short: its header reads well, its pixels do not.
std::string CutShortPng() {
    engine::Bitmap noise(64, 64);
    std::uint32_t seed = 1;
    for (std::uint32_t& pixel : noise.pixels)
        pixel = seed = seed * 1664525 + 1013904223;
    const std::string png = noise.EncodePng();
    return png.substr(0, png.size() / 2);
}

// A sanitized program's first second of a launch with nothing to download, in which it reads every table and opens
// the login, takes 1.5 to 1.9 s, as it does with the content that shipped.
#if __has_feature(address_sanitizer)
constexpr double kSlowerLaunch = 1;
#else
constexpr double kSlowerLaunch = 0;
#endif

// What `serve` serves, with a game server of the test's own, `vorlek-server` on `home`, behind the same address.
struct ServedWithAGame {
    ServedWithAGame(const std::filesystem::path& home, const std::function<std::string(LoopbackServer&)>& serve)
        : game(home), address(serve(content)) {
        content.OnEveryOther(
            [port = game.Port()](const engine::HttpRequest& request) { return tests::Forward(port, request); });
    }
    // The runs asked of the game server.
    long Starts() const {
        return std::ranges::count_if(content.Requests(), [](const engine::HttpRequest& request) {
            return request.url.ends_with("/chapter_start");
        });
    }

    tests::ServerProgram game;
    LoopbackServer content;
    std::string address;
};

// The chapter table of an update, rightly listed, whose first two chapters' terrain is left blank, as a tool other than
// the packer may make it: it reads, it names no row that another table lacks, so it passes the update's checks and is
// installed, and yet no run of those chapters can be set up from it.
std::string ServeBlankTerrain(LoopbackServer& server) {
    return ServeTable(server, "tolv_tbchapter",
                      tests::TableFromSheet<config::ChapterConfig>("TbChapter", [](std::string sheet) {
                          return std::regex_replace(sheet, std::regex("\n([12]),([^,]*),1,"), "\n$1,$2,,");
                      }));
}

// A player in chapter 2 on `home`, made by a run with the local server in process, which keeps it in the same home as
// the server's program. Answers their id.
int PlayerPastTheTutorial(const std::filesystem::path& folder, const std::filesystem::path& home) {
    base::WriteFile(folder / "script", "hall\nstate\n");
    const pid_t making = tests::SpawnDrive({"--home", home.string()}, folder / "script", folder / "made");
    int status = 0;
    if (making) waitpid(making, &status, 0);
    EXPECT_TRUE(making && WIFEXITED(status) && WEXITSTATUS(status) == 0);
    const std::vector<std::string> made = base::Tokens(base::ReadFile(folder / "made").value_or(""), "\n");
    return made.empty() ? 0 : base::ParseJson(made.back()).at("main").value("id", 0);
}

// The stamina that the server holds of a player. Kills the server.
int StaminaHeld(tests::ServerProgram& game, int id) {
    int held = 0;
    game.Edit(id, [&](backend::Command& command) { held = command.Owned(backend::kEnergy); });
    return held;
}

constexpr int kStartCost = 5; // TbBase's chapter_energy_cost.

constexpr char kTakenBack[] = "The table 'tolv_tbchapter.bytes' of the update is set aside, as it failed in use";
constexpr char kWentBack[] = "Part of the update did not work, so the game went back to what it had before.";

// A new player's first run, at the launch that takes that update and at the next on the same home: the table is
// taken back before the run is asked of the server, told once, and not fetched again, and each run starts and plays,
// on the chapter table that shipped, small and at its pace.
TEST(HostileContentEndurance, AChapterTableThatNoRunCanBeSetUpFromHasTheFirstRunPlayAtThisLaunchAndTheNext) {
    const base::TemporaryFolder folder;
    ServedWithAGame served(folder.Path() / "server", ServeBlankTerrain);
    const int seconds = tests::ShortOrLong(6, 40);
    for (const bool first : {true, false}) {
        SCOPED_TRACE(first ? "the launch that takes the update" : "the next launch");
        std::vector<std::string> commands;
        AddPlaying(commands, folder.Path(), 3);
        if (first) commands.push_back("tap m_Btn_Sure");
        commands.push_back("until procedure ProcedureBattle 60");
        const std::size_t started = commands.size() - 1;
        AddPlaying(commands, folder.Path(), seconds);
        commands.insert(commands.end(), {"tree", "state"});
        const Played played = PlayThrough(served.content, folder.Path(), commands, seconds + 60, kArtBound);
        if (played.watched.seconds.size() > started && played.state.is_object())
            std::cout << fmt::format("the run {:.1f} s after the launch, at {} m {} s later\n",
                                     played.watched.seconds[started], played.state.at("run").value("meters", 0),
                                     seconds);

        EXPECT_TRUE(WIFEXITED(played.watched.status) && WEXITSTATUS(played.watched.status) == 0);
        EXPECT_LT(played.watched.most, kArtBound);
        EXPECT_LT(played.longest, 1.5 + kSlowerLaunch);
        ASSERT_TRUE(played.state.is_object());
        EXPECT_EQ(played.state.at("procedure"), "ProcedureBattle");
        EXPECT_GT(played.state.at("run").value("meters", 0), 0);
        const std::string tree = played.watched.lines.end()[-2];
        EXPECT_EQ(played.log.find(kTakenBack) != std::string::npos, first);
        EXPECT_EQ(played.log.find(kTakenBack), played.log.rfind(kTakenBack)) << "logged once";
        EXPECT_EQ(base::Contains(tree, kWentBack), first);
        EXPECT_EQ(served.content.CountOf(served.address), 1);
        EXPECT_EQ(served.Starts(), first ? 1 : 2);
    }
}

// A player past the tutorial taps START on their chapter, which cannot be set up from that update: nothing is asked
// of the server, so the stamina stays and no run is open; the table is taken back, which a notice says; and the next
// START plays the chapter on the table that shipped, paying for that run alone.
TEST(HostileContentEndurance, AStartOnAChapterThatCannotBeSetUpCostsNoStaminaAndTheNextPlaysOnWhatShipped) {
    const base::TemporaryFolder folder;
    const std::filesystem::path home = folder.Path() / "home";
    const int id = PlayerPastTheTutorial(folder.Path(), home);
    ServedWithAGame served(home, ServeBlankTerrain);

    const int seconds = tests::ShortOrLong(6, 40);
    std::vector<std::string> commands;
    AddPlaying(commands, folder.Path(), 3);
    commands.insert(commands.end(), {"tap m_Btn_Sure", "hall", "state", "tap m_Btn_start", "wait 1", "tree", "state",
                                     "tap m_Btn_Sure", "tap m_Btn_start", "until procedure ProcedureBattle 30"});
    const std::size_t tapped = commands.size() - 7;
    AddPlaying(commands, folder.Path(), seconds);
    commands.push_back("state");
    const Played played = PlayThrough(served.content, folder.Path(), commands, seconds + 60, kArtBound);

    EXPECT_TRUE(WIFEXITED(played.watched.status) && WEXITSTATUS(played.watched.status) == 0);
    EXPECT_LT(played.watched.most, kArtBound);
    EXPECT_LT(played.longest, 1.5 + kSlowerLaunch);
    ASSERT_EQ(played.watched.lines.size(), commands.size());
    const base::Json before = base::ParseJson(played.watched.lines[tapped - 1]);
    const base::Json after = base::ParseJson(played.watched.lines[tapped + 3]);
    const int stamina = before.at("main").value("energy", -1);
    std::cout << fmt::format("stamina {} before the START that cannot be set up, {} after it\n", stamina,
                             after.at("main").value("energy", -1));
    EXPECT_EQ(after.at("procedure"), "ProcedureMainScene");
    EXPECT_EQ(after.at("main").value("energy", -1), stamina);
    EXPECT_THAT(played.watched.lines[tapped + 2], testing::HasSubstr(kWentBack));
    EXPECT_EQ(played.state.at("procedure"), "ProcedureBattle");
    EXPECT_GT(played.state.at("run").value("meters", 0), 0);
    EXPECT_THAT(played.log, testing::HasSubstr(kTakenBack));
    // The server heard of one run, the one that plays, and was paid for that one alone.
    EXPECT_EQ(served.Starts(), 1);
    const int held = StaminaHeld(served.game, id);
    std::cout << fmt::format("{} on the server after the run that played, at {} m\n", held,
                             played.state.at("run").value("meters", 0));
    EXPECT_EQ(held, stamina - kStartCost);
}

// The terrain's layout in a layouts pack that an older build installed, with a node of a class that this client lacks:
// it reads and cannot be built, which is first found as a run is set up, after the login. The pack is set aside as the
// terrain is shown, the terrain is built from the layouts that shipped in the same moment, and the run plays, told
// once and paid once.
TEST(HostileContentEndurance, ARunWhoseTerrainAnInstalledPackCannotBuildPlaysOnTheLayoutsThatShipped) {
    const base::TemporaryFolder folder;
    const std::filesystem::path home = folder.Path() / "home";
    const int id = PlayerPastTheTutorial(folder.Path(), home);
    const std::string terrain = "Assets/Tolv/AssetsHotfix/BusinessAssets/EntityPrefabs/Terrain/terrain.prefab";
    ServedWithAGame served(home, [&](LoopbackServer& server) {
        return ServePack(
            server, "layouts",
            [&](framework::Archive& files) {
                std::string& layout = files.at(terrain);
                layout.insert(layout.find('>') + 1, R"(<Node class="Sparkle"/>)");
            },
            home);
    });
    const int seconds = tests::ShortOrLong(6, 40);
    std::vector<std::string> commands;
    AddPlaying(commands, folder.Path(), 3);
    commands.insert(commands.end(), {"hall", "state", "tap m_Btn_start", "until procedure ProcedureBattle 30"});
    AddPlaying(commands, folder.Path(), seconds);
    commands.insert(commands.end(), {"tree", "state"});
    const Played played = PlayThrough(served.content, folder.Path(), commands, seconds + 60, kArtBound);

    EXPECT_TRUE(WIFEXITED(played.watched.status)) << "no crash";
    EXPECT_LT(played.watched.most, kArtBound);
    EXPECT_LT(played.longest, 1.5 + kSlowerLaunch);
    ASSERT_EQ(played.watched.lines.size(), commands.size());
    EXPECT_EQ(played.state.at("procedure"), "ProcedureBattle");
    EXPECT_GT(played.state.at("run").value("meters", 0), 0);
    const std::string setAside = "The pack 'layouts' of the update is set aside, as '" + terrain + "' failed in use";
    EXPECT_THAT(played.log, testing::HasSubstr(setAside));
    EXPECT_EQ(played.log.find(setAside), played.log.rfind(setAside)) << "logged once";
    EXPECT_THAT(played.watched.lines.end()[-2], testing::HasSubstr(kWentBack));
    const int stamina = base::ParseJson(played.watched.lines[7]).at("main").value("energy", -1);
    EXPECT_EQ(served.Starts(), 1);
    const int held = StaminaHeld(served.game, id);
    std::cout << fmt::format("stamina {} before the START, {} on the server after the run, at {} m\n", stamina, held,
                             played.state.at("run").value("meters", 0));
    EXPECT_EQ(held, stamina - kStartCost);
}

// A file of a pack as it shipped.
std::string Shipped(const std::string& packName, const std::string& file) {
    const std::filesystem::path package = base::ContentFolder() / "package";
    const framework::ResourceList list =
        framework::ResourceList::Parse(base::ReadFile(package / framework::ResourceList::kLocalName).value());
    const framework::PackInfo& pack = *std::ranges::find(list.Packs, packName, &framework::PackInfo::Name);
    for (const auto& [path, bytes] : framework::ReadArchive(base::ReadFile(package / pack.LocalName()).value()))
        if (path.ends_with(file)) return bytes;
    return {};
}

// The login's own layout, or a picture that it names, rightly listed but past the bounds, unreadable or, as made for a
// newer client, not to be built by this one. Each is refused by name once, the layout giving way to the one that
// shipped and the picture drawn as a missing one, and the launch goes on to the login within a minute, small and
// drawing, and so does the next on the same home. A pack is refused before it is installed, which a notice says, and
// not offered again at the next launch. A pack that an older build installed is not offered: its login gives way to
// the one that shipped, and the pack is set aside, which a notice over the login says, so that the next launch does
// not try it.
struct UnreadableLogin {
    std::string name, what, pack, file;
    std::function<std::string()> make;
    std::string refusal;
    int notices, nextNotices;
    bool installed = false;
    // Every server full, so that the login shows its red lamp.
    bool full = false;
};

class ALoginThatCannotBeReadAsServed : public testing::TestWithParam<UnreadableLogin> {};

TEST_P(ALoginThatCannotBeReadAsServed, StillLeavesTheLoginToReach) {
    const UnreadableLogin& served = GetParam();
    SCOPED_TRACE(served.what);
    const base::TemporaryFolder folder;
    const std::string bytes = served.make();
    LoopbackServer server;
    ServePack(
        server, served.pack,
        [&](framework::Archive& files) {
            for (auto& [path, file] : files)
                if (path.ends_with(served.file)) file = bytes;
        },
        served.installed ? folder.Path() / "home" : std::filesystem::path());
    if (served.full)
        server.On("/serverList/vorlek/Vorlek_Douyin_ServerList.json",
                  {.body = std::regex_replace(base::ReadFile(base::ContentFolder() / "seed/ServerList.json").value(),
                                              std::regex("\"status\": 0"), "\"status\": 1")});
    for (const int launch : {0, 1}) {
        SCOPED_TRACE(launch == 0 ? "first" : "next");
        const ArtRun run = RunArt(server, folder.Path(), kArtBound, launch == 0 ? served.notices : served.nextNotices,
                                  "until form UILoginForm 60");
        EXPECT_TRUE(WIFEXITED(run.watched.status)) << "no crash";
        EXPECT_LT(run.watched.most, kArtBound);
        EXPECT_LT(run.longest, 1.5 + kSlowerLaunch);
        EXPECT_THAT(run.state.is_object() ? run.state.at("forms").dump() : "no answer",
                    testing::HasSubstr("UILoginForm"));
        EXPECT_LT(run.reached, 60);
        if (served.installed && launch == 1) {
            EXPECT_THAT(run.log, testing::Not(testing::HasSubstr(served.refusal))) << "set aside";
            continue;
        }
        EXPECT_THAT(run.log, testing::HasSubstr(served.refusal));
        EXPECT_EQ(run.log.find(served.refusal), run.log.rfind(served.refusal)) << "logged once";
        if (served.installed) {
            EXPECT_THAT(run.log, testing::HasSubstr("The pack 'layouts' of the update is set aside, as '"));
            EXPECT_THAT(run.tree, testing::HasSubstr("Part of the update did not work, so the game went back to what "
                                                     "it had before."));
        }
    }
}

const std::string kLogin = "UI/UIForms/UILogin/UILoginForm.prefab";

std::string SideBySide(int nodes) {
    std::string layout = "<Node>";
    for (int node = 1; node < nodes; ++node)
        layout += "<Node/>";
    return layout + "</Node>";
}

INSTANTIATE_TEST_SUITE_P(
    HostileContentEndurance, ALoginThatCannotBeReadAsServed,
    testing::Values(
        UnreadableLogin{"NestedDeep", "the login's layout nested 20,000 deep", "layouts", kLogin,
                        [] { return tests::NestedElements(20'000); },
                        "UILoginForm.prefab:1: elements nested deeper than the 64 levels", 2, 0},
        UnreadableLogin{"NodesSideBySide", "the login's layout of 1,000,000 nodes side by side", "layouts", kLogin,
                        [] { return SideBySide(1'000'000); },
                        "UILoginForm.prefab:1: 7000006 bytes, more than the 262144 that a layout may have", 2, 0},
        // The login as it shipped, with one node of a class that this client does not have on its first line.
        UnreadableLogin{"AClassThisClientLacks", "the login's layout with a node of a class that this client lacks",
                        "layouts", kLogin,
                        [] {
                            std::string newer = Shipped("layouts", kLogin);
                            return newer.insert(newer.find('>') + 1, R"(<Node class="Sparkle"/>)");
                        },
                        "UILoginForm.prefab:1: 'Sparkle' is no tag and no registered class", 2, 0},
        UnreadableLogin{"LampCutShort", "lamp_red a 64 x 64 PNG cut short, every server full", "art",
                        "/Common/lamp_red.png", CutShortPng, "lamp_red.png' is cut short", 2, 0, false, true},
        UnreadableLogin{"NestedDeepInstalled", "the login's layout nested 20,000 deep, installed by an older build",
                        "layouts", kLogin, [] { return tests::NestedElements(20'000); },
                        "UILoginForm.prefab' cannot be read, so the copy that came with the game is used: "
                        "Assets/Tolv/AssetsHotfix/BusinessAssets/UI/UIForms/UILogin/UILoginForm.prefab:1: elements "
                        "nested deeper",
                        0, 0, true},
        // The same node of a class that this client lacks, in a layouts pack that an older build installed: the form
        // reads and cannot be built.
        UnreadableLogin{
            "AClassThisClientLacksInstalled",
            "the login's layout with a node of a class that this client lacks, installed by an older build", "layouts",
            kLogin,
            [] {
                std::string newer = Shipped("layouts", kLogin);
                return newer.insert(newer.find('>') + 1, R"(<Node class="Sparkle"/>)");
            },
            "The pack 'layouts' of the update is set aside, as "
            "'Assets/Tolv/AssetsHotfix/BusinessAssets/UI/UIForms/UILogin/UILoginForm.prefab' failed in use: ",
            0, 0, true}),
    [](const testing::TestParamInfo<UnreadableLogin>& info) { return info.param.name; });

// A launch that installs an update and is killed before it reaches the login, as one that crashes on the update would
// be: the next launch takes the update back, tells the player once, and comes to the login on what shipped, small and
// drawing, without fetching that pack or table again; and so does the one after it, which tells nothing. The table
// reads well, and is in use when the launch is killed.
TEST(HostileContentEndurance, ALaunchThatDiesOnAnUpdateHasTheNextComeBackOnWhatShipped) {
    const struct {
        const char* what;
        std::function<std::string(LoopbackServer&)> serve;
        const char* installed;
        const char* takenBack;
    } cases[] = {
        {"a pack", [](LoopbackServer& server) { return ServePack(server, "layouts", [](framework::Archive&) {}); },
         "Update resources complete with no errors.",
         "The pack 'layouts' of the update is set aside, as the last launch with it ended before the login."},
        {"a table",
         [](LoopbackServer& server) {
             config::ConfigByteWriter help;
             help.WriteSize(1);
             help.WriteInt(1);
             help.WriteString("Help");
             help.WriteString("Served as an update.");
             return ServeTable(server, "tolv_tbhelp", help.Bytes());
         },
         "Update config complete with no errors.",
         "The table 'tolv_tbhelp.bytes' of the update is set aside, as the last launch with it ended before the "
         "login."},
    };
    for (const auto& [what, serve, installed, takenBack] : cases) {
        SCOPED_TRACE(what);
        const base::TemporaryFolder folder;
        LoopbackServer server;
        const std::string address = serve(server);
        // The server list never comes, so that the launch is on the update, past its loading and short of the login,
        // when it is killed.
        const std::string serverList = "/serverList/vorlek/Vorlek_Douyin_ServerList.json";
        {
            server.On(serverList, {.body = "{}", .fault = LoopbackServer::Fault::Stall});
            std::vector<std::string> commands;
            AddPlaying(commands, folder.Path(), 3);
            commands.push_back("tap m_Btn_Sure");
            commands.push_back("until procedure ProcedurePreload 60");
            commands.push_back("wait 2");
            commands.push_back("wait 30");
            const Played played = PlayThrough(server, folder.Path(), commands, 60, kArtBound, commands.size() - 1);
            ASSERT_TRUE(WIFSIGNALED(played.watched.status)) << "killed";
            ASSERT_THAT(played.log, testing::HasSubstr(installed));
            ASSERT_THAT(played.log, testing::Not(testing::HasSubstr("came to the login")));
            EXPECT_EQ(server.CountOf(address), 1);
            server.On(serverList, {.body = base::ReadFile(base::ContentFolder() / "seed/ServerList.json").value()});
        }
        for (const int notices : {1, 0}) {
            SCOPED_TRACE(notices == 1 ? "the launch after the one that died" : "the one after that");
            const ArtRun run = RunArt(server, folder.Path(), kArtBound, notices, "until form UILoginForm 60");
            ExpectTheLaunchWentOn(run, kArtBound);
            EXPECT_LT(run.reached, 60);
            EXPECT_EQ(run.state.at("missing_assets"), base::Json::array());
            EXPECT_LT(run.background, 0.2);
            EXPECT_EQ(server.CountOf(address), 1);
            if (notices == 0) {
                EXPECT_THAT(run.log, testing::Not(testing::HasSubstr(takenBack)));
                continue;
            }
            EXPECT_THAT(run.log, testing::HasSubstr(takenBack));
            EXPECT_EQ(run.log.find(takenBack), run.log.rfind(takenBack)) << "logged once";
        }
    }
}

// An update of every pack, and the launch that takes it killed in the middle of it: the sounds still coming, and
// another pack whole beside its place as it is checked. The next launch asks the player for what is left, fetches that
// alone, and comes to the login on the update.
TEST(HostileContentEndurance, ALaunchKilledInTheMiddleOfAnUpdateHasTheNextAskForWhatIsLeft) {
    const base::TemporaryFolder folder;
    LoopbackServer server;
    const std::map<std::string, ServedPack> served =
        ServePacks(server, {"art", "data", "layouts", "sounds"}, [](framework::Archive&) {});
    const ServedPack& sounds = served.at("sounds");
    server.On(sounds.address, {.body = sounds.zipped, .fault = LoopbackServer::Fault::Stall});
    const std::filesystem::path content = folder.Path() / "home" / "content";
    const auto placed = [&](const ServedPack& pack) {
        return std::filesystem::exists(content / pack.listed.LocalName());
    };
    const auto isBeside = [&](const ServedPack& pack) {
        for (const std::filesystem::path& part :
             framework::DownloadComponent::PartsBeside(content / pack.listed.LocalName())) {
            std::error_code error;
            if (std::cmp_equal(std::filesystem::file_size(part, error), pack.listed.ZipLength) && !placed(pack))
                return true;
        }
        return false;
    };
    // Killed once the art has come whole, and a pack lies whole beside its place.
    std::vector<std::string> beside;
    const auto wholeBeside = [&] {
        beside.clear();
        for (const auto& [name, pack] : served)
            if (isBeside(pack)) beside.push_back(name);
        const ServedPack& art = served.at("art");
        return !beside.empty() && (placed(art) || isBeside(art));
    };
    std::int64_t total = 0;
    for (const auto& [name, pack] : served)
        total += pack.listed.ZipLength;
    {
        std::vector<std::string> commands;
        AddPlaying(commands, folder.Path(), 3);
        commands.push_back("tap m_Btn_Sure");
        AddPlaying(commands, folder.Path(), 30);
        const Played played = PlayThrough(server, folder.Path(), commands, 60, kArtBound, 0, wholeBeside);
        ASSERT_TRUE(WIFSIGNALED(played.watched.status)) << "killed";
    }
    std::vector<std::string> kept;
    for (const auto& [name, pack] : served)
        if (placed(pack)) kept.push_back(name);
    server.On(sounds.address, {.body = sounds.zipped});
    std::map<std::string, int> before;
    for (const auto& [name, pack] : served)
        before[name] = server.CountOf(pack.address);

    std::vector<std::string> commands;
    AddPlaying(commands, folder.Path(), 3);
    commands.push_back("tree");
    commands.push_back("tap m_Btn_Sure");
    commands.push_back("until form UILoginForm 60");
    AddPlaying(commands, folder.Path(), 2);
    commands.push_back("state");
    const Played played = PlayThrough(server, folder.Path(), commands, 60, kArtBound);
    std::smatch asked;
    const std::string tree = played.watched.lines.size() > 6 ? played.watched.lines[6] : "";
    std::regex_search(tree, asked, std::regex("Update size is ([0-9.]+ [KMG]?B)"));
    std::vector<std::string> fetched;
    std::int64_t fetchedBytes = 0;
    for (const auto& [name, pack] : served)
        if (server.CountOf(pack.address) > before[name]) {
            fetched.push_back(name);
            fetchedBytes += pack.listed.ZipLength;
        }
    std::cout << fmt::format("killed with {} at their places and {} whole beside them, of {:.2f} MB; the next "
                             "launch asked for {} and fetched {}, {:.2f} MB\n",
                             base::Join(kept, ", "), base::Join(beside, ", "), static_cast<double>(total) / 1e6,
                             asked.size() > 1 ? asked[1].str() : "nothing", base::Join(fetched, ", "),
                             static_cast<double>(fetchedBytes) / 1e6);
    EXPECT_FALSE(beside.empty());
    EXPECT_EQ(asked.size() > 1 ? asked[1].str() : "", startup::FileUtils::GetLengthString(sounds.listed.ZipLength));
    EXPECT_EQ(fetched, std::vector<std::string>{"sounds"});
    EXPECT_TRUE(WIFEXITED(played.watched.status) && WEXITSTATUS(played.watched.status) == 0);
    EXPECT_LT(played.watched.most, kArtBound);
    EXPECT_LT(played.longest, 1.5);
    ASSERT_TRUE(played.state.is_object());
    EXPECT_EQ(played.state.at("missing_assets"), base::Json::array());
    EXPECT_THAT(played.log, testing::HasSubstr("Update resources complete with no errors."));
}

// Pictures that weigh little and would cost the decoder far more than they weigh, rightly listed in the art pack: each
// is refused from its headers and the layout of its data before any pixel is made, and its pack with it, at the
// update's launch; the next on the same home neither fetches that pack again nor asks. The art that was there draws.
struct CostlyPicture {
    std::string name, what;
    // The login's backdrop alone, or every sprite.
    bool everywhere = false;
    std::function<std::string()> make;
    std::string why;
};

class CostlyPictures : public testing::TestWithParam<CostlyPicture> {};

TEST_P(CostlyPictures, AreRefusedWithTheirPackAndEachLaunchGoesOnSmallAndDrawing) {
    const CostlyPicture& costly = GetParam();
    const base::TemporaryFolder folder;
    const std::string picture = costly.make();
    std::cout << fmt::format("{}: {} KiB\n", costly.what, picture.size() >> 10);
    const std::string backdrop = "Assets/Tolv/AssetsHotfix/BusinessAssets/UI/UIArt/Texture/login_backdrop.png";
    LoopbackServer server;
    const std::string address = ServeArt(server, [&](std::string_view path, std::string_view baked) {
        return costly.everywhere || path == backdrop ? picture : std::string(baked);
    });
    for (const bool first : {true, false}) {
        SCOPED_TRACE(first ? "first" : "next");
        const ArtRun run = RunArt(server, folder.Path(), kArtBound, first ? 2 : 0);
        ExpectTheLaunchWentOn(run, kArtBound);
        ExpectTheInstalledContentStayed(run, (first ? "The pack 'art' is not installed, as the game cannot read it: '"
                                                    : "The pack 'art' of this version is not fetched, as it was set "
                                                      "aside: '") +
                                                 (costly.everywhere ? "" : backdrop + "' " + costly.why));
        EXPECT_THAT(run.log, testing::HasSubstr(costly.why));
        EXPECT_EQ(server.CountOf(address), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    HostileContentEndurance, CostlyPictures,
    testing::Values(
        // Some 400 KiB, which a reader of segments took for 16 x 16.
        CostlyPicture{"HiddenFrame", "the backdrop a JPEG whose stuffed zero hides its true frame of 12000 x 9000",
                      false, [] { return tests::BehindAStuffedZero(tests::GreyJpeg(12000, 9000)); },
                      "claims 12000 x 9000 pixels, more than the engine draws"},
        CostlyPicture{"EndlessScans", "the backdrop a progressive JPEG of 2048 x 2048 in 20,006 scans", false,
                      [] { return tests::GreyJpeg(2048, 2048, 20006); }, "has more than 100 scans"},
        // 256 MiB of zeros past the 64 rows, in some 256 KiB: the pack is 230 MiB.
        CostlyPicture{"DataPastTheImage", "every picture a PNG of 64 x 64 with 256 MiB of image data", true,
                      [] { return tests::ClearPng(64, 64, std::int64_t{256} << 20); },
                      "bytes of image data, where its 64 x 64 pixels need at most"}),
    [](const testing::TestParamInfo<CostlyPicture>& info) { return info.param.name; });

} // namespace
