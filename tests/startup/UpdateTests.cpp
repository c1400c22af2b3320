#include "base/Bytes.h"
#include "base/Files.h"
#include "base/Json.h"
#include "base/Text.h"
#include "config/content/ChapterTables.h"
#include "config/global/BasicTables.h"
#include "config/loading/ConfigComponent.h"
#include "engine/audio/Audio.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Sprite.h"
#include "engine/time/Time.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "framework/net/DownloadComponent.h"
#include "framework/resource/Archive.h"
#include "framework/resource/PackCheck.h"
#include "framework/resource/ResourceComponent.h"
#include "framework/resource/ResourceList.h"
#include "framework/sound/SoundComponent.h"
#include "startup/assets/SpriteCollection.h"
#include "startup/launch/GameEntryMain.h"
#include "startup/launch/HotUpdateLoadingForm.h"
#include "startup/launch/UIInitRootForm.h"
#include "startup/runtime/AddressableRes.h"
#include "startup/update/AssembliesComponent.h"
#include "startup/update/FileUtils.h"
#include "startup/update/TolvSettingsUtils.h"
#include "tests/client/TableSwap.h"
#include "tests/startup/Device.h"
#include "tests/support/Bombs.h"

#include <malloc.h>

#include <csignal>
#include <iostream>
#include <regex>
#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#endif

namespace startup {
namespace {

using framework::HashCodeOf;
using testing::HasSubstr;
using testing::StartsWith;
using Fault = ContentServer::Fault;
using Reply = ContentServer::Reply;

const std::string kTableList = "TableConfig/ConfigVersion.xml";
const std::string kModuleList = "HotCodeAssemblies/AssembliesVersion.dat";

// Bytes that do not compress, so many KiB of them at each call, the same for the same seed.
std::function<std::string(std::size_t)> Noise(std::uint32_t seed) {
    return [seed](std::size_t kibibytes) mutable {
        std::string bytes(kibibytes << 10, '\0');
        for (char& byte : bytes)
            byte = static_cast<char>((seed = seed * 1664525 + 1013904223) >> 24);
        return bytes;
    };
}

class Update : public testing::Test {
protected:
    // Publishes a tuning table whose one constant has that value, listed at that size, and answers the address of its
    // file. The file takes a little under 3 KiB, most of it past the row, where it is not read.
    std::string PublishTuning(int value, int kibibytes = 3, std::size_t padding = 2000) {
        config::ConfigByteWriter table;
        table.WriteSize(1);
        table.WriteInt(1);
        table.WriteString("tuned");
        table.WriteString(std::string(1000, '.'));
        table.WriteInt(value);
        table.WriteFloat(0);
        table.WriteString("");
        table.WriteString(std::string(padding, '.'));
        tableBytes = table.Bytes();
        return PublishTables(value, {{"tolv_tbbasic", tableBytes}}, kibibytes).at(0);
    }

    // Publishes a list of tables of that version with these files, by name, in place of the shipped ones, listed at
    // their sizes or at `kibibytes`; answers their addresses in the same order.
    std::vector<std::string> PublishTables(int version, const std::vector<std::pair<std::string, std::string>>& files,
                                           std::optional<int> kibibytes = {}) {
        pugi::xml_document list;
        list.load_string(ContentServer::Original(kTableList).c_str());
        list.child("Root").first_attribute() = version;
        std::vector<std::string> addresses;
        for (const auto& [name, bytes] : files) {
            pugi::xml_node entry = list.child("Root").find_child_by_attribute("name", (name + ".bytes").c_str());
            entry.attribute("hashCode") = HashCodeOf(bytes);
            entry.attribute("size") = kibibytes.value_or(static_cast<int>(bytes.size() >> 10));
            const std::string file = fmt::format("TableConfig/Datas/{}.{}.bytes", name, HashCodeOf(bytes));
            server.Offer(file, bytes);
            addresses.push_back(ContentServer::Address(file));
        }
        std::ostringstream text;
        list.save(text);
        server.Offer(kTableList, tableList = text.str());
        return addresses;
    }

    // What tells a published list's version from the shipped one's.
    int versionStep = 1;

    // Publishes a resource list with one more pack, named so, that holds `packFiles`; answers the pack as it is
    // offered, at `packAddress`. In place of the packed pack or list, other bytes may be served and listed.
    std::string PublishPack(const std::string& name, std::optional<std::string> servedPack = {},
                            std::optional<std::string> servedList = {}) {
        framework::ResourceList list = ContentServer::ShippedResources();
        for (const std::string& lost : lostPacks) {
            server.OfferPack(list, lost, {{"Texts/" + lost, lost}});
            server.On(ContentServer::PackAddress(list.Packs.back()), Reply{.status = 404});
        }
        for (const auto& [more, files] : morePacks)
            server.OfferPack(list, more, files);
        const std::string zippedPack = server.OfferPack(list, name, packFiles, std::move(servedPack));
        packAddress = ContentServer::PackAddress(list.Packs.back());
        list.Version ^= versionStep;
        listAddress = server.OfferResources(list, std::move(servedList));
        published = list;
        return zippedPack;
    }

    // Publishes a module list whose merged module is stored as `stored`, listed with the members in `length`, and holds
    // B.dll from its third byte to its fifth.
    void PublishMergedModule(const std::string& stored, const std::string& length) {
        const std::string record = fmt::format(
            R"({{"name": "Merged.dll", "pathRoot": "AOT", "groupName": "BaseAssets", "hashCode": -7, {}"compressedHashCode": {}, "compressedLength": 0}},)",
            length, HashCodeOf(stored));
        const std::string original = ContentServer::Original(kModuleList);
        const std::string separator = AssemblyFileData::GetSeparator();
        server.Offer(kModuleList, "[" + record + original.substr(1, original.find(separator) - 1) + separator +
                                      R"([{"Name": "B.dll", "StartPosition": 2, "EndPosition": 4}])");
        server.Offer("HotCodeAssemblies/AOT/Merged.dll.-7.bytes", stored);
    }

    static constexpr char kNoRoom[] = "There is not enough space on the device for the update, which needs ";

    // Each write of these records of the device's home fails as on a full device, till one takes its trap with it.
    static void Fill(const Device& device, std::initializer_list<std::string> records) {
        for (const std::string& record : records) {
            const std::filesystem::path trap = device.home.Path() / "content" / (record + ".writing");
            std::filesystem::create_directories(trap.parent_path());
            if (!std::filesystem::is_symlink(trap)) std::filesystem::create_symlink("/dev/full", trap);
        }
    }

    static void AcceptUpdate(Device& device) {
        device.Launch(kUpdatable);
        ASSERT_THAT(device.RunUntilDialog(), StartsWith("Update size is "));
        device.TapDialog("m_Btn_Sure");
    }

    // The launch after one killed before the login with the tuning table of an update in use: told once that the game
    // went back, it reads the tuning table that shipped.
    static void TakesTheTuningBack(Device& device) {
        device.Launch(kUpdatable);
        EXPECT_EQ(device.RunUntilDialog(),
                  "Part of the update did not work, so the game went back to what it had before.");
        device.TapDialog("m_Btn_Sure");
        ASSERT_TRUE(device.RunUntilPlaying());
        EXPECT_EQ(GameEntry::Config()->Tables->TbBasic->GetOrDefault("tuned"), nullptr);
    }

    // A device on which an update whose news say hello is installed, and kept as a launch with it came to the login;
    // answers it with the installed list. The server then lists another update whose news are mended.
    std::pair<std::unique_ptr<Device>, std::optional<std::string>> InstallNewsBeforeAnother() {
        packFiles = {{"Texts/news", "hello"}};
        PublishPack("news");
        auto device = std::make_unique<Device>(&server);
        AcceptUpdate(*device);
        EXPECT_TRUE(device->RunUntilPlaying());
        GameEntryMain::Resource()->EndTrial();
        std::optional<std::string> installed = base::ReadFile(device->home.Path() / "content/ResourceList.json");
        packFiles = {{"Texts/news", "mended"}};
        versionStep = 2;
        PublishPack("news");
        return {std::move(device), std::move(installed)};
    }

    // Devices on which a pack of `first` is installed as an update that a launch brought to the login, and then one of
    // `second` over it, brought to the login as well; the second's launch goes on. Answers them with the address of the
    // first update's pack.
    struct TwoUpdates {
        std::unique_ptr<Device> first, second;
        std::string firstAddress;
    };
    TwoUpdates KeepTwoUpdates(framework::Archive first, framework::Archive second) {
        TwoUpdates kept;
        packFiles = std::move(first);
        PublishPack("news");
        kept.firstAddress = packAddress;
        kept.first = std::make_unique<Device>(&server);
        AcceptUpdate(*kept.first);
        EXPECT_TRUE(kept.first->RunUntilPlaying());
        GameEntryMain::Resource()->EndTrial();
        packFiles = std::move(second);
        versionStep = 2;
        PublishPack("news");
        kept.second = std::make_unique<Device>(&server, kept.first.get());
        AcceptUpdate(*kept.second);
        EXPECT_TRUE(kept.second->RunUntilPlaying());
        GameEntryMain::Resource()->EndTrial();
        return kept;
    }

    static int Tuned() { return GameEntry::Config()->Tables->TbBasic->GetIntValue("tuned"); }

