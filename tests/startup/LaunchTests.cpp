/*
 * Starts the client over its content and checks how far the launch comes, what it logs when a link
 * of the hand-over to the game is broken, and how the startup services behave once the tables are
 * in. The first tests drive the launch themselves: they prepare the network or the assemblies,
 * call Launch and step frames until a condition holds or patience runs out. The Launched tests
 * begin where that ends, with the tables loaded. GameEntry, the settings and the assemblies are
 * reached as globals, so what a test changes there is what the running client reads.
 */
#include "app/Client.h"
#include "base/Files.h"
#include "config/global/SoundTables.h"
#include "config/loading/ConfigComponent.h"
#include "engine/layout/Prefab.h"
#include "engine/net/InProcessTransport.h"
#include "engine/net/Network.h"
#include "framework/entity/EntityComponent.h"
#include "framework/setting/SettingComponent.h"
#include "framework/sound/SoundComponent.h"
#include "framework/ui/UIComponent.h"
#include "startup/launch/Assembly.h"
#include "startup/launch/GameEntry.h"
#include "startup/launch/LaunchOptions.h"
#include "startup/launch/ProcedureLoadAssembly.h"
#include "startup/launch/UIInitRootForm.h"
#include "startup/runtime/AssetUtility.h"
#include "startup/runtime/EntityComponentExtension.h"
#include "startup/runtime/MessengerComponent.h"
#include "startup/runtime/SoundComponentExtension.h"
#include "startup/update/TolvSettingsUtils.h"
#include "tests/startup/Device.h"
#include "ui/params/DialogParams.h"

namespace startup {
namespace {

// The real client with the real game; the other tests use a stand-in for that.
TEST(Launch, EachModeReachesTheFirstGameProcedure) {
    for (const auto mode : {app::Resources::Editor, app::Resources::Package, app::Resources::Updatable}) {
        SCOPED_TRACE(static_cast<int>(mode));
        ContentServer server;
        const base::TemporaryFolder home;
        app::Client client({.home = home.Path(), .server = server.Url(), .resources = mode});
        // Config() is checked for null before its tables are read, as the loop begins before the
        // client has run a frame. At 5000 frames of 0.02 s a launch that hangs is given up after
        // 100 seconds of game time, and the assertions below then fail.
        for (int frame = 0; frame < Device::kPatienceFrames && !(GameEntry::Config() && GameEntry::Config()->Tables);
             ++frame) {
            server.Poll();
            client.GetEngine().Step(0.02f);
        }

        ASSERT_EQ(GameEntry::Procedure()->CurrentProcedureName(), "ProcedurePreload");
        EXPECT_TRUE(GameEntry::Config()->Tables);
        EXPECT_TRUE(GameEntry::UI()->HasUIGroup("UIEffect"));
        // The updatable mode asks the server for the table list exactly once; in the other two
        // modes a single request fails the test.
        EXPECT_EQ(server.CountOf(ContentServer::Address("TableConfig/ConfigVersion.xml")),
                  mode == app::Resources::Updatable ? 1 : 0);
        EXPECT_EQ(base::CaughtExceptionCount(), 0);
    }
}

TEST(Launch, GoesOnWithoutANetwork) {
    Device device;
    auto transport = std::make_unique<engine::InProcessTransport>();
    // Set before the transport is moved into Network, and installed before Launch, so the
    // updatable launch finds the network dead from its first request.
    transport->reachable = false;
    engine::Network::Install(std::move(transport));
    device.Launch(kUpdatable);
    EXPECT_TRUE(device.RunUntil([&] { return device.Procedure() == "ProcedureLoadAssembly"; }));
}

TEST(Launch, ABrokenHandOverSaysWhatIsMissing) {
    // Each case breaks one link of the chain, in the order in which the launch follows it: the
    // assembly by name, its type, the static method, then the procedure to enter. The first
    // changes nothing but the case of the name, so the lookup has to tell upper from lower case.
    const std::pair<void (*)(), const char*> cases[] = {
        {[] { Assemblies::Define("HotfixFramework.Runtime").Name = "hotfixframework.runtime"; },
         "Main logic assembly missing."},
        {[] { Assemblies::Define("HotfixFramework.Runtime").Types.clear(); }, "type 'AppMain' missing."},
        {[] { Assemblies::Define("HotfixFramework.Runtime").Types[0].StaticMethods.clear(); },
         "method 'Entrance' missing."},
        {[] { Assemblies::Define("HotfixBusiness").Types.clear(); }, "Entrance procedure is invalid."},
    };
    for (const auto& [breakIt, message] : cases) {
        Device device;
        // Comes after the device is made and before Launch. The third case reads Types[0], so it
        // relies on a new device having the types again that the second case cleared.
        breakIt();
        device.Launch(kPackage);
        EXPECT_TRUE(device.RunUntilLogged(message)) << message;
    }
}

TEST(Launch, ModulesThatArriveAsBytesAreOnlyLookedUpByName) {
    Device device;
    device.Launch(kPackage);
    // The launch has to be standing in this procedure, or the cast to a reference below throws
    // std::bad_cast.
    ASSERT_TRUE(device.RunUntil([&] { return device.Procedure() == "ProcedureLoadAssembly"; }));
    Assemblies::Define("Extra");

    auto& procedure = dynamic_cast<ProcedureLoadAssembly&>(*GameEntry::Procedure()->CurrentProcedure());
    // The bytes are no real module. "Extra.dll" is matched, without its suffix, to the assembly
    // defined above and ends up last in the list; "Foreign.dll" matches none, defines none and
    // does not stop the launch.
    procedure.OnLoadAssembliesComplete({{"Foreign.dll", "code"}, {"Extra.dll", "code"}});
    ASSERT_TRUE(device.RunUntilPlaying());
    EXPECT_EQ(GameEntry::GetHotfixAssemblys()->back(), Assemblies::Find("Extra"));
    EXPECT_EQ(Assemblies::Find("Foreign"), nullptr);
}

TEST(Launch, ASoundAskedForBeforeTheTablesHaveComePlaysNothing) {
    Device device;
    device.Launch(kPackage);
    // No frame has been stepped since Launch, so there is no sound table yet. A sound then answers
    // serial number 0 and music an empty optional, with a log line in place of an exception.
    EXPECT_EQ(SoundComponentExtension::PlaySound(10001, "Sound"), 0);
    EXPECT_FALSE(SoundComponentExtension::PlayMusic(10001));
    EXPECT_TRUE(device.Logged("Can not load sound '10001' from data table."));
}

// Holds a Device rather than deriving from one. The test framework makes a new fixture for each
// test, so each gets its own launch, and a failed ASSERT in SetUp keeps the test body from running
// without tables.
class Launched : public testing::Test {
protected:
    void SetUp() override {
        device.Launch(kPackage);
        ASSERT_TRUE(device.RunUntilPlaying());
    }

