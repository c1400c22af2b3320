/*
 * Checks how sources are named and packed, and how a client updates itself from the packs over
 * HTTP. The packer tests cover faults, the cache and the removal of old output. The update tests
 * write one version of the content into the home as the shipped package and offer another from a
 * loopback server. The client and server take turns in one loop, and a restart is played by making
 * a new updater over the same folders.
 */
#include "base/Bytes.h"
#include "base/Files.h"
#include "base/Json.h"
#include "framework/event/EventComponent.h"
#include "framework/net/DownloadEvents.h"
#include "framework/resource/ResourceUpdater.h"
#include "tests/framework/FrameworkTest.h"
#include "tests/support/LoopbackServer.h"
#include "tools/pack/AssetNames.h"
#include "tools/pack/Stages.h"
#include "tools/pack/Trees.h"

namespace pack {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using tests::LoopbackServer;

TEST(AssetNames, FollowTheFolders) {
    // The form's folder is its name with each "Form" taken out, not just the last: UIStoreForm
    // gives UIStore, but UIFormulaForm gives UIula.
    const std::pair<const char*, std::string> cases[] = {
        {"layouts/forms/shop/UIStoreForm.xml", kBusinessAssets + "UI/UIForms/UIStore/UIStoreForm.prefab"},
        {"layouts/forms/base/UIFormulaForm.xml", kBaseAssets + "UI/UIForms/UIula/UIFormulaForm.prefab"},
        {"entities/Character/player.xml", kBusinessAssets + "EntityPrefabs/Character/player.prefab"},
        {"art/ui/Item/coin.svg", kUiSprites + "Item/coin.png"},
        {"settings/Launch.json", "Settings/Launch"},
    };
    for (const auto& [source, path] : cases)
        EXPECT_EQ(AssetNameOf(source).value().path, path);
    EXPECT_FALSE(AssetNameOf("elsewhere/file.txt"));
}

TEST(Packer, ReportsEveryFaultByFileAndLine) {
    const base::TemporaryFolder folder;
    base::WriteFile(folder.Path() / "settings/Bad.json", "{\n  \"a\": 1,\n  oops\n}");
    base::WriteFile(folder.Path() / "settings/Good.json", "{}");
    // Longer than the game plays.
    base::WriteFile(folder.Path() / "sounds/drone.xml",
                    "<Sounds>\n  <Sound name=\"drone\" step=\"61\"><Sine notes=\"C4 -\"/></Sound>\n</Sounds>");
    Packer packer(folder.Path(), folder.Path() / "cache");

    PackPlainFiles(packer);
    // The drone has two notes, one of them a rest, at 61 seconds a step: 2 x 61 = 122, which is
    // over the limit of 120.
    PackSounds(packer);
    packer.AddAsset(Source{"first", "art/ui/Item/coin.svg"}, "");
    packer.AddAsset(Source{"second", "art/world/coin.svg"}, "");

    // ElementsAre also fixes the order, which is that of the three steps above.
    EXPECT_THAT(packer.Errors(), ElementsAre(HasSubstr("Bad.json:3: "),
                                             HasSubstr("drone.xml:2: It plays for 122 s, longer than the 120 s"),
                                             HasSubstr("second:1: another asset")));
    // A broken file does not keep its neighbour from being packed.
    EXPECT_TRUE(packer.Assets().contains("Settings/Good"));
}

TEST(Packer, RepeatsNoWorkAndLeavesNothingStale) {
    const base::TemporaryFolder folder;
    int made = 0;
    // A new packer over the same cache stands for running the tool again. The counter tells how
    // often the content was really made, and the answer how much was written.
    const auto run = [&](const std::string& name) {
        Packer packer(folder.Path(), folder.Path() / "cache");
        packer.AddAsset(name, packer.Cached(name, [&] { return std::to_string(++made); }));
        return WriteTrees(BuildTrees(packer), folder.Path());
    };

    EXPECT_GT(run("one"), 0);
    // Nothing is made or written the second time: the content comes from the cache and the files
    // already agree.
    EXPECT_EQ(run("one"), 0);
    EXPECT_EQ(made, 1);
    // A new name misses the cache, so the counter reaches 2, and the old file must go because this
    // run no longer has it.
    run("two");
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "editor/one"));
    EXPECT_EQ(base::ReadFile(folder.Path() / "editor/two"), "2");
}

