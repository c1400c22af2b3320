#include "base/Log.h"
#include "server/records/LoginRecords.h"
#include "server/routing/MainServerData.h"
#include "shell/registry/CustomGameEntry.h"
#include "shell/registry/DataRepository.h"
#include "shell/registry/GameConfig.h"
#include "shell/store/LocalDataSaveUtil.h"
#include "tests/support/EngineTest.h"

namespace shell {
namespace {

namespace Store = LocalDataSaveUtil;
constexpr auto kChosen = "vorlek_currentServerData";

struct Probe : framework::FrameworkComponent {};

struct ServiceRegistry : tests::EngineTest {
    ServiceRegistry() {
        services = engine::Node::Create("Services");
        GameSettings settings;
        settings.releaseGameServerHostUrl = "https://game.example/";
        config = engine::Node::Create("GameConfig", services)->AddComponent<GameConfig>(settings);
    }
    static server::Servers Server(int area) { return {.area = area, .start_time = "2024_1_1_0_0_0"}; }

    engine::Node* services;
    GameConfig* config;
};

TEST_F(ServiceRegistry, AComponentIsMadeOnceBesideTheSettings) {
    Probe* probe = CustomGameEntry::Get<Probe>();
    EXPECT_EQ(CustomGameEntry::Get<Probe>(), probe);
    EXPECT_EQ(probe->GetNode()->Parent(), services);
    EXPECT_EQ(probe->GetNode()->Name(), "shell::(anonymous namespace)::Probe");
    EXPECT_EQ(CustomGameEntry::GameConfig(), config);
}

TEST_F(ServiceRegistry, EachDataBlockIsOneInstanceUntilTheRepositoryIsRenewed) {
    DataRepository& repository = *CustomGameEntry::Get<DataRepository>();
    server::DataBlock* main = repository.GetDataInstanceByFuncName("main");
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(repository.GetDataInstanceByFuncName("_cost"), main);
    EXPECT_EQ(repository.GetDataInstance<server::MainServerData>(), main);
    EXPECT_EQ(repository.GetDataInstanceByFuncName("no_such_key"), nullptr);
    EXPECT_EQ(repository.GetDataInstance(typeid(int)), nullptr);
    EXPECT_TRUE(Logged("请先在ChildDataMap注册"));

    repository.InitDataMap();
    EXPECT_NE(repository.GetDataInstanceByFuncName("main"), main);
    EXPECT_EQ(repository.GetDataInstanceByFuncName("_main"), repository.GetDataInstanceByFuncName("main"));
}

TEST_F(ServiceRegistry, TheNewestServerIsChosenOnceThereIsAList) {
    EXPECT_EQ(config->currentServerNum(), 1);
    EXPECT_FALSE(Store::DataExist(kChosen));
    config->AllServerListData = std::make_shared<server::ServerListData>();
    config->AllServerListData->servers = {Server(3), Server(5), Server(7)};
    EXPECT_EQ(config->currentServerNum(), 7);
    EXPECT_EQ(Store::GetAppData<server::Servers>("currentServerData")->area, 7);
    EXPECT_EQ(config->ExportGameServerUrl(), "https://game.example/vorlek-test-0007/");

    Store::SetAppData("currentServerData", Server(12345));
    config->CurrentChannel = ClientType::TapTap;
    EXPECT_EQ(config->ExportGameServerUrl(), "https://game.example/vorlek-taptap-12345/");
    EXPECT_EQ(config->currentServerNum(), 12345);
}

TEST_F(ServiceRegistry, ChannelsAndLocalChoicesHaveTheirDefaults) {
    config->CurrentChannel = ClientType::Webgl;
    EXPECT_EQ(config->CurrentChannelName(), "TapTap");
    EXPECT_TRUE(Logged("渠道名不存在"));
    config->CurrentChannel = ClientType::Wechat;
    EXPECT_EQ(config->BigChanelName(), "kestrane");
    EXPECT_EQ(config->WsServerUrl(), std::nullopt);
    EXPECT_EQ(config->CurrentCurrencyType(), CurrencyType::USD);

    // A fresh installation has both switches on, and keeps them at once.
    EXPECT_TRUE(GameConfig::SettingData::Music() && GameConfig::SettingData::SoundEffect());
    ASSERT_TRUE(Store::DataExist("SettingData"));
    Store::Delete("SettingData");
    GameConfig::SettingData::SetMusic(true);
    EXPECT_FALSE(Store::DataExist("SettingData"));
    GameConfig::SettingData::SetMusic(false);
    EXPECT_EQ(Store::GetData<GameConfig::SettingData::SerializableData>("SettingData")->Music, false);
}

} // namespace
} // namespace shell