    // A device that has tuning 1 installed, and has come to the login with it, goes through `mishap` on its way to
    // tuning 2, and is killed. When the server goes back to tuning 1, the next launch must play that without fetching
    // it again.
    void ExpectInstalledContentSurvives(const std::function<void(Device&, const std::string& address)>& mishap) {
        const std::string installed = PublishTuning(1);
        Device first(&server);
        AcceptUpdate(first);
        ASSERT_TRUE(first.RunUntilPlaying());
        GameEntryMain::Resource()->EndTrial();

        Device second(&server, &first);
        mishap(second, PublishTuning(2));
        EXPECT_NE(second.Procedure(), "ProcedurePreload");

        PublishTuning(1);
        Device third(&server, &second);
        third.Launch(kUpdatable);
        ASSERT_TRUE(third.RunUntilPlaying());
        EXPECT_EQ(Tuned(), 1);
        EXPECT_EQ(server.CountOf(installed), 1);
    }

    // The launch after `device` set the news pack aside goes on without it, and fetches it no more.
    void ExpectStillAsideAtTheNextLaunch(Device& device) {
        Device next(&server, &device);
        next.Launch(kUpdatable);
        ASSERT_TRUE(next.RunUntilPlaying());
        EXPECT_EQ(engine::Assets::Read("Texts/news"), std::nullopt);
        EXPECT_EQ(server.CountOf(packAddress), 1);
    }