// A client that shipped with one version of the content, and a real server that offers another.
class PackUpdate : public tests::FrameworkTest {
protected:
    PackUpdate() {
        WriteTrees(Content("old"), home.Path());
        Offer("new");
    }

    // A layout that reads, as a pack's layouts must, and says its version.
    static std::string Layout(const std::string& version) { return "<Node name=\"" + version + "\" />"; }

    // The assets are added by hand, so the packer needs no folders. The picture never changes, so
    // its pack should never need a download.
    static Packer::Files Content(const std::string& version) {
        Packer packer("", "");
        packer.AddAsset("text", version);
        packer.AddAsset("layout.prefab", Layout(version));
        packer.AddAsset("picture.png", "the same in every version");
        return BuildTrees(packer);
    }

    // Also notes the version's numbers and the path of its layout pack for the tests. Offering a
    // version again puts back the replies that a test had replaced with faults.
    void Offer(const std::string& version) {
        for (const auto& [name, bytes] : Content(version)) {
            server.On("/" + name, {200, bytes});
            if (name.ends_with("ResourceVersion.txt")) latest = base::ParseJson(bytes);
            if (name.starts_with("server") && name.find("/layouts.") != std::string::npos) layoutPack = "/" + name;
        }
    }

    // Neither side has a thread of its own here, so both must be moved on in turn. The limit on
    // frames turns a wait that would never end into a failure.
    void Serve(const std::function<bool()>& until) {
        for (int frame = 0; frame < 20000 && !until(); ++frame) {
            server.Poll();
            Step();
        }
        // A failed assertion leaves only this function, so the callers go on and must cope with an
        // answer that never came.
        ASSERT_TRUE(until());
    }

    // Starts a client, and answers how many packs it finds wanting.
    int Launch(bool online = true) {
        // Replacing the updater forgets all that it held in memory, so the new one knows only what
        // is on disk.
        updater.emplace(home.Path() / "package", home.Path() / "updates");
        updater->SetPrefixUri(server.Url("/server/Default0/Android"));
        const auto number = [&](const char* key) { return latest[key].get<int>(); };
        if (online && updater->CheckVersionList(number("InternalResourceVersion")) ==
                          framework::CheckVersionListResult::NeedUpdate) {
            bool answered = false;
            // Serves for success and failure alike, so that a list which is refused ends the wait
            // too.
            const auto answer = [&] { answered = true; };
            updater->UpdateVersionList({"", "", number("VersionListLength"), number("VersionListHashCode"),
                                        number("VersionListZipLength"), number("VersionListZipHashCode")},
                                       {answer, answer});
            Serve([&] { return answered; });
        }
        // Stays at -1 if the check never answers, which no test can mistake for "nothing wanting".
        int wanting = -1;
        updater->CheckResources([&](int, int, int count, std::int64_t, std::int64_t) { wanting = count; });
        return wanting;
    }

    bool Update() {
        // Empty until the update has ended, which tells "not yet" from "failed".
        std::optional<bool> result;
        updater->UpdateResources("BaseAssets", [&](auto&, bool succeeded) { result = succeeded; });
        Serve([&] { return result.has_value(); });
        return result.value_or(false);
    }

    // Answers the version that is in use, if the text and the layout agree on it.
    static std::string InUse() {
        // The text is the version's bare name, so the layout it belongs with can be built from it
        // and compared.
        const std::string text = *engine::Assets::Read("text");
        return engine::Assets::Read("layout.prefab") == Layout(text) ? text : "mixed";
    }

    LoopbackServer server;
    base::Json latest;
    std::string layoutPack;
    std::optional<framework::ResourceUpdater> updater;
};

