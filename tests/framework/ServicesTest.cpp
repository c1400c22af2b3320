#include "base/Files.h"
#include "base/MappedFile.h"
#include "engine/net/InProcessTransport.h"
#include "engine/net/Network.h"
#include "engine/scene/Scene.h"
#include "framework/event/EventComponent.h"
#include "framework/net/DownloadComponent.h"
#include "framework/resource/Archive.h"
#include "framework/resource/PackCheck.h"
#include "framework/resource/ResourceComponent.h"
#include "framework/resource/ResourceList.h"
#include "framework/scene/SceneComponent.h"
#include "framework/setting/SettingComponent.h"
#include "framework/sound/SoundComponent.h"
#include "tests/framework/FrameworkTest.h"

#include <atomic>

namespace framework {
namespace {

using tests::FrameworkTest;

// Silence: 8,000 samples of 16 bits, a second of them at the rate that is the default.
std::string SilentWav(std::uint32_t rate = 8000) {
    const std::uint32_t head[] = {0x46464952, 36 + 16000, 0x45564157, 0x20746d66, 16,   0x00010001,
                                  rate,       2 * rate,   0x00100002, 0x61746164, 16000};
    return std::string(reinterpret_cast<const char*>(head), sizeof head) + std::string(16000, '\0');
}

TEST_F(FrameworkTest, LoadsReportLaterByPriorityAndAreCounted) {
    assets->files = {{"low", "L"}, {"high", "H"}, {"bad.prefab", "<"}};
    auto& resources = Get<ResourceComponent>();
    const LoadAssetCallbacks callbacks{
        [](auto&, const engine::Asset& asset, float, auto&) { Note(*asset.As<std::string>()); },
        [](auto& name, LoadResourceStatus status, auto&, auto&) { Note(name + ":" + base::EnumName(status)); }};
    for (const char* name : {"low", "absent", "bad.prefab", "low"})
        resources.LoadAsset(name, callbacks);
    resources.LoadAsset("high", callbacks, {}, 1);
    EXPECT_EQ(Trace(), "");
    Step();
    EXPECT_EQ(Trace(), "H L absent:NotExist bad.prefab:AssetError L");
    EXPECT_THAT(engine::Assets::Missing(), testing::ElementsAre("absent"));

    for (const int reads : {1, 1, 2}) {
        resources.UnloadAsset(engine::Assets::Load("low"));
        resources.ForceUnloadUnusedAssets();
        EXPECT_EQ(assets->reads["low"], reads);
    }
}

TEST_F(FrameworkTest, ScenesLoadAndUnload) {
    assets->files["hall.prefab"] = kTemplate;
    auto& scenes = Get<SceneComponent>();
    Get<EventComponent>().Subscribe<LoadSceneFailureEventArgs>([](auto& e) { Note(e.SceneAssetName); });
    scenes.LoadScene("hall.prefab");
    scenes.LoadScene("nowhere");
    Step();
    EXPECT_EQ(Trace(), "nowhere");
    EXPECT_TRUE(engine::Scene::Find("thing"));

    scenes.UnloadScene("hall.prefab");
    EXPECT_EQ(scenes.GetUnloadingSceneAssetNames(), scenes.GetLoadedSceneAssetNames());
    Step();
    EXPECT_FALSE(engine::Scene::Find("thing"));
    EXPECT_TRUE(scenes.GetLoadedSceneAssetNames().empty());
}

TEST_F(FrameworkTest, ADownloadReplacesItsFileOnlyAfterPassingItsCheck) {
    auto transport = std::make_unique<engine::InProcessTransport>();
    transport->onRequest = [](const engine::HttpRequest&) { return engine::HttpResponse{200, "new"}; };
    engine::Network::Install(std::move(transport));
    Get<EventComponent>().Subscribe<DownloadSuccessEventArgs>(
        [](auto& e) { Note(fmt::format("ok:{}", e.CurrentLength)); });
    Get<EventComponent>().Subscribe<DownloadFailureEventArgs>([] { Note("failed"); });
    auto& downloads = Get<DownloadComponent>();
    const std::string file = home.Path() / "folder/file";
    base::WriteFile(file, "old");
    const auto expect = [](std::string wanted) {
        return [wanted](const std::string& bytes) {
            if (bytes != wanted) throw std::runtime_error("Not the listed file.");
        };
    };

    downloads.RemoveDownload(downloads.AddDownload(file, "https://host/file"));
    downloads.AddDownload(file, "https://host/file", {}, expect("other"));
    downloads.AddDownload(file, "file://" + file);
    Step(3);
    EXPECT_EQ(Trace(), "failed failed");
    EXPECT_EQ(base::ReadFile(file), "old");

    downloads.AddDownload(file, "https://host/file", {}, expect("new"));
    Step(3);
    EXPECT_EQ(Trace(), "ok:3");
    EXPECT_EQ(base::ReadFile(file), "new");

    // The check runs away from the main thread; a download removed meanwhile fires nothing and writes nothing.
    std::atomic<bool> checking = false;
    const int removed = downloads.AddDownload(file, "https://host/file", {}, [&](std::string& bytes) {
        checking = true;
        bytes = "changed";
    });
    Step(2);
    EXPECT_TRUE(downloads.RemoveDownload(removed));
    Step(3);
    EXPECT_TRUE(checking);
    EXPECT_EQ(Trace(), "");
    EXPECT_EQ(base::ReadFile(file), "new");
}

// A version file, and a file listed under 64 KiB such as the resource list, is held to a deadline, as a small answer
// is; a file listed at 64 KiB or more, or one whose length nobody lists, may take long on a slow line and fails only on
// a stall.
TEST_F(FrameworkTest, AVersionFileAndASmallListedFileAreHeldToADeadline) {
    auto transport = std::make_unique<engine::InProcessTransport>();
    std::map<std::string, bool> hasDeadline;
    transport->onRequest = [&](const engine::HttpRequest& request) {
        hasDeadline[request.url] = request.hasDeadline;
        return engine::HttpResponse{200, "v"};
    };
    engine::Network::Install(std::move(transport));
    auto& downloads = Get<DownloadComponent>();
    const std::string file = home.Path() / "file";
    const std::int64_t small = DownloadComponent::kSmallListedLength;
    downloads.AddUnlistedDownloadWithDeadline(file, "https://host/version");
    for (const std::int64_t length : {std::int64_t{1}, small - 1, small, engine::kSmallAnswerBytes})
        downloads.AddDownload(file, fmt::format("https://host/listed-{}", length), {}, {}, length);
    downloads.AddDownload(file, "https://host/unlisted");
    Step(6);
    EXPECT_EQ(hasDeadline, (std::map<std::string, bool>{{"https://host/version", true},
                                                        {"https://host/listed-1", true},
                                                        {"https://host/listed-65535", true},
                                                        {"https://host/listed-65536", false},
                                                        {"https://host/listed-4194304", false},
                                                        {"https://host/unlisted", false}}));
}

TEST_F(FrameworkTest, SoundsCompeteForAgentsAndFade) {
    assets->files["beep.mp3"] = SilentWav();
    auto& sounds = Get<SoundComponent>();
    sounds.AddSoundGroup("Sound", 2);
    const auto play = [&](PlaySoundParams params) {
        const int serialId = sounds.PlaySound("beep.mp3", "Sound", 0, params);
        Step();
        return serialId;
    };
    const int music = play({.Priority = 9, .Loop = true});
    const int older = play({.Priority = 5});
    EXPECT_FALSE(sounds.IsPlaying(play({.Priority = 4})));
    const int newer = play({.Priority = 5});
    EXPECT_FALSE(sounds.IsPlaying(older));
    EXPECT_TRUE(sounds.IsPlaying(newer));

    sounds.PauseSound(music, 1);
    Run(0.5f);
    EXPECT_TRUE(sounds.IsPlaying(music));
    Run(0.6f);
    EXPECT_FALSE(sounds.IsPlaying(music));
    EXPECT_FALSE(sounds.IsPlaying(newer));
    sounds.ResumeSound(music);
    EXPECT_TRUE(sounds.IsPlaying(music));

    // The next piece takes the place of one that is fading out, however important that was.
    play({.Priority = 9, .Loop = true});
    sounds.StopSound(music, 1);
    EXPECT_TRUE(sounds.IsPlaying(play({})));

    const int stopped = sounds.PlaySound("beep.mp3", "Sound");
    sounds.StopSound(stopped);
    Step();
    EXPECT_FALSE(sounds.IsPlaying(stopped));
}

// One that would hold 256 MB at the device's rate is refused by name, and the rest play.
TEST_F(FrameworkTest, ASoundThatPlaysTooLongIsRefusedByName) {
    assets->files = {{"long.mp3", SilentWav(2)}, {"beep.mp3", SilentWav()}};
    auto& sounds = Get<SoundComponent>();
    sounds.AddSoundGroup("Sound", 2);
    const int refused = sounds.PlaySound("long.mp3", "Sound");
    const int played = sounds.PlaySound("beep.mp3", "Sound");
    Step();
    EXPECT_FALSE(sounds.IsPlaying(refused));
    EXPECT_TRUE(sounds.IsPlaying(played));
    EXPECT_TRUE(Logged("Cannot play 'long.mp3' in sound group 'Sound'. Can not load asset 'long.mp3': It plays for "
                       "4000 s, longer than the 120 s that a sound may"));
}

TEST_F(FrameworkTest, SettingsSurviveARestartAndADamagedFile) {
    const auto restart = [&] {
        engine::Destroy(&Get<SettingComponent>());
        return root->AddComponent<SettingComponent>();
    };
    SettingComponent* settings = &Get<SettingComponent>();
    settings->SetBool("flag", true);
    settings->SetInt("count", -3);
    settings->SetFloat("volume", 1);
    settings->SetString("name", "名");
    ASSERT_TRUE(settings->Save());

    settings = restart();
    EXPECT_TRUE(settings->GetBool("flag"));
    EXPECT_EQ(settings->GetInt("count"), -3);
    EXPECT_EQ(settings->GetFloat("volume"), 1);
    EXPECT_EQ(settings->GetString("name"), "名");
    EXPECT_EQ(settings->GetInt("name", 2), 2);

    base::WriteFile(home.Path() / "settings.json", "{\"count\":");
    EXPECT_FALSE(restart()->HasSetting("count"));
}

// The layouts of a pack are built as their forms will be, on the main thread, a few files a step among many others,
// and the first that this client cannot build refuses the pack by its name, line and reason. What a layout names is
// not loaded meanwhile, nor noted as missing.
TEST_F(FrameworkTest, APacksLayoutsAreBuiltForATimeAStepUntilOneDoesNotBuild) {
    assets->files[engine::kNameTablePath] = R"({"NoAtlas": {"star": {"ResPath": "UI/star.png"}}})";
    assets->files["UI/star.png"] = "sprite 4 4 0.04 0.04 0.5 0.5 0 0 0 0\n";
    Archive files;
    for (int layout = 0; layout < 40; ++layout)
        files[fmt::format("UI/A{:02}.prefab", layout)] = R"(<Node class="Image" sprite="star"/>)";
    for (int other = 0; other < 3000; ++other)
        files[fmt::format("Other/{}.txt", other)] = "text";
    files["UI/B.prefab"] = "<Node>\n  <Node class=\"Image\" glow=\"3\"/>\n</Node>";
    const base::TemporaryFolder folder;
    base::WriteFile(folder.Path() / "pack", WriteArchive(files));

    EXPECT_NO_THROW(PackCheck::Current().Run(folder.Path() / "pack"));
    // A step reads for its time, and at least one layout however short that time is.
    const auto stepsOf = [&](std::chrono::nanoseconds time) {
        PackBuild build(PackCheck::Current(), folder.Path() / "pack", time);
        int steps = 1;
        try {
            for (; !build.Step(); ++steps) {
            }
            ADD_FAILURE() << "built";
        } catch (const PackRefused& refused) {
            EXPECT_EQ(refused.file, "UI/B.prefab");
            EXPECT_THAT(
                refused.what(),
                testing::HasSubstr("UI/B.prefab:2: glow: neither the node nor any of its classes has this attribute"));
        }
        return steps;
    };
    // With no time, the 3,000 files of other kinds before the first layout take steps of 256 each, and then one
    // layout a step: however many files the pack holds, no step goes through them all.
    EXPECT_EQ(stepsOf(std::chrono::nanoseconds(0)), 12 + 40);
    // Time enough for all: one step, however many files, where each step built 16 at most.
    EXPECT_EQ(stepsOf(std::chrono::seconds(60)), 1);
    EXPECT_EQ(assets->reads["UI/star.png"], 0);
    EXPECT_THAT(engine::Assets::Missing(), testing::Not(testing::Contains("star")));
}

TEST(Archive, EveryTruncationIsRefused) {
    const Archive files{{"a/b", std::string("\0\1", 2)}, {"empty", ""}};
    const std::string bytes = WriteArchive(files);
    EXPECT_EQ(ReadArchive(bytes), files);
    for (size_t length = 0; length < bytes.size(); ++length)
        EXPECT_THROW(ReadArchive(bytes.substr(0, length)), std::runtime_error) << length;
}

// Read from its heads in the file, a mapped archive finds its files where they lie, past the window that one read of
// heads takes in, and refuses every truncation as the bytes do.
TEST(Archive, AMappedArchiveFindsItsFilesFromTheirHeadsAndRefusesEveryTruncation) {
    const Archive files{{"a/b", std::string("\0\1", 2)},
                        {"empty", ""},
                        {"large", std::string(10'000, 'x')},
                        {"z", "after the large one"}};
    const std::string bytes = WriteArchive(files);
    const base::TemporaryFolder folder;
    const auto view = [&](std::string_view written) {
        base::WriteFile(folder.Path() / "pack", std::string(written));
        const std::optional<base::MappedFile> mapped = base::MappedFile::Open(folder.Path() / "pack");
        Archive read;
        for (const auto& [name, file] : ViewArchive(*mapped))
            read.emplace(name, std::string(file));
        return read;
    };
    EXPECT_EQ(view(bytes), files);
    for (size_t length = 1; length < bytes.size(); length += length < 64 ? 1 : 997)
        EXPECT_THROW(view(std::string_view(bytes).substr(0, length)), std::runtime_error) << length;
}

} // namespace
} // namespace framework