    ContentServer server;
    framework::Archive packFiles = {{"Texts/news", "hello"}};
    // Packs listed before it whose addresses the server does not know.
    std::vector<std::string> lostPacks;
    // Packs listed before it, and served, by name.
    std::vector<std::pair<std::string, framework::Archive>> morePacks;
    std::string tableBytes;
    std::string tableList;
    std::string packAddress;
    std::string listAddress;
    framework::ResourceList published;
};

TEST_F(Update, AChangedTuningValueIsAnnouncedDownloadedAndRead) {
    PublishTuning(42);
    Device device(&server);
    device.Launch(kUpdatable);
    EXPECT_EQ(device.RunUntilDialog(), "Update size is 3.00 KB. It is recommended to download on Wi-Fi. Update now?");
    device.TapDialog("m_Btn_Sure");
    ASSERT_TRUE(device.RunUntilPlaying());

    const HotUpdateLoadingForm& loading = *UIInitRootForm::Instance()->hotUpdateLoadingForm;
    EXPECT_THAT(loading.m_TxtM_Tips->Text(), testing::MatchesRegex(R"(2\.95 KB / 3\.00 KB, [0-9.]+ (Bytes|KB|MB)/s)"));
    EXPECT_FLOAT_EQ(loading.m_Img_ProgressValue->fillAmount, static_cast<float>(tableBytes.size()) / 3072);
    EXPECT_EQ(Tuned(), 42);
    EXPECT_EQ(server.Requests().size(), 4u) << "the three version files and the one table";
}

// A table longer than a table may be is refused by name, and the one that came with the game is read in its place:
// one listed so before a byte of it is fetched, so that the update has nothing to ask about, and one listed within the
// bound, its size rounded down, by what came. That version is set aside: the next launch neither fetches nor refuses it
// again, and so tells nobody, until the server lists another.
TEST_F(Update, ADownloadedTablePastTheBoundOfATableIsRefusedAndTheShippedOneRead) {
    const struct {
        const char* what;
        int kibibytes;
        std::size_t padding;
        const char* refusal;
        int fetched;
    } cases[] = {
        {"listed past it", 257, 257 << 10, "tolv_tbbasic: listed at 263168 bytes, more than the 262144", 0},
        {"listed within it", 256, (256 << 10) - 500, "tolv_tbbasic: {} bytes, more than the 262144", 1},
    };
    for (const auto& [what, kibibytes, padding, refused, fetched] : cases) {
        SCOPED_TRACE(what);
        const std::string address = PublishTuning(42, kibibytes, padding);
        Device device(&server);
        if (fetched > 0) {
            AcceptUpdate(device);
        } else {
            device.Launch(kUpdatable);
            EXPECT_FALSE(device.Logged("Update size is "));
        }
        ASSERT_TRUE(device.RunUntilPlaying());
        const std::string refusal = "The downloaded table tolv_tbbasic is refused, and the one the game came with is "
                                    "read instead: " +
                                    fmt::format(fmt::runtime(refused), tableBytes.size());
        EXPECT_EQ(std::ranges::count_if(device.logLines,
                                        [&](const std::string& line) { return base::Contains(line, refusal); }),
                  1);
        EXPECT_THAT(GameEntry::Config()->RefusedTables(), testing::ElementsAre("tolv_tbbasic"));
        EXPECT_EQ(GameEntry::Config()->Tables->TbBasic->GetOrDefault("tuned"), nullptr);
        EXPECT_EQ(server.CountOf(address), fetched);

        Device next(&server, &device);
        next.Launch(kUpdatable);
        ASSERT_TRUE(next.RunUntilPlaying());
        EXPECT_FALSE(next.Logged("Update size is "));
        EXPECT_FALSE(next.Logged("is refused"));
        EXPECT_TRUE(GameEntry::Config()->RefusedTables().empty());
        EXPECT_EQ(GameEntry::Config()->Tables->TbBasic->GetOrDefault("tuned"), nullptr);
        EXPECT_EQ(server.CountOf(address), fetched);

        PublishTuning(43);
        Device third(&server, &next);
        AcceptUpdate(third);
        ASSERT_TRUE(third.RunUntilPlaying());
        EXPECT_EQ(Tuned(), 43);
    }
}

// The tables that an update downloads are held, before any takes its place, to the rows that they name, across the
// tables as the update leaves them: one whose row names a row that is not there is refused by name, and where the row
// is missing from a download, that download. The table that came with the game is read in its place, the player is
// told once, and the next launch neither fetches nor refuses that version again. Tables that name what each other
// brings are taken together, and refused together where the one named does not read.
TEST_F(Update, DownloadedTablesThatNameRowsThatAreNotThereAreRefusedByName) {
    const auto replacing = [](const char* pattern, const char* with) {
        return [=](const std::string& sheet) { return std::regex_replace(sheet, std::regex(pattern), with); };
    };
    // The first two chapters in terrain 9, and a terrain 9 besides the others.
    const std::string chapters =
        tests::TableFromSheet<config::ChapterConfig>("TbChapter", replacing(R"(\n([12],[^,]*),1,)", "\n$1,9,"));
    const std::string terrains = tests::TableFromSheet<config::TerrainConfig>(
        "TbTerrain", replacing(R"(\n4,)", "\n9,Tundra,hall_meadow,hall_shadow,,\n4,"));
    const struct {
        const char* what;
        std::vector<std::pair<std::string, std::string>> files;
        std::vector<std::string> refused;
        const char* why;
        int terrain; // Of the first chapter, as read.
    } cases[] = {
        {"chapters in a terrain that no table holds",
         {{"tolv_tbchapter", chapters}},
         {"tolv_tbchapter"},
         "tolv_tbchapter, row 1, TerrainId: '9' is no TbTerrain.Id",
         1},
        {"terrains without the one that the chapters that shipped lie in",
         {{"tolv_tbterrain",
           tests::TableFromSheet<config::TerrainConfig>("TbTerrain", replacing(R"(\n1,[^\n]*)", ""))}},
         {"tolv_tbterrain"},
         "tolv_tbchapter, row 1, TerrainId: '1' is no TbTerrain.Id",
         1},
        {"chapters in a terrain that the update brings",
         {{"tolv_tbchapter", chapters}, {"tolv_tbterrain", terrains}},
         {},
         "",
         9},
        {"chapters in a terrain that the update brings in a table that does not read",
         {{"tolv_tbchapter", chapters}, {"tolv_tbterrain", terrains.substr(0, 40)}},
         {"tolv_tbterrain", "tolv_tbchapter"},
         "tolv_tbchapter, row 1, TerrainId: '9' is no TbTerrain.Id",
         1},
    };
    for (const auto& [what, files, refused, why, terrain] : cases) {
        SCOPED_TRACE(what);
        const std::vector<std::string> addresses = PublishTables(++versionStep + 100, files);
        std::vector<int> before;
        for (const std::string& address : addresses)
            before.push_back(server.CountOf(address));
        Device device(&server);
        AcceptUpdate(device);
        ASSERT_TRUE(device.RunUntilPlaying());
        GameEntryMain::Resource()->EndTrial();
        EXPECT_THAT(GameEntry::Config()->RefusedTables(), testing::ElementsAreArray(refused));
        EXPECT_EQ(GameEntry::Config()->Tables->TbChapter->Get(1).TerrainId, terrain);
        EXPECT_EQ(device.Logged(fmt::format("is refused, and the one the game came with is read instead: {}", why)),
                  !refused.empty());
        for (const std::string& table : refused)
            EXPECT_FALSE(std::filesystem::exists(device.home.Path() / "TableConfig/Datas" / (table + ".bytes")))
                << "out of the way of the reader";

        Device next(&server, &device);
        next.Launch(kUpdatable);
        ASSERT_TRUE(next.RunUntilPlaying());
        EXPECT_FALSE(next.Logged("Update size is "));
        EXPECT_FALSE(next.Logged("is refused"));
        EXPECT_EQ(GameEntry::Config()->Tables->TbChapter->Get(1).TerrainId, terrain);
        for (std::size_t file = 0; file < addresses.size(); ++file)
            EXPECT_EQ(server.CountOf(addresses[file]), before[file] + 1);
    }
}

// A table refused at an update's check leaves the copy in use where it is, also where an earlier update brought it:
// that copy is read at this launch and the next, and not the one that the game came with.
TEST_F(Update, ATableRefusedOverOneThatAnEarlierUpdateBroughtLeavesThatOneInUse) {
    const auto chapterOneIn = [](int terrain) {
        return tests::TableFromSheet<config::ChapterConfig>("TbChapter", [terrain](const std::string& sheet) {
            return std::regex_replace(sheet, std::regex(R"(\n(1,[^,]*),1,)"), "\n$1," + std::to_string(terrain) + ",");
        });
    };
    const auto terrain = [] { return GameEntry::Config()->Tables->TbChapter->Get(1).TerrainId; };
    PublishTables(++versionStep + 200, {{"tolv_tbchapter", chapterOneIn(2)}});
    Device first(&server);
    AcceptUpdate(first);
    ASSERT_TRUE(first.RunUntilPlaying());
    GameEntryMain::Resource()->EndTrial();
    ASSERT_EQ(terrain(), 2);

    PublishTables(++versionStep + 200, {{"tolv_tbchapter", chapterOneIn(9)}});
    Device second(&server, &first);
    AcceptUpdate(second);
    ASSERT_TRUE(second.RunUntilPlaying());
    GameEntryMain::Resource()->EndTrial();
    EXPECT_THAT(GameEntry::Config()->RefusedTables(), testing::ElementsAre("tolv_tbchapter"));
    EXPECT_EQ(terrain(), 2);

    Device third(&server, &second);
    third.Launch(kUpdatable);
    ASSERT_TRUE(third.RunUntilPlaying());
    EXPECT_FALSE(third.Logged("is refused"));
    EXPECT_EQ(terrain(), 2);
}

// A downloaded table whose note that it is on trial cannot be written, as on a full disk, does not take its place: were
// it to, a table that kept every launch from the login would never be taken back. The next launch with room takes it.
TEST_F(Update, ATableWhoseTrialCannotBeNotedStaysOutOfItsPlace) {
    PublishTuning(42);
    Device device(&server);
    Fill(device, {"ResourceList.trial.json"});
    AcceptUpdate(device);
    device.RunUntilDialog();
    EXPECT_TRUE(device.Logged("'tolv_tbbasic.bytes' was not put in place"));
    EXPECT_FALSE(std::filesystem::exists(device.home.Path() / "TableConfig/Datas/tolv_tbbasic.bytes"));

    Device next(&server, &device);
    std::filesystem::remove(next.home.Path() / "content/ResourceList.trial.json.writing");
    AcceptUpdate(next);
    ASSERT_TRUE(next.RunUntilPlaying());
    EXPECT_EQ(Tuned(), 42);
    EXPECT_THAT(base::ReadFile(next.home.Path() / "content/ResourceList.trial.json").value_or(""),
                testing::HasSubstr("tolv_tbbasic.bytes"));
}

// A list may round a size in kibibytes down: such a file is still fetched whole.
TEST_F(Update, ATableListedAtItsSizeRoundedDownIsDownloaded) {
    PublishTuning(42, 2);
    Device device(&server);
    AcceptUpdate(device);
    ASSERT_TRUE(device.RunUntilPlaying());
    EXPECT_EQ(Tuned(), 42);
}

TEST_F(Update, CancellingQuitsAndDownloadsNothing) {
    const std::string address = PublishTuning(42);
    Device device(&server);
    device.Launch(kUpdatable);
    device.RunUntilDialog();
    device.TapDialog("m_Btn_Cancel");
    EXPECT_TRUE(device.engine.QuitRequested());
    EXPECT_EQ(server.CountOf(address), 0);
}

TEST_F(Update, ACorruptDownloadIsTriedFourTimesAndNeverInstalled) {
    ExpectInstalledContentSurvives([&](Device& device, const std::string& address) {
        server.On(address, Reply{.body = tableBytes + "!"});
        AcceptUpdate(device);
        EXPECT_TRUE(device.RunUntilLogged("Update config complete with errors."));
        EXPECT_EQ(server.CountOf(address), 4);
    });
}

TEST_F(Update, AMissingFileEndsInANoticeThatQuits) {
    ExpectInstalledContentSurvives([&](Device& device, const std::string& address) {
        server.Forget(address);
        AcceptUpdate(device);
        EXPECT_THAT(device.RunUntilDialog(), StartsWith("Current resource path does not exist."));
        device.Run(1);
        device.TapDialog("m_Btn_Sure");
        EXPECT_TRUE(device.engine.QuitRequested());
    });
}

// A server's page for a missing file may be longer than the file was listed: the notice is the same.
TEST_F(Update, AMissingFileWithALongPageEndsInTheSameNotice) {
    const std::string address = PublishTuning(42);
    server.On(address, Reply{.status = 404, .body = std::string(5000, '-')});
    Device device(&server);
    AcceptUpdate(device);
    EXPECT_THAT(device.RunUntilDialog(), StartsWith("Current resource path does not exist."));
    EXPECT_EQ(server.CountOf(address), 1);
}

TEST_F(Update, AListWithAHostileNameIsRefusedWhole) {
    ExpectInstalledContentSurvives([&](Device& device, const std::string& address) {
        server.Offer(kTableList, base::Replace(tableList, R"( name="tolv_tbbasic)", R"( name="../../../tolv_tbbasic)"));
        device.expectedExceptions = 1;
        device.Launch(kUpdatable);
        EXPECT_TRUE(device.RunUntilLogged("would lie outside its folder"));
        device.Run(1);
        EXPECT_EQ(device.Procedure(), "ProcedureCheckVersion");
    });
}

TEST_F(Update, AKillInMidDownloadLeavesTheOldFile) {
    ExpectInstalledContentSurvives([&](Device& device, const std::string& address) {
        server.On(address, Reply{.body = tableBytes, .fault = Fault::Stall});
        device.Launch(kUpdatable);
        device.RunUntilDialog();

        // In a child process, which takes the device and the server along.
        const auto downloadAndDie = [&] {
            device.TapDialog("m_Btn_Sure");
            const engine::Image& bar = *UIInitRootForm::Instance()->hotUpdateLoadingForm->m_Img_ProgressValue;
            if (device.RunUntil([&] { return bar.fillAmount > 0.4f; })) std::raise(SIGKILL);
        };
        EXPECT_EXIT(downloadAndDie(), testing::KilledBySignal(SIGKILL), "");
    });
}

TEST_F(Update, AVersionFileIsRequestedSevenTimesAtMost) {
    const std::string address = ContentServer::Address("ResourceVersion.txt");
    for (const int failures : {6, 7}) {
        int requests = 0;
        server.On(address, [&](const engine::HttpRequest&) {
            return ++requests <= failures ? Reply{.status = 500}
                                          : Reply{.body = ContentServer::Original("ResourceVersion.txt")};
        });
        Device device(&server);
        device.Launch(kUpdatable);
        EXPECT_TRUE(failures == 6 ? device.RunUntilPlaying() : device.RunUntilLogged("Download failed!"));
        EXPECT_EQ(requests, 7);
    }
}

// A disk that has no room for the version files or the list of packs is said to be full at once, before anything is
// asked: another try would find no more room.
TEST_F(Update, ADiskWithNoRoomForWhatSaysWhatAnUpdateHoldsIsSaidToBeFull) {
    PublishPack("news");
    const std::pair<std::string, std::string> files[] = {
        {"ResourceVersion.txt", ContentServer::Address("ResourceVersion.txt")},
        {"ResourceList.wanted.json", listAddress},
    };
    for (const auto& [file, address] : files) {
        SCOPED_TRACE(file);
        const int fetched = server.CountOf(address);
        Device device(&server);
        Fill(device, {file});
        device.Launch(kUpdatable);
        EXPECT_EQ(device.RunUntilDialog(),
                  "There is not enough space on the device for the update. Please free some space and try again.");
        EXPECT_EQ(server.CountOf(address), fetched + 1);
        EXPECT_EQ(device.Procedure(), "ProcedureCheckVersion");
    }
}

// The bytes that the heap has handed out and not had back, as the allocator in use counts them: a sanitized build's
// keeps freed blocks aside for a while, so its resident size would say little.
std::int64_t HeapInUse() {
#if __has_feature(address_sanitizer)
    return static_cast<std::int64_t>(__sanitizer_get_current_allocated_bytes());
#else
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<std::int64_t>(heap.uordblks + heap.hblkhd);
#endif
}

// A content server whose version files never end costs the launch a few MiB at most: each try is cut short, and the
// tries run out in the usual failure, while the frames go on.
TEST_F(Update, VersionFilesThatNeverEndAreCutShortAndFailAsUsual) {
    const std::string files[] = {"ResourceVersion.txt", kTableList, kModuleList};
    for (const std::string& file : files)
        server.On(ContentServer::Address(file), Reply{.body = std::string(4096, ' '), .fault = Fault::Endless});
    Device device(&server);
    const std::int64_t before = HeapInUse();
    std::int64_t most = before;
    device.Launch(kUpdatable);
    const auto failedAll = [&] {
        most = std::max(most, HeapInUse());
        return device.Logged("Download failed!") && std::ranges::all_of(files, [&](const std::string& file) {
                   return server.CountOf(ContentServer::Address(file)) == 7;
               });
    };
    ASSERT_TRUE(device.RunUntil(failedAll));
    std::cout << "heap in use " << (before >> 20) << " MiB, at most " << (most >> 20) << " MiB\n";
    EXPECT_LT(most - before, std::int64_t{64} << 20);
    EXPECT_TRUE(device.Logged("The answer is longer than the 4194304 bytes expected"));

    const int frame = engine::Time::FrameCount();
    device.Run(30);
    EXPECT_GE(engine::Time::FrameCount(), frame + 30);
    EXPECT_EQ(device.Procedure(), "ProcedureCheckVersion");
    EXPECT_FALSE(device.engine.QuitRequested());
}

// A listed file that goes on past its listed length fails as a broken download, and counts against its tries.
TEST_F(Update, ADownloadLongerThanListedIsCutThereAndTriedFourTimes) {
    ExpectInstalledContentSurvives([&](Device& device, const std::string& address) {
        server.On(address, Reply{.body = tableBytes, .fault = Fault::Endless});
        AcceptUpdate(device);
        EXPECT_TRUE(device.RunUntilLogged("Update config complete with errors."));
        EXPECT_TRUE(device.Logged("The answer is longer than the 4096 bytes expected"));
        EXPECT_EQ(server.CountOf(address), 4);
    });
}

TEST_F(Update, APackLongerThanListedIsCutThereAndTriedFourTimes) {
    const std::string zippedPack = PublishPack("news");
    server.On(packAddress, Reply{.body = zippedPack, .fault = Fault::Endless});
    Device device(&server);
    AcceptUpdate(device);
    EXPECT_TRUE(device.RunUntilLogged("Update resources complete with errors."));
    EXPECT_TRUE(device.Logged(fmt::format("The answer is longer than the {} bytes expected", zippedPack.size())));
    EXPECT_EQ(server.CountOf(packAddress), 4);
}

// A download that unpacks past its listed length fails as a damaged one does, having unpacked no further than that, and
// nothing installed changes. The version list and a pack are each served as 300 KiB, under the right CRC, that unpack
// to 300 MiB of zeros.
TEST_F(Update, ADownloadThatUnpacksPastItsListedLengthFailsHavingUnpackedNoFurther) {
    // What the frames of a few tries may touch. A sanitized build keeps freed blocks aside and so touches new ones.
#if __has_feature(address_sanitizer)
    constexpr std::int64_t kFewFrames = std::int64_t{128} << 20;
#else
    constexpr std::int64_t kFewFrames = std::int64_t{64} << 20;
#endif
    const std::string bomb = tests::CompressedZeros(std::int64_t{300} << 20);
    for (const bool pack : {false, true}) {
        SCOPED_TRACE(pack ? "a pack" : "the version list");
        pack ? PublishPack("news", bomb) : PublishPack("news", std::nullopt, bomb);
        Device device(&server);
        if (pack)
            AcceptUpdate(device);
        else
            device.Launch(kUpdatable);
        const std::string& address = pack ? packAddress : listAddress;
        ASSERT_TRUE(device.RunUntil([&] { return server.CountOf(address) == 1; }));
        tests::ResetPeakResident();
        const std::int64_t before = tests::PeakResident();
        EXPECT_TRUE(
            device.RunUntilLogged(pack ? "Update resources complete with errors." : "Update latest version list from"));
        std::cout << "peak resident " << (before >> 20) << " MiB, then " << (tests::PeakResident() >> 20) << " MiB\n";
        EXPECT_LT(tests::PeakResident() - before, kFewFrames);
        EXPECT_TRUE(device.Logged("The download does not have the listed length and CRC."));
        EXPECT_EQ(server.CountOf(address), pack ? 4 : 1);

        const std::filesystem::path written = GameEntryMain::Resource()->ReadWritePath();
        EXPECT_FALSE(std::filesystem::exists(written / published.Packs.back().LocalName()));
        EXPECT_FALSE(std::filesystem::exists(written / framework::ResourceList::kLocalName));
        if (!pack) {
            EXPECT_FALSE(std::filesystem::exists(written / "ResourceList.wanted.json"));
            EXPECT_EQ(device.Procedure(), "ProcedureCheckVersion");
        }
    }
}

// Its skeleton names sprites of another pack, which its check before the install does not look for.
TEST_F(Update, ANewPackOfAssetsIsDownloadedAndUsed) {
    const std::string skeleton = "Assets/Tolv/AssetsHotfix/BusinessAssets/EntityResources/Spine/news.asset";
    packFiles.emplace(skeleton, R"(<Animations><Bone name="body" sprite="news_body"/></Animations>)");
    Device device(&server);
    const std::string zippedPack = PublishPack("news");
    device.Launch(kUpdatable);
    EXPECT_THAT(device.RunUntilDialog(), HasSubstr(fmt::format("is {} Bytes.", zippedPack.size())));
    device.TapDialog("m_Btn_Sure");
    ASSERT_TRUE(device.RunUntilPlaying());
    EXPECT_EQ(engine::Assets::Read("Texts/news"), "hello");
    EXPECT_TRUE(engine::Assets::Has(skeleton));
}

// A pack that came whole but that the game cannot read is refused by the name of the file that it could not read, and
// never installed: the player is told, the launch goes on with the installed content, and so does the next one, which
// neither fetches that version of the pack again nor asks or tells the player anything. No other try is made, as it
// would bring the same bytes. A layout that reads but that this client cannot build, as one made for a newer client,
// is refused so too, by its line and why.
TEST_F(Update, APackThatTheGameCannotReadIsNotInstalledAndTheLaunchGoesOnWithoutIt) {
    const std::string art = "Assets/Tolv/AssetsHotfix/BusinessAssets/UI/UIArt/Texture/";
    const std::string login = "Assets/Tolv/AssetsHotfix/BusinessAssets/UI/UIForms/UILogin/UILoginForm.prefab";
    const std::string deep = tests::NestedElements(20'000);
    const auto inLogin = [](const std::string& node) { return "<Node name=\"UILoginForm\">\n  " + node + "\n</Node>"; };
    std::string tooMany;
    for (std::size_t sprite = 0; sprite <= SpriteCollection::kMostSprites; ++sprite)
        tooMany += "a.png\n";
    const struct {
        std::string file, bytes, reason;
    } cases[] = {
        {login, R"(<Node name="UILoginForm">)", ""},
        {login, deep, ""},
        {login, inLogin("<Sparkle/>"), login + ":2: 'Sparkle' is no tag and no registered class"},
        {login, inLogin(R"(<Node class="Image" glow="3"/>)"),
         login + ":2: glow: neither the node nor any of its classes has this attribute"},
        {login, inLogin(R"(<Node><With class="Label" glow="3"/></Node>)"),
         login + ":2: glow: the class has no such field"},
        {login, inLogin(R"(<Node class="Image" color="purplish"/>)"), login + ":2: color: 'purplish' is not a colour"},
        {login, inLogin(R"(<Include src="forms/Sparkle"/>)"),
         login + ":2: there is no file 'forms/Sparkle' to include"},
        {login, inLogin(R"(<Node class="Label" style="sparkling"/>)"), login + ":2: the style 'sparkling' is unknown"},
        {login, R"(<Node class="UILoginForm"/>)", login + ":1: UILoginForm lacks its control m_Btn_start (and 7 more"},
        {login, inLogin("<Node/>"), "is no form: its root has no class of a form"},
        {"Assets/Tolv/AssetsHotfix/BusinessAssets/EntityResources/Animators/blade_hit.controller", "<Animator", ""},
        {art + "login_backdrop.png", "sprite 8192 8192 81.92 81.92 0.5 0.5 0 0 0 0\n",
         "claims 8192 x 8192 pixels, more than the engine draws"},
        {art + "login_backdrop.png", "sprite 128 64 128 64 0.5 0.5 5000 5000 5000 5000\n",
         "has a border of 5000 5000 5000 5000, more than its 128 x 64 units hold"},
        {art + "lamp_red.png", "no picture at all", "is no picture"},
        {art + "lamp_red.png", tests::ClearPng(64, 64).substr(0, 60), "is cut short"},
        {engine::kNameTablePath, R"({"Atlas": )", ""},
        {engine::kNameTablePath, R"({"Atlas": {}})" + std::string(AddressableRes::kMostBytes, ' '),
         "2097165 bytes, more than the 2097152 that the table of asset names may have"},
        {"Assets/Tolv/AssetsHotfix/BusinessAssets/Sounds/click.mp3", "no sound at all", ""},
        {"Assets/Tolv/AssetsHotfix/BusinessAssets/UI/UIArt/AtlasCollection/Icon.asset", tooMany,
         "4097 sprites, more than the 4096 that a collection may list"},
    };
    for (const auto& [file, bytes, reason] : cases) {
        SCOPED_TRACE(file);
        packFiles = {{"Texts/news", "hello"}, {file, bytes}};
        PublishPack("news");
        Device device(&server);
        AcceptUpdate(device);
        EXPECT_EQ(device.RunUntilDialog(), "Part of the update could not be read, so it was not installed. The game "
                                           "goes on with what it had.");
        const std::string refusal =
            fmt::format("The pack 'news' is not installed, as the game cannot read it: '{}' {}", file, reason);
        EXPECT_EQ(std::ranges::count_if(device.logLines,
                                        [&](const std::string& line) { return base::Contains(line, refusal); }),
                  1);
        device.Run(1);
        device.TapDialog("m_Btn_Sure");
        ASSERT_TRUE(device.RunUntilPlaying());
        EXPECT_EQ(engine::Assets::Read("Texts/news"), std::nullopt);
        EXPECT_TRUE(engine::Assets::Has(art + "login_backdrop.png"));
        EXPECT_EQ(server.CountOf(packAddress), 1);
        const std::filesystem::path written = GameEntryMain::Resource()->ReadWritePath();
        EXPECT_FALSE(std::filesystem::exists(written / published.Packs.back().LocalName()));

        Device next(&server, &device);
        next.Launch(kUpdatable);
        ASSERT_TRUE(next.RunUntilPlaying());
        EXPECT_FALSE(next.Logged("Update size is "));
        EXPECT_TRUE(next.Logged("The pack 'news' of this version is not fetched, as it was set aside: '" + file));
        EXPECT_EQ(engine::Assets::Read("Texts/news"), std::nullopt);
        EXPECT_EQ(server.CountOf(packAddress), 1);
    }
}

// A version of a pack that was refused is not fetched again, but another version that the server lists later is.
TEST_F(Update, APackRefusedOnceIsFetchedAgainOnceTheServerListsAnotherVersion) {
    packFiles = {{"Texts/news", "hello"}, {"Assets/Tolv/AssetsHotfix/BusinessAssets/UI/Broken.prefab", "<Node"}};
    PublishPack("news");
    Device device(&server);
    AcceptUpdate(device);
    EXPECT_THAT(device.RunUntilDialog(), StartsWith("Part of the update could not be read"));

    packFiles = {{"Texts/news", "mended"}};
    PublishPack("news");
    Device next(&server, &device);
    AcceptUpdate(next);
    ASSERT_TRUE(next.RunUntilPlaying());
    EXPECT_EQ(engine::Assets::Read("Texts/news"), "mended");
}

// What an update brings that is on trial: a pack of assets or a downloaded table.
class UpdateOnTrial : public Update, public testing::WithParamInterface<std::string> {
protected:
    // Answers the address of what it brings.
    std::string Publish() {
        if (GetParam() == "ATable") return PublishTuning(42);
        PublishPack("news");
        return packAddress;
    }
    bool InUse() const {
        if (GetParam() == "ATable") return GameEntry::Config()->Tables->TbBasic->GetOrDefault("tuned") != nullptr;
        return engine::Assets::Read("Texts/news") == "hello";
    }
};

INSTANTIATE_TEST_SUITE_P(, UpdateOnTrial, testing::Values("APack", "ATable"),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

// An installed update is on trial until a launch with it reaches the login. One that ends before, by a kill or a
// crash, has the next launch take it back: the player is told once, the content that was there before is used, and
// that version is neither fetched nor offered again. One that reached the login keeps it, and one that ended by itself
// leaves it on trial.
TEST_P(UpdateOnTrial, AnUpdateThatNoLaunchBroughtToTheLoginIsTakenBackAtTheNext) {
    const struct {
        const char* what;
        bool reachesLogin, endsByItself, kept;
    } cases[] = {
        {"killed before the login", false, false, false},
        {"killed after the login", true, false, true},
        {"ended by itself before the login", false, true, true},
    };
    for (const auto& [what, reachesLogin, endsByItself, kept] : cases) {
        SCOPED_TRACE(what);
        const std::string address = Publish();
        Device first(&server);
        AcceptUpdate(first);
        ASSERT_TRUE(first.RunUntilPlaying());
        EXPECT_TRUE(InUse());
        if (reachesLogin) GameEntryMain::Resource()->EndTrial();
        const int fetched = server.CountOf(address);
        if (endsByItself) first.engine.Shutdown();
        Device next(&server, &first);
        next.Launch(kUpdatable);
        if (!kept) {
            EXPECT_EQ(next.RunUntilDialog(), "Part of the update did not work, so the game went back to what it had "
                                             "before.");
            next.TapDialog("m_Btn_Sure");
        }
        ASSERT_TRUE(next.RunUntilPlaying());
        EXPECT_EQ(InUse(), kept);
        EXPECT_FALSE(next.Logged("Update size is "));
        EXPECT_EQ(server.CountOf(address), fetched);

        // This launch comes to the login.
        GameEntryMain::Resource()->EndTrial();
        Device third(&server, &next);
        third.Launch(kUpdatable);
        ASSERT_TRUE(third.RunUntilPlaying());
        EXPECT_FALSE(third.Logged("did not work"));
        EXPECT_EQ(InUse(), kept);
        EXPECT_EQ(server.CountOf(address), fetched);
    }
}

// A table is on trial from when the tables are read. A launch killed after it came and before that, in the middle of
// the update, takes nothing back: the next one reads it, and has it on trial until the login.
TEST_F(Update, ATableThatCameToALaunchKilledBeforeTheTablesWereReadIsReadAtTheNext) {
    const std::string table = PublishTuning(42);
    const std::string zippedPack = PublishPack("news");
    server.On(packAddress, Reply{.body = zippedPack, .fault = Fault::Stall});
    Device first(&server);
    AcceptUpdate(first);
    ASSERT_TRUE(first.RunUntilLogged("Update config complete with no errors."));

    server.On(packAddress, Reply{.body = zippedPack});
    Device next(&server, &first);
    AcceptUpdate(next);
    ASSERT_TRUE(next.RunUntilPlaying());
    EXPECT_FALSE(next.Logged("did not work"));
    EXPECT_EQ(Tuned(), 42);
    EXPECT_EQ(server.CountOf(table), 1);

    Device third(&server, &next);
    TakesTheTuningBack(third);
}

// A table set aside leaves the place where the tables are read, so that a record of versions set aside that is lost
// later, as a crash just after its write may leave it, does not have it read again unseen: the next launch fetches it
// again, on trial, as any new version.
TEST_F(Update, ATableSetAsideIsNotReadAgainUnseenWhenTheRecordOfItIsLost) {
    const std::string address = PublishTuning(42);
    Device first(&server);
    AcceptUpdate(first);
    ASSERT_TRUE(first.RunUntilPlaying());
    EXPECT_EQ(Tuned(), 42);

    // Killed before the login.
    Device second(&server, &first);
    TakesTheTuningBack(second);
    const std::filesystem::path content = second.home.Path() / "content";
    EXPECT_FALSE(std::filesystem::exists(content / "TableConfig/Datas/tolv_tbbasic.bytes"));
    second.engine.Shutdown();
    base::WriteFile(content / "ResourceList.setaside.json", "");

    Device third(&server, &second);
    AcceptUpdate(third);
    ASSERT_TRUE(third.RunUntilPlaying());
    EXPECT_EQ(Tuned(), 42);
    EXPECT_EQ(server.CountOf(address), 2);
    const base::Json trial =
        base::ParseJson(base::ReadFile(third.home.Path() / "content/ResourceList.trial.json").value_or("{}"));
    EXPECT_EQ(trial.value("Tables", base::Json::array()).size(), 1) << trial.dump();
}

// A downloaded table is noted as fetched before it takes the place of the one before, so that nothing that stops it
// there, a kill among them, leaves it in use and not on trial: here a folder in its way.
TEST_F(Update, ADownloadedTableIsNotedBeforeItTakesItsPlace) {
    PublishTuning(42);
    Device device(&server);
    const std::filesystem::path content = device.home.Path() / "content";
    std::filesystem::create_directories(content / "TableConfig/Datas/tolv_tbbasic.bytes/in the way");
    AcceptUpdate(device);
    ASSERT_TRUE(device.RunUntilLogged("Update config complete with errors."));
    const base::Json trial = base::ParseJson(base::ReadFile(content / "ResourceList.trial.json").value_or("{}"));
    EXPECT_EQ(trial.value("Fetched", base::Json::array()),
              base::Json::array({{"tolv_tbbasic.bytes", std::to_string(HashCodeOf(tableBytes))}}));
}

// A launch that dies on an update after its pack went back to the last good copy takes back only what the update
// brought: the last good copy stays.
TEST_F(Update, ALaunchThatDiesAfterAPackWentBackKeepsTheLastGoodCopy) {
    PublishPack("news");
    Device first(&server);
    AcceptUpdate(first);
    ASSERT_TRUE(first.RunUntilPlaying());
    GameEntryMain::Resource()->EndTrial();

    packFiles = {{"Texts/news", "mended"}};
    versionStep = 2;
    PublishPack("news");
    Device second(&server, &first);
    AcceptUpdate(second);
    ASSERT_TRUE(second.RunUntilPlaying());
    EXPECT_EQ(engine::Assets::Read("Texts/news"), "mended");
    EXPECT_TRUE(GameEntryMain::Resource()->SetAside("Texts/news", "a test"));
    EXPECT_EQ(engine::Assets::Read("Texts/news"), "hello");

    // Killed before the login.
    Device third(&server, &second);
    third.Launch(kUpdatable);
    ASSERT_TRUE(third.RunUntilPlaying());
    EXPECT_EQ(engine::Assets::Read("Texts/news"), "hello");
}

// An asset of an installed pack that fails in use sets that pack aside at once: the content that was there before
// takes its place in the same launch and at the next, which fetches nothing. What shipped is not set aside.
TEST_F(Update, APackWhoseAssetFailsInUseIsSetAsideAtOnce) {
    PublishPack("news");
    Device device(&server);
    AcceptUpdate(device);
    ASSERT_TRUE(device.RunUntilPlaying());
    GameEntryMain::Resource()->EndTrial();
    EXPECT_FALSE(GameEntryMain::Resource()->SetAside(engine::kNameTablePath, "a test"));
    // Why may quote a whole file: the record keeps its start.
    EXPECT_TRUE(GameEntryMain::Resource()->SetAside("Texts/news", std::string(100'000, 'x')));
    EXPECT_LT(std::filesystem::file_size(std::filesystem::path(GameEntryMain::Resource()->ReadWritePath()) /
                                         "ResourceList.setaside.json"),
              2048);
    EXPECT_EQ(engine::Assets::Read("Texts/news"), std::nullopt);
    EXPECT_TRUE(engine::Assets::Has(engine::kNameTablePath));
    EXPECT_EQ(GameEntryMain::Resource()->TakeSetAside(), std::vector<std::string>{"news"});
    EXPECT_TRUE(GameEntryMain::Resource()->TakeSetAside().empty());
    ExpectStillAsideAtTheNextLaunch(device);
}

// A PNG of 8 x 8 pixels whose header reads but whose pixels do not.
std::string UndecodablePng() {
    std::string png = engine::Bitmap(8, 8).EncodePng();
    const std::size_t data = png.find("IDAT") + 4;
    for (std::size_t i = data; i < png.size() - 16; ++i)
        png[i] = static_cast<char>(0xff);
    return png;
}

// A picture of an installed pack whose header reads but whose pixels do not, found only when it is drawn, sets its
// pack aside as well, a frame later: a PNG that does not decode, and a baked sprite whose packed pixels are cut short.
TEST_F(Update, APackWhosePictureFailsOnlyWhenDrawnIsSetAside) {
    const std::string baked = engine::Sprite::Bake({.size = {8, 8}}, engine::Bitmap(8, 8));
    for (const auto& [what, bytes] : {std::pair<std::string, std::string>{"a PNG", UndecodablePng()},
                                      {"a baked sprite", baked.substr(0, baked.size() - 4)}}) {
        SCOPED_TRACE(what);
        const std::string path = "Assets/Tolv/AssetsHotfix/BusinessAssets/UI/Undecodable.png";
        packFiles = {{"Texts/news", "hello"}, {path, bytes}};
        PublishPack("news");
        Device device(&server);
        AcceptUpdate(device);
        ASSERT_TRUE(device.RunUntilPlaying());
        GameEntryMain::Resource()->EndTrial();
        const engine::SpritePtr sprite = engine::Assets::Load(path).As<engine::Sprite>();
        ASSERT_NE(sprite, nullptr) << "its header reads";
        EXPECT_EQ(engine::Assets::Read("Texts/news"), "hello");
        EXPECT_TRUE(sprite->LoadPixels().Empty());
        device.Run(1);
        EXPECT_EQ(engine::Assets::Read("Texts/news"), std::nullopt);
        EXPECT_EQ(GameEntryMain::Resource()->TakeSetAside(), std::vector<std::string>{"news"});
        ExpectStillAsideAtTheNextLaunch(device);
    }
}

// Several assets of an update on trial that fail in one frame take back that update's version of their pack alone: the
// last good copy, which has the same assets, takes its place and stays, though they are told of a frame later, when
// it is mounted.
TEST_F(Update, AssetsOfAnUpdateThatFailInOneFrameSetAsideOnlyItsVersion) {
    const std::string folder = "Assets/Tolv/AssetsHotfix/BusinessAssets/UI/";
    const std::string good = engine::Bitmap(8, 8).EncodePng();
    packFiles = {{"Texts/news", "hello"}, {folder + "One.png", good}, {folder + "Two.png", good}};
    PublishPack("news");
    Device first(&server);
    AcceptUpdate(first);
    ASSERT_TRUE(first.RunUntilPlaying());
    GameEntryMain::Resource()->EndTrial();
    const int lastGood = published.Packs.back().HashCode;

    packFiles = {
        {"Texts/news", "mended"}, {folder + "One.png", UndecodablePng()}, {folder + "Two.png", UndecodablePng()}};
    versionStep = 2;
    PublishPack("news");
    Device second(&server, &first);
    AcceptUpdate(second);
    ASSERT_TRUE(second.RunUntilPlaying());
    ASSERT_EQ(engine::Assets::Read("Texts/news"), "mended");
    for (const char* name : {"One.png", "Two.png"}) {
        const engine::SpritePtr sprite = engine::Assets::Load(folder + name).As<engine::Sprite>();
        ASSERT_NE(sprite, nullptr) << name;
        EXPECT_TRUE(sprite->LoadPixels().Empty()) << name;
    }
    second.Run(2);
    EXPECT_EQ(engine::Assets::Read("Texts/news"), "hello");
    EXPECT_FALSE(engine::Assets::Load(folder + "Two.png").As<engine::Sprite>()->LoadPixels().Empty());
    EXPECT_EQ(GameEntryMain::Resource()->TakeSetAside(), std::vector<std::string>{"news"});
    const base::Json record = base::ParseJson(
        base::ReadFile(std::filesystem::path(GameEntryMain::Resource()->ReadWritePath()) / "ResourceList.setaside.json")
            .value());
    ASSERT_EQ(record.size(), 1);
    EXPECT_EQ(record[0][1], published.Packs.back().HashCode);
    EXPECT_NE(record[0][1], lastGood);

    Device next(&server, &second);
    next.Launch(kUpdatable);
    ASSERT_TRUE(next.RunUntilPlaying());
    EXPECT_EQ(engine::Assets::Read("Texts/news"), "hello");
}

// A second update whose picture fails when it is drawn, after a launch with it came to the login, goes back to the
// first, which worked, and not to what shipped: its pack stays on the disk, what held the picture that failed draws the
// first update's at once, and the next launch comes up on the first update's pack without fetching it again. A picture
// of the second that was made before and fails only once the first's is mounted draws the first's too, and takes
// nothing more back.
TEST_F(Update, ASecondUpdateThatFailsInUseAfterTheLoginGoesBackToTheFirst) {
    const std::string path = "Assets/Tolv/AssetsHotfix/BusinessAssets/UI/One.png";
    const std::string later = "Assets/Tolv/AssetsHotfix/BusinessAssets/UI/Two.png";
    engine::Bitmap red(8, 8);
    std::ranges::fill(red.pixels, 0xFFFF0000);
    const TwoUpdates kept =
        KeepTwoUpdates({{"Texts/news", "hello"}, {path, red.EncodePng()}, {later, red.EncodePng()}},
                       {{"Texts/news", "mended"}, {path, UndecodablePng()}, {later, UndecodablePng()}});
    Device& second = *kept.second;
    const engine::SpritePtr sprite = engine::Assets::Load(path).As<engine::Sprite>();
    const engine::SpritePtr madeBefore = engine::Assets::Load(later).As<engine::Sprite>();
    ASSERT_NE(sprite, nullptr);
    ASSERT_NE(madeBefore, nullptr);
    EXPECT_TRUE(sprite->LoadPixels().Empty());
    const std::uint64_t id = sprite->Id();
    second.Run(2);
    EXPECT_EQ(engine::Assets::Read("Texts/news"), "hello");
    EXPECT_NE(sprite->Id(), id) << "so that what drew it draws it again";
    EXPECT_EQ(sprite->LoadPixels().pixels, red.pixels);
    EXPECT_EQ(madeBefore->LoadPixels().pixels, red.pixels);
    second.Run(2);
    EXPECT_EQ(engine::Assets::Read("Texts/news"), "hello");
    EXPECT_EQ(GameEntryMain::Resource()->TakeSetAside(), std::vector<std::string>{"news"});

    Device third(&server, &second);
    third.Launch(kUpdatable);
    ASSERT_TRUE(third.RunUntilPlaying());
    EXPECT_EQ(engine::Assets::Read("Texts/news"), "hello");
    EXPECT_EQ(engine::Assets::Load(path).As<engine::Sprite>()->LoadPixels().pixels, red.pixels);
    EXPECT_EQ(server.CountOf(kept.firstAddress), 1);
}

// A sound of a second update whose header reads but which the mixer cannot decode sets its pack aside as a picture
// that does not decode does, and what asked for it plays the first update's copy at once: a music goes on playing,
// rather than being silent for as long as it was to play.
TEST_F(Update, ASoundOfASecondUpdateThatDoesNotDecodeGoesBackToTheFirstsAtOnce) {
    const std::string path = "Assets/Tolv/AssetsHotfix/BusinessAssets/Sounds/Undecodable.mp3";
    const std::string undecodable = tests::Wav(32000, 10, 16, 32000);
    ASSERT_NO_THROW(engine::MeasureClip(undecodable)) << "it passes the check";
    const TwoUpdates kept = KeepTwoUpdates({{"Texts/news", "hello"}, {path, tests::Wav(32000, 1, 16, 32000)}},
                                           {{"Texts/news", "mended"}, {path, undecodable}});
    auto& sounds = framework::Registry::Get<framework::SoundComponent>();
    sounds.AddSoundGroup("Music", 1);
    const int music = sounds.PlaySound(path, "Music", 20, {.Loop = true}, nullptr);
    kept.second->Run(4);
    EXPECT_EQ(engine::Assets::Read("Texts/news"), "hello");
    EXPECT_EQ(GameEntryMain::Resource()->TakeSetAside(), std::vector<std::string>{"news"});
    EXPECT_TRUE(sounds.IsPlaying(music));
}

// A refused pack does not let the launch go on past another pack of the update that could not be downloaded: that one
// still ends in the notice that quits, and the procedure does not move on. The refused pack comes slowly, so that it is
// refused after the other has used up its tries.
TEST_F(Update, APackThatCouldNotBeDownloadedStillStopsTheLaunchBesideARefusedOne) {
    packFiles = {{"Texts/news", "hello"}, {"Assets/Tolv/AssetsHotfix/BusinessAssets/UI/Broken.prefab", "<Node"}};
    lostPacks = {"lost"};
    const std::string zippedPack = PublishPack("news");
    server.On(packAddress, Reply{.body = zippedPack, .fault = Fault::Trickle, .pause = std::chrono::milliseconds(5)});
    Device device(&server);
    AcceptUpdate(device);
    ASSERT_TRUE(device.RunUntilLogged("The pack 'news' is not installed"));
    ASSERT_TRUE(device.RunUntil([&] { return device.Logged("retry count '3'"); }));
    device.Run(10);
    EXPECT_EQ(device.RunUntilDialog(),
              "Current network is unavailable. Please check your Wi-Fi or mobile data connection.");
    EXPECT_EQ(device.Procedure(), "ProcedureUpdateResources");
}

// What ships reads, so that the check refuses no pack that is rightly made.
TEST_F(Update, EveryPackThatShipsPassesTheCheckOfWhatTheGameReads) {
    Device device(&server);
    device.Launch(kPackage);
    const std::filesystem::path packs = base::ContentFolder() / "package" / framework::ResourceList::kPackFolder;
    int count = 0;
    for (const auto& pack : std::filesystem::directory_iterator(packs)) {
        EXPECT_NO_THROW(framework::PackCheck::Current().Run(pack.path())) << pack.path();
        framework::PackBuild build(framework::PackCheck::Current(), pack.path());
        EXPECT_NO_THROW(while (!build.Step()){}) << pack.path();
        ++count;
    }
    EXPECT_EQ(count, 4);
}

// A large pack goes to the disk as it comes, and is checked and unpacked from there in pieces: installing one of 96 MiB
// raises the peak resident size by a few MiB, where holding it would take several times its size.
TEST_F(Update, ALargePackIsInstalledWithoutBeingHeld) {
    constexpr std::int64_t kLength = std::int64_t{96} << 20;
    packFiles = {{"Texts/news", "hello"}, {"Assets/Other/filler.bin", std::string(kLength, '\0')}};
    PublishPack("news");
    packFiles.clear();
    Device device(&server);
    device.Launch(kUpdatable);
    device.RunUntilDialog();
    tests::ResetPeakResident();
    const std::int64_t before = tests::PeakResident();
    device.TapDialog("m_Btn_Sure");
    ASSERT_TRUE(device.RunUntilPlaying());
    std::cout << "peak resident " << (before >> 20) << " MiB, then " << (tests::PeakResident() >> 20) << " MiB\n";
    EXPECT_LT(tests::PeakResident() - before, std::int64_t{48} << 20);
    EXPECT_EQ(engine::Assets::Read("Texts/news"), "hello");
    EXPECT_EQ(std::ssize(engine::Assets::Read("Assets/Other/filler.bin").value_or("")), kLength);
}

// An update is made the content in use by two records written together, its trial and its list: as its last pack
// arrives or, where every pack is there already, at the check. A disk that fills just then, as a write to a full
// device fails, is told to the player as a full disk, with the room that the update needs, and leaves what was
// installed as it was: in use at this launch and the next, on the disk, and with nothing half written beside it. Once
// there is room, a launch installs the update without fetching it again, and one with nothing to install writes
// nothing, so that a full disk does not hold it up.
TEST_F(Update, ADiskThatFillsAsAnUpdateIsInstalledIsSaidAsSuchAndLeavesWhatWasInstalled) {
    for (const std::string record : {"ResourceList.trial.json", "ResourceList.json"}) {
        SCOPED_TRACE(record);
        const auto [first, installed] = InstallNewsBeforeAnother();
        // What was installed is read once the launch goes on past the update, as it does not here.
        const auto asInstalled = [&](const Device& device) {
            EXPECT_NE(engine::Assets::Read("Texts/news"), "mended");
            EXPECT_EQ(device.Procedure(), "ProcedureUpdateResources");
            const std::filesystem::path content = device.home.Path() / "content";
            EXPECT_EQ(base::ReadFile(content / "ResourceList.json"), installed);
            EXPECT_FALSE(std::filesystem::exists(content / "ResourceList.trial.json"));
            for (const auto& entry : std::filesystem::directory_iterator(content))
                EXPECT_FALSE(entry.path().string().ends_with(".writing")) << entry.path();
        };

        Device second(&server, first.get());
        Fill(second, {record});
        AcceptUpdate(second);
        EXPECT_THAT(second.RunUntilDialog(), StartsWith(kNoRoom));
        asInstalled(second);
        const int fetched = server.CountOf(packAddress);

        // The disk is still full at the next launch, which finds the pack there.
        Device third(&server, &second);
        Fill(third, {record});
        third.Launch(kUpdatable);
        EXPECT_THAT(third.RunUntilDialog(), StartsWith(kNoRoom));
        EXPECT_FALSE(third.Logged("Update size is "));
        asInstalled(third);

        Device roomy(&server, &third);
        roomy.Launch(kUpdatable);
        ASSERT_TRUE(roomy.RunUntilPlaying());
        EXPECT_EQ(engine::Assets::Read("Texts/news"), "mended");
        EXPECT_FALSE(roomy.Logged("Update size is "));
        EXPECT_EQ(server.CountOf(packAddress), fetched);
        GameEntryMain::Resource()->EndTrial();

        Device last(&server, &roomy);
        Fill(last, {"ResourceList.trial.json", "ResourceList.json"});
        last.Launch(kUpdatable);
        ASSERT_TRUE(last.RunUntilPlaying());
        EXPECT_EQ(engine::Assets::Read("Texts/news"), "mended");
        versionStep = 1;
    }
}

// A disk with no room left for a new file fails a pack's download as its file is made, before a byte of it is written:
// that is said as a full disk, with the room that the update needs, at once, as a write that fails is, and not as a
// network away after four tries.
TEST_F(Update, APackWhoseFileCannotBeMadeOnAFullDiskIsSaidAsSuch) {
    PublishPack("news");
    Device device(&server);
    const NoRoomForFiles full(device.home.Path() / "content" / framework::ResourceList::kPackFolder);
    AcceptUpdate(device);
    EXPECT_THAT(device.RunUntilDialog(), StartsWith(kNoRoom));
    EXPECT_EQ(server.CountOf(packAddress), 1);
    EXPECT_EQ(device.Procedure(), "ProcedureUpdateResources");
}

// An update whose records cannot be written for another reason than a full disk, as where a folder is in the way of
// one, is not installed: the player is told so, and the launch goes on to the login with what was installed, which
// stays as it was on the disk. A launch that finds the packs there and still cannot install them says the same; once
// nothing is in the way, a launch installs the update without fetching it again.
TEST_F(Update, AnUpdateThatCannotBeInstalledLeavesWhatWasInstalledAndGoesOnToTheLogin) {
    const struct {
        const char* what;
        const char* inTheWay;
    } cases[] = {
        {"a record that cannot be written", "ResourceList.json.writing"},
        {"a record that cannot take its place", "ResourceList.trial.json"},
    };
    constexpr char kNotInstalled[] =
        "The update could not be installed, so the game goes on with what it had. It is tried again at the next start.";
    for (const auto& [what, inTheWay] : cases) {
        SCOPED_TRACE(what);
        const auto [first, installed] = InstallNewsBeforeAnother();
        // A folder that is not empty, which no write or rename takes the place of.
        const auto block = [&](const Device& device) {
            base::WriteFile(device.home.Path() / "content" / inTheWay / "kept", "");
        };
        const auto goesOnAsInstalled = [&](Device& device) {
            EXPECT_EQ(device.RunUntilDialog(), kNotInstalled);
            device.Run(1);
            device.TapDialog("m_Btn_Sure");
            ASSERT_TRUE(device.RunUntilPlaying());
            EXPECT_EQ(engine::Assets::Read("Texts/news"), "hello");
            const std::filesystem::path content = device.home.Path() / "content";
            EXPECT_EQ(base::ReadFile(content / "ResourceList.json"), installed);
            EXPECT_FALSE(std::filesystem::is_regular_file(content / "ResourceList.trial.json"));
            for (const auto& entry : std::filesystem::directory_iterator(content))
                EXPECT_FALSE(entry.is_regular_file() && entry.path().string().ends_with(".writing")) << entry.path();
        };

        Device second(&server, first.get());
        block(second);
        AcceptUpdate(second);
        goesOnAsInstalled(second);
        const int fetched = server.CountOf(packAddress);

        Device third(&server, &second);
        block(third);
        third.Launch(kUpdatable);
        goesOnAsInstalled(third);
        EXPECT_FALSE(third.Logged("Update size is "));

        Device clear(&server, &third);
        std::filesystem::remove_all(clear.home.Path() / "content" / inTheWay);
        clear.Launch(kUpdatable);
        ASSERT_TRUE(clear.RunUntilPlaying());
        EXPECT_EQ(engine::Assets::Read("Texts/news"), "mended");
        EXPECT_FALSE(clear.Logged("Update size is "));
        EXPECT_FALSE(clear.Logged("could not be installed"));
        EXPECT_EQ(server.CountOf(packAddress), fetched);
        versionStep = 1;
    }
}

// A launch that takes back an update that the one before died on writes what it set aside and the list together, or
// neither: a disk without room for them is said as such, and the update stays under way, so that the next launch with
// room takes it back and tells the player.
TEST_F(Update, ADiskTooFullToTakeBackAnUpdateLeavesItForTheNextLaunchToTakeBack) {
    const struct {
        const char* what;
        std::initializer_list<std::string> full;
    } cases[] = {
        {"no room for the list", {"ResourceList.json"}},
        {"no room for either", {"ResourceList.json", "ResourceList.setaside.json"}},
    };
    for (const auto& [what, full] : cases) {
        SCOPED_TRACE(what);
        PublishPack("news");
        Device first(&server);
        AcceptUpdate(first);
        ASSERT_TRUE(first.RunUntilPlaying());
        const int fetched = server.CountOf(packAddress);

        // Killed before the login; the next launch ends as the player quits at its notice.
        Device second(&server, &first);
        Fill(second, full);
        second.Launch(kUpdatable);
        const std::filesystem::path content = second.home.Path() / "content";
        // The disk is still full as the launch goes on past the first write.
        ASSERT_TRUE(second.RunUntil([&] {
            return std::ranges::any_of(full, [&](const std::string& record) {
                return !std::filesystem::is_symlink(content / (record + ".writing"));
            });
        }));
        Fill(second, full);
        EXPECT_THAT(second.RunUntilDialog(), StartsWith(kNoRoom));
        EXPECT_EQ(engine::Assets::Read("Texts/news"), std::nullopt);
        second.engine.Shutdown();
        // The player makes room.
        for (const std::string& record : full)
            std::filesystem::remove(content / (record + ".writing"));

        Device third(&server, &second);
        third.Launch(kUpdatable);
        EXPECT_EQ(third.RunUntilDialog(), "Part of the update did not work, so the game went back to what it had "
                                          "before.");
        third.TapDialog("m_Btn_Sure");
        ASSERT_TRUE(third.RunUntilPlaying());
        EXPECT_EQ(engine::Assets::Read("Texts/news"), std::nullopt);

        Device fourth(&server, &third);
        fourth.Launch(kUpdatable);
        ASSERT_TRUE(fourth.RunUntilPlaying());
        EXPECT_FALSE(fourth.Logged("did not work"));
        EXPECT_EQ(engine::Assets::Read("Texts/news"), std::nullopt);
        EXPECT_EQ(server.CountOf(packAddress), fetched);
    }
}

// A launch killed in the middle of an update leaves the packs that came whole, at their places or beside them, where a
// pack lies as it came until its check has passed: the next launch asks the player for what is left alone, and fetches
// no more, while the one that came whole beside its place is checked and installed from there.
TEST_F(Update, AKillInMidUpdateLeavesThePacksThatCameWholeAndTheNextLaunchAsksForTheRest) {
    const auto noise = Noise(11);
    // Three download at once: the first stalls; the second, large, is killed as it is checked; the third and the
    // one after it come whole.
    morePacks = {{"more0", {{"Texts/more0", noise(40)}}},
                 {"more1", {{"Texts/more1", noise(16 << 10)}}},
                 {"more2", {{"Texts/more2", noise(20)}}}};
    packFiles = {{"Texts/news", noise(30)}};
    PublishPack("news");
    std::map<std::string, framework::PackInfo> packs;
    for (const framework::PackInfo& pack : published.Packs)
        packs[pack.Name] = pack;
    const auto address = [&](const std::string& name) { return ContentServer::PackAddress(packs.at(name)); };
    const std::string stalled = base::Compress(framework::WriteArchive(morePacks[0].second));
    server.On(address("more0"), Reply{.body = stalled, .fault = Fault::Stall});

    Device killed(&server);
    AcceptUpdate(killed);
    const std::filesystem::path content = killed.home.Path() / "content";
    const auto placed = [&](const std::string& name) {
        return std::filesystem::exists(content / packs.at(name).LocalName());
    };
    const auto beside = [&](const std::string& name) {
        for (const std::filesystem::path& part :
             framework::DownloadComponent::PartsBeside(content / packs.at(name).LocalName()))
            if (std::cmp_equal(std::filesystem::file_size(part), packs.at(name).ZipLength)) return !placed(name);
        return false;
    };
    const auto downloadAndDie = [&] {
        if (killed.RunUntil([&] { return placed("more2") && beside("more1"); })) std::raise(SIGKILL);
    };
    EXPECT_EXIT(downloadAndDie(), testing::KilledBySignal(SIGKILL), "");
    ASSERT_TRUE(placed("more2") && beside("more1") && !placed("more0"));
    server.On(address("more0"), Reply{.body = stalled});

    Device next(&server, &killed);
    next.Launch(kUpdatable);
    EXPECT_EQ(next.RunUntilDialog(),
              fmt::format("Update size is {}. It is recommended to download on Wi-Fi. Update now?",
                          FileUtils::GetLengthString(packs.at("more0").ZipLength)));
    next.TapDialog("m_Btn_Sure");
    ASSERT_TRUE(next.RunUntilPlaying());
    // What the killed launch fetched went with it: these are the next one's alone.
    for (const auto& [name, fetched] :
         std::map<std::string, int>{{"more0", 1}, {"more1", 0}, {"more2", 0}, {"news", 0}}) {
        EXPECT_EQ(server.CountOf(address(name)), fetched) << name;
        EXPECT_TRUE(engine::Assets::Has("Texts/" + name)) << name;
    }
    EXPECT_TRUE(framework::DownloadComponent::PartsBeside(next.home.Path() / "content" / packs.at("more1").LocalName())
                    .empty());
}

// Three packs download at once, and each lies on the disk both as it came and unpacked until it is installed: the room
// that an update is said to need before it is fetched holds the three largest so, beside every pack unpacked and the
// records that install them. What the update took of the disk at its fullest fits in it.
TEST_F(Update, TheRoomThatAnUpdateNeedsHoldsWhatDownloadsAtOnceAndWhatInstallsIt) {
    const auto noise = Noise(7);
    morePacks = {{"more0", {{"Texts/more0", noise(20)}}},
                 {"more1", {{"Texts/more1", noise(50)}}},
                 {"more2", {{"Texts/more2", noise(40)}}},
                 {"more3", {{"Texts/more3", noise(30)}}}};
    packFiles = {{"Texts/news", noise(10)}};
    PublishPack("news");
    Device device(&server);
    device.Launch(kUpdatable);
    ASSERT_THAT(device.RunUntilDialog(), StartsWith("Update size is "));
    const std::int64_t room =
        GameEntryMain::Resource()->GetResourceGroup(TolvSettingsUtils::Global().BaseAssetsRootName)->RoomToFetch();

    const std::filesystem::path content = device.home.Path() / "content";
    const auto used = [&] {
        std::int64_t bytes = 0;
        std::error_code ignored;
        for (auto entry = std::filesystem::recursive_directory_iterator(content, ignored);
             entry != std::filesystem::recursive_directory_iterator(); entry.increment(ignored))
            if (const std::uintmax_t size = std::filesystem::file_size(entry->path(), ignored); !ignored)
                bytes += static_cast<std::int64_t>(size);
        return bytes;
    };
    const std::int64_t before = used();
    std::int64_t most = 0;
    device.TapDialog("m_Btn_Sure");
    ASSERT_TRUE(device.RunUntil([&] {
        most = std::max(most, used() - before);
        return device.Procedure() == "ProcedurePreload" && GameEntry::Config()->Tables;
    }));

    std::int64_t unpacked = 0;
    std::vector<std::int64_t> coming;
    for (const framework::PackInfo& pack : published.Packs)
        if (pack.Name == "news" || pack.Name.starts_with("more")) {
            unpacked += pack.Length;
            coming.push_back(pack.ZipLength);
        }
    ASSERT_EQ(coming.size(), 5u);
    std::ranges::sort(coming, std::greater());
    const std::int64_t records =
        static_cast<std::int64_t>(std::filesystem::file_size(content / "ResourceList.json") +
                                  std::filesystem::file_size(content / "ResourceList.trial.json"));
    EXPECT_EQ(room, unpacked + coming[0] + coming[1] + coming[2] + records);
    EXPECT_LE(most, room);
}

TEST_F(Update, AnAssetListWithAHostileNameIsRefused) {
    ExpectInstalledContentSurvives([&](Device& device, const std::string& address) {
        PublishPack("../../news");
        device.Launch(kUpdatable);
        EXPECT_TRUE(device.RunUntilLogged("is not a plain file name"));
        device.Run(1);
        EXPECT_EQ(device.Procedure(), "ProcedureCheckVersion");
        EXPECT_EQ(server.CountOf(address), 0);
        server.Offer("ResourceVersion.txt", ContentServer::Original("ResourceVersion.txt"));
    });
}

TEST_F(Update, ModuleFilesAreSynchronisedAndCutByRange) {
    PublishMergedModule(base::Compress("0123456789"), "");
    Device device(&server);
    device.Launch(kUpdatable);
    // A module listed without its length counts 1 byte, and is fetched whole.
    EXPECT_THAT(device.RunUntilDialog(), HasSubstr("is 1 Bytes."));
    device.TapDialog("m_Btn_Sure");
    ASSERT_TRUE(device.RunUntilPlaying());

    AssemblyBytes supplementary, modules;
    TolvSettingsUtils::SetHotCodeAOTMetaAssemblies({"A.dll", "B.dll"});
    GameEntryMain::Assemblies()->LoadMetadataForAOTAssembly(
        [&](const AssemblyBytes& loaded) { supplementary = loaded; });
    GameEntryMain::Assemblies()->LoadHotUpdateAssembliesByGroupName(
        "BaseAssets", [&](const AssemblyBytes& loaded) { modules = loaded; });
    device.RunUntil([&] { return !supplementary.empty() && !modules.empty(); });
    EXPECT_THAT(supplementary, testing::ElementsAre(testing::Pair("B.dll", "234")));
    EXPECT_THAT(modules, testing::ElementsAre(testing::Pair("HotfixFramework.Runtime.dll", HasSubstr("hand-over")),
                                              testing::Key("HotfixBusiness.dll")));
}

// A stored module unpacks no further than its listed length: one that goes on is damaged, and is not loaded.
TEST_F(Update, AModuleThatUnpacksPastItsListedLengthIsNotLoaded) {
    PublishMergedModule(base::Compress("0123456789"), R"("length": 9, )");
    Device device(&server);
    AcceptUpdate(device);
    ASSERT_TRUE(device.RunUntilPlaying());

    bool loaded = false;
    TolvSettingsUtils::SetHotCodeAOTMetaAssemblies({"B.dll"});
    device.expectedExceptions = 1;
    GameEntryMain::Assemblies()->LoadMetadataForAOTAssembly([&](const AssemblyBytes&) { loaded = true; });
    EXPECT_TRUE(device.RunUntilLogged("Assembly 'Merged.dll' is damaged."));
    EXPECT_FALSE(loaded);
}

TEST_F(Update, AFaultyModuleListStopsTheLaunch) {
    const std::pair<std::string, const char*> cases[] = {
        {"[]\n" + std::string(20, '-') + "\n[]", "The resolved format is not correct."},
        {R"([{"Name": "a.dll", "PathRoot": "../.."}])" + AssemblyFileData::GetSeparator() + "[]", "outside its folder"},
    };
    for (const auto& [list, error] : cases) {
        server.Offer(kModuleList, list);
        Device device(&server);
        device.expectedExceptions = 1;
        device.Launch(kUpdatable);
        EXPECT_TRUE(device.RunUntilLogged(error));
    }
}

} // namespace
} // namespace startup