TEST_F(PackUpdate, FetchesOnlyWhatChangedAndKeepsItForLaterLaunches) {
    // The text and the layout changed and the picture did not.
    EXPECT_EQ(Launch(), 2);
    EXPECT_EQ(InUse(), "old");
    EXPECT_TRUE(Update());
    EXPECT_EQ(InUse(), "new");

    // Neither a launch online nor one offline may ask the server for anything once the update is
    // in place.
    const size_t requests = server.Requests().size();
    for (const bool online : {true, false}) {
        EXPECT_EQ(Launch(online), 0);
        EXPECT_EQ(InUse(), "new");
    }
    EXPECT_EQ(server.Requests().size(), requests);

    // Going back to what shipped needs no download, and clears the updates away.
    Offer("old");
    EXPECT_EQ(Launch(), 0);
    EXPECT_EQ(InUse(), "old");
    EXPECT_TRUE(std::filesystem::is_empty(home.Path() / "updates/Packs"));
}

TEST_F(PackUpdate, AFailedPackLeavesTheInstalledVersionWhole) {
    // A missing file, a whole reply with the wrong content, and a reply that breaks off.
    const LoopbackServer::Reply faults[] = {
        {404}, {200, base::Compress("corrupt")}, {200, "0123456789", {}, LoopbackServer::Fault::CutBody}};
    for (const LoopbackServer::Reply& fault : faults) {
        server.On(layoutPack, fault);
        const int before = server.CountOf(layoutPack);
        Launch();
        EXPECT_FALSE(Update());
        // The pack is asked for four times before the update gives up.
        EXPECT_EQ(server.CountOf(layoutPack) - before, 4);
        EXPECT_EQ(InUse(), "old");
    }

    // What did arrive is not fetched again.
    Offer("new");
    // The text's pack was kept from the failed updates, so only the layout's is wanting.
    EXPECT_EQ(Launch(), 1);
    EXPECT_TRUE(Update());
    EXPECT_EQ(InUse(), "new");
}

TEST_F(PackUpdate, AKillInMidDownloadLeavesTheLastUpdateInUse) {
    Launch();
    Update();
    Offer("newer");
    // Must follow the offer, which sets the path of the newer layout pack and gives it a good
    // reply.
    server.On(layoutPack, {200, "0123456789", {}, LoopbackServer::Fault::Stall});
    Launch();
    updater->UpdateResources("BaseAssets", {});
    // Waits until the stalled pack has been asked for and two packs of the group are ready, so
    // that the launch below cuts the update off halfway.
    Serve([&] { return server.CountOf(layoutPack) == 1 && updater->GetGroup("BaseAssets")->ReadyCount == 2; });

    EXPECT_EQ(Launch(false), 0);
    EXPECT_EQ(InUse(), "new");
}

TEST_F(PackUpdate, AListThatNamesAFileOutsideTheFolderIsRefused) {
    const std::string list = framework::ResourceList{7, {{"../../escaped", "BaseAssets"}}}.Write();
    const std::string zipped = base::Compress(list);
    // The lengths and hash codes fit this list, so it can be refused only for the name inside it.
    latest["VersionListLength"] = list.size();
    latest["VersionListHashCode"] = framework::HashCodeOf(list);
    latest["VersionListZipLength"] = zipped.size();
    latest["VersionListZipHashCode"] = framework::HashCodeOf(zipped);
    server.On("/server/Default0/Android/" + framework::ResourceList::RemoteName(framework::HashCodeOf(list)),
              {200, zipped});
    // Subscribed before the launch, which is when the refusal is told.
    Get<framework::EventComponent>().Subscribe<framework::DownloadFailureEventArgs>(
        [](auto& e) { Note(e.ErrorMessage); });

    EXPECT_EQ(Launch(), 0);
    EXPECT_THAT(Trace(), HasSubstr("not a plain file name"));
    EXPECT_EQ(InUse(), "old");
}

} // namespace
} // namespace pack
