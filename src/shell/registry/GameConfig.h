// The build's settings and the player's few local choices: channel, addresses, game server, currency and audio. It is a
// component that lives as long as the application; reach it through CustomGameEntry::GameConfig().
#pragma once

#include "base/Enum.h"
#include "framework/FrameworkComponent.h"
#include "shell/constants/ConstantTable.h"
#include "shell/registry/GameSettings.h"

#include <memory>
#include <optional>

namespace framework {
struct DownloadSuccessEventArgs;
}

namespace server {
struct ServerListData;
}

namespace shell {

// Morvane is the publisher's own channel.
VORLEK_ENUM(ClientType, Editor, TapTap, Wechat, Webgl, AppStore, Steam, Test, Douyin, QQMusic, Morvane);
VORLEK_ENUM(BigChannelEnum, TapTap, Official, Kestrane, Douyin, Test, Morvane);
VORLEK_ENUM(CurrencyType, RMB = -1, USD, GBP, CAD, AUD, NZD);

class GameConfig : public framework::FrameworkComponent, public GameSettings {
public:
    using ClientType = shell::ClientType;
    using CurrencyType = shell::CurrencyType;

    // The player's audio switches. A change is saved at once.
    struct SettingData {
        struct SerializableData {
            bool Music = true;
            bool SoundEffect = true;
            VORLEK_FIELDS(Music, SoundEffect)
        };

        static const SerializableData& Data();
        static bool Music() { return Data().Music; }
        static bool SoundEffect() { return Data().SoundEffect; }
        static void SetMusic(bool on);
        static void SetSoundEffect(bool on);
    };

    static constexpr ConstantMap<ClientType, const char*, 9> ChannelNameDic{{
        {ClientType::Editor, "dev"},
        {ClientType::TapTap, "TapTap"},
        {ClientType::Wechat, "wechat"},
        {ClientType::AppStore, "AppStore"},
        {ClientType::Steam, "steam"},
        {ClientType::Test, "Test"},
        {ClientType::Douyin, "douyin"},
        {ClientType::QQMusic, "qqmusic"},
        {ClientType::Morvane, "morvane"},
    }};
    static constexpr ConstantMap<BigChannelEnum, const char*, 6> BigChannelNameDic{{
        {BigChannelEnum::TapTap, "taptap"},
        {BigChannelEnum::Official, "official"},
        {BigChannelEnum::Kestrane, "kestrane"},
        {BigChannelEnum::Douyin, "douyin"},
        {BigChannelEnum::Test, "test"},
        {BigChannelEnum::Morvane, "morvane"},
    }};
    static constexpr ConstantMap<CurrencyType, const char*, 6> CurrencyTypeNameDic{{
        {CurrencyType::RMB, "RMB"},
        {CurrencyType::USD, "USD"},
        {CurrencyType::GBP, "GBP"},
        {CurrencyType::CAD, "CAD"},
        {CurrencyType::AUD, "AUD"},
        {CurrencyType::NZD, "NZD"},
    }};

    explicit GameConfig(GameSettings settings = {}) : GameSettings(std::move(settings)) {}

    // A password or key from "secrets.json" in the home folder; empty if it is not there. Never log one.
    static std::string Secret(std::string_view name);

    // The platform's application id.
    std::string AppId() const;
    std::string CurrentChannelName() const;
    // The channel's group, which shares game servers.
    std::string BigChanelName() const;
    // Takes the channel from the platform.
    void SetCurrentChannelType();

    std::string ServersListJsonFilePath() const;
    std::string NoticeJsonFilePath() const;
    const std::string& ZRPayNotifyUrl() const { return zrPayNotifyUrl; }
    // The login-control, recharge-control and game servers.
    const std::string& ExportTestControlServerUrl() const;
    const std::string& ExportRechargeControlServerUrl() const;
    std::string ExportGameServerUrl() const;
    // The player's chat address; nothing before login.
    std::optional<std::string> WsServerUrl() const;
    bool ExportAccessTokenLogin() const { return false; }
    bool ExportForceLogin() const { return false; }

    // The chosen server's number. With none chosen yet, the newest on the list is chosen and stored. A login stays with
    // the server it was made on: a choice made meanwhile counts from the next one.
    int currentServerNum();
    // The same, for a login that is about to be sent.
    int ServerNumForLogin();
    void SetCurrentServerNum(int area) { _currentServerNum = area; }

    CurrencyType CurrentCurrencyType() const;
    void SetCurrentCurrencyType(CurrencyType currency);

    // Known once the resource version file has been downloaded and read.
    const std::string& AppVersion() const { return _appVersion; }
    int ResourceVersion() const { return _resourceVersion; }
    void DownLoadResourcesVersion();
    void OnDownloadSuccess(const framework::DownloadSuccessEventArgs& download);

    // The servers that are open, from start-up on.
    std::shared_ptr<server::ServerListData> AllServerListData;
    ClientType CurrentChannel = ClientType::Editor;

protected:
    void OnStart() override;

private:
    std::optional<int> ChosenArea() const;

    int _currentServerNum = 1;
    std::optional<int> m_loginArea;
    std::string _appVersion;
    int _resourceVersion = 0;
};

} // namespace shell