    Device device;
};

TEST_F(Launched, DownloadAddressesFollowTheSettings) {
    EXPECT_THAT(TolvSettingsUtils::GetResDownLoadPath(), testing::StartsWith("https://"));
    // A reference to the live settings: each change below shows in the next address asked for.
    ResourcesArea& area = TolvSettingsUtils::ResourcesArea();
    area.ServerType = ServerTypeEnum::Formal;
    area.FormalResourceSourceUrl = "https://cdn/";
    EXPECT_EQ(TolvSettingsUtils::GetResDownLoadPath("a\\b"), "https://cdn/Default0/Android/a/b");
    // The admin type and code make up the folder "Default0". With both empty the folder goes
    // together with its slash, leaving "Android/a" right behind the host.
    area.ResAdminType = area.ResAdminCode = "";
    EXPECT_EQ(TolvSettingsUtils::GetResDownLoadPath("a"), "https://cdn/Android/a");
    // A platform that has no content folder throws; it does not yield an address with a gap in it.
    LaunchOptions::Current().platform = "Toaster";
    EXPECT_ANY_THROW(TolvSettingsUtils::GetResDownLoadPath("a"));
}

TEST_F(Launched, ServersAreFoundByChannel) {
    TolvSettingsUtils::AddServerChannel("10.0.0.1", 1, "one", false, "beta");
    TolvSettingsUtils::AddServerChannel("10.0.0.2", 2, "two", false, "beta");
    // Two servers share the channel, and the one added first answers.
    EXPECT_EQ(TolvSettingsUtils::GetServerPort("beta"), 1);
    EXPECT_EQ(TolvSettingsUtils::GetServerIp(), "");

    // Added last, but with the flag true, this one is preferred to the two earlier servers of the
    // same channel.
    TolvSettingsUtils::AddServerChannel("10.0.0.3", 3, "two", true, "beta");
    TolvSettingsUtils::SetCurUseServerChannel("beta");
    EXPECT_EQ(TolvSettingsUtils::GetServerIp(), "10.0.0.3");
}

TEST_F(Launched, TheBootDialogClosesOnItsBackgroundOnlyIfAllowed) {
    UIInitRootForm& root = *UIInitRootForm::Instance();
    const auto params = base::Acquire<ui::DialogParams>();
    int told = 0;
    params->UserData = 5;
    params->OnClickBackground = [&](const base::Any& userData) { told += userData.As<int>(); };
    root.OnOpenUIDialogForm(params);

    for (const bool allowed : {false, true}) {
        // The open dialog shares this object with the test, so the change applies to the next tap
        // without opening the dialog again.
        params->BgCanCloseView = allowed;
        device.Run(1);
        device.Tap(base::Vec2(20, 20));
        device.Step(2);
        EXPECT_EQ(root.m_Trans_UIDialogForm->ActiveSelf(), !allowed);
    }
    // One call adds 5. A sum of 10 would mean that the refused tap had told the callback too.
    EXPECT_EQ(told, 5);
}

TEST_F(Launched, SoundsAreNotRepeatedAtOnceAndMusicReplacesMusic) {
    using namespace SoundComponentExtension;
    const auto& rows = GameEntry::Config()->Tables->TbSounds->DataList();
    EXPECT_NE(PlaySound(rows[0]->Id, "Fresh"), 0);
    EXPECT_NE(PlaySound(rows[1]->Id, "Fresh"), 0);
    // The same sound is refused about 0.06 s after it played and accepted at about 0.12 s, so the
    // gap it must keep lies between the two. The refused attempt does not start the wait anew, or
    // the last call would fail as well. Another sound in the same group is not held back.
    device.Run(0.06f);
    EXPECT_EQ(PlaySound(rows[0]->Id, "Fresh"), 0);
    device.Run(0.06f);
    EXPECT_NE(PlaySound(rows[0]->Id, "Fresh"), 0);
    // The test never adds the group "Fresh"; playing into it is enough to make it, with five
    // agents.
    EXPECT_EQ(GameEntry::Sound()->GetSoundGroup("Fresh")->SoundAgentCount(), 5);

    const int hall = PlayMusic(10001).value();
    device.Run(0.1f);
    EXPECT_FALSE(PlayMusic(-1));
    const int battle = PlayMusic(10101).value();
    // Long enough for the earlier music to have stopped after the new one took over. The serial
    // number kept as the current music is then that of the new one.
    device.Run(1.1f);
    EXPECT_FALSE(GameEntry::Sound()->IsPlaying(hall));
    EXPECT_TRUE(GameEntry::Sound()->IsPlaying(battle));
    EXPECT_EQ(GetMusicSerialId(), battle);

    // The setting's key is made from the group's name, "Setting.MusicMuted" for "Music". A group
    // that does not exist counts as muted.
    Mute("Music", true);
    EXPECT_TRUE(GameEntry::Setting()->GetBool("Setting.MusicMuted"));
    EXPECT_TRUE(IsMuted("NoSuchGroup"));
}

TEST_F(Launched, AudioFilesOnTheDeviceAreReadOnce) {
    using namespace SoundComponentExtension;
    const config::SoundsConfig& row = GameEntry::Config()->Tables->TbSounds->Get(10001);
    const std::string file = device.home.Path() / "tune";
    base::WriteFile(file,
                    engine::Assets::Read(AssetUtility::Sound::GetMusicAsset(row.GroupName, row.SoundName)).value());

    const int music = PlayMusicFile(file, 1, 0);
    device.Step(3);
    // With the file gone, the effect can only play from what the music's read left in memory, so
    // music and effects share one store by path.
    std::filesystem::remove(file);
    const int effect = PlaySoundFile(file, 1, 0);
    // A path that was never there still gets a serial number to ask about, but nothing plays under
    // it.
    const int missing = PlaySoundFile(file + "2", 1, 0);
    device.Step(3);

    EXPECT_EQ(GetMusicSerialId(), music);
    EXPECT_TRUE(GameEntry::Sound()->IsPlaying(music));
    EXPECT_TRUE(GameEntry::Sound()->IsPlaying(effect));
    EXPECT_FALSE(GameEntry::Sound()->IsPlaying(missing));
}

TEST_F(Launched, AnEntityTakesItsPlaceFromItsDataAndReleasesThatWhenHidden) {
    struct OneTemplate : engine::AssetSource {
        bool Has(const std::string& path) const override { return path.ends_with("/Group/EntityPrefabs/Thing.prefab"); }
        std::optional<std::string> Read(const std::string& path) const override {
            return Has(path) ? std::optional("<Node/>") : std::nullopt;
        }
    };
    // Replaces the content source only now that the tables are loaded. From here on one prefab
    // exists, an empty node, and any other asset is absent.
    engine::Assets::SetSource(std::make_shared<OneTemplate>());
    std::vector<int> announced;
    GameEntry::Messenger()->RegisterEvent(EventName::EVENT_CS_PRELOAD_SUCCESS,
                                          [&](base::Any id) { announced.push_back(id.As<int>()); });

    const EntityDataPtr data = EntityData::Create(10001, 0, "Group", "Thing");
    data->Position = {1, 2, 0};
    EntityComponentExtension::ShowEntity<EntityLogicBase>("Things", data);
    // Shown like the first but never announced: the list below holds 10001 alone, so ids up to
    // 10000 stay silent.
    EntityComponentExtension::ShowEntity<EntityLogicBase>("Things", EntityData::Create(10000, 0, "Group", "Thing"));
    device.Step(3);

    EntityLogicBase* entity = EntityComponentExtension::GetGameEntity(10001);
    ASSERT_NE(entity, nullptr);
    EXPECT_EQ(entity->GetNode()->LocalPosition(), base::Vec3(1, 2, 0));
    EXPECT_EQ(entity->EntityGroupName, "Things");
    EXPECT_THAT(announced, testing::ElementsAre(10001));

    entity->Close();
    // The entity and the test hold the same data object. Closing gives it back and resets its id
    // to 0, so data must not be read after its entity is hidden.
    EXPECT_EQ(data->Id(), 0);
    // Hiding it a second time is logged and otherwise ignored.
    EntityComponentExtension::HideEntity(entity);
    EXPECT_TRUE(device.Logged("EntityComponent:要隐藏的实体不存在"));
}

} // namespace
} // namespace startup
