/*
 * Answers questions about the game's set-up: the player's switches, the channel, the server
 * addresses, the chosen area and the latest versions. Much of it is worked out on each call from
 * saved local data, the SDK and isUseTestLoginUrl. ServerNumForLogin fixes the area for a login in
 * m_loginArea, and the address functions build on that. SetCurrentChannelType has to run before
 * the channel names and the addresses made from them reflect the SDK's channel.
 */
#include "shell/registry/GameConfig.h"

#include "base/Files.h"
#include "base/Log.h"
#include "engine/Engine.h"
#include "engine/net/HttpMessage.h"
#include "framework/net/DownloadComponent.h"
#include "framework/resource/ResourceComponent.h"
#include "platform/sdk/SDKManager.h"
#include "server/records/LoginRecords.h"
#include "server/records/Main.h"
#include "shell/constants/BusinessConstants.h"
#include "shell/data/DataUtil.h"
#include "shell/managers/LoginManager.h"
#include "shell/registry/CustomGameEntry.h"
#include "shell/store/LocalDataSaveUtil.h"
#include "shell/time/TimeUtils.h"
#include "shell/util/Util.h"
#include "startup/launch/GameEntry.h"
#include "startup/launch/VersionInfo.h"
#include "startup/runtime/Logger.h"
#include "startup/update/TolvSettingsUtils.h"

namespace shell {
namespace {

namespace Keys = BusinessConstants::Common;
using base::LogLevel;
using startup::Logger;
using Switches = GameConfig::SettingData::SerializableData;

// Reads the saved switches on first use and then keeps them in memory. If nothing was saved,
// defaults are made and saved at once. Callers share the one object, so a change through SetSwitch
// shows in the next Data().
Switches& LoadedSwitches() {
    auto& switches = base::Static<std::optional<Switches>>();
    if (!switches) switches = LocalDataSaveUtil::TryGetData<Switches>(Keys::LocalDataKey_settingData);
    if (!switches) LocalDataSaveUtil::SetData(Keys::LocalDataKey_settingData, switches.emplace());
    return *switches;
}

void SetSwitch(bool Switches::* which, bool on) {
    Switches& switches = LoadedSwitches();
    // Saves only on a real change: turning music on when it is already on writes nothing.
    if (std::exchange(switches.*which, on) != on) LocalDataSaveUtil::SetData(Keys::LocalDataKey_settingData, switches);
}

// Several channels can share a group, and the group's name becomes part of server addresses, so
// moving a channel here sends its players to other servers. A channel without a case counts as
// Test.
BigChannelEnum GroupOf(ClientType channel) {
    switch (channel) {
    case ClientType::TapTap:
    case ClientType::AppStore: return BigChannelEnum::TapTap;
    case ClientType::Wechat: return BigChannelEnum::Kestrane;
    case ClientType::Douyin: return BigChannelEnum::Douyin;
    case ClientType::Morvane: return BigChannelEnum::Morvane;
    default: return BigChannelEnum::Test;
    }
}

} // namespace

const Switches& GameConfig::SettingData::Data() {
    return LoadedSwitches();
}

void GameConfig::SettingData::SetMusic(bool on) {
    SetSwitch(&Switches::Music, on);
}

void GameConfig::SettingData::SetSoundEffect(bool on) {
    SetSwitch(&Switches::SoundEffect, on);
}

void GameConfig::OnStart() {
    TimeUtils::SetTimeStampOffset();
}

std::string GameConfig::Secret(std::string_view name) {
    // The file is read anew on each call. An unreadable file is parsed as empty text and a failed
    // parse becomes a default Json, so these cases reach the same lookup as a missing name, and
    // the caller cannot tell them apart.
    const auto text = base::ReadFile(engine::Engine::Get().Options().homeDirectory / "secrets.json");
    return base::MemberOr<std::string>(base::TryParseJson(text.value_or("")).value_or(base::Json()), name, "");
}

std::string GameConfig::AppId() const {
    return base::Deref(CustomGameEntry::SDKManager()).SDK()->AppId();
}

std::string GameConfig::CurrentChannelName() const {
    // An unknown channel is logged and goes by the name of TapTap.
    if (const auto* name = ChannelNameDic.Find(CurrentChannel)) return *name;
    base::LogLine(LogLevel::Error, "渠道名不存在");
    return "TapTap";
}

std::string GameConfig::BigChanelName() const {
    // The entry is read without a test, so each group that GroupOf can return needs a name in
    // BigChannelNameDic.
    return *BigChannelNameDic.Find(GroupOf(CurrentChannel));
}

void GameConfig::SetCurrentChannelType() {
    CurrentChannel = base::Deref(CustomGameEntry::SDKManager()).SDK()->GetClientType();
    base::LogLine(LogLevel::Info, "CurrentChannel " + base::EnumName(CurrentChannel));
}

std::string GameConfig::ServersListJsonFilePath() const {
    return ReleaseFileDownloadRoot + "serverList/vorlek/Vorlek_Douyin_ServerList.json";
}

std::string GameConfig::NoticeJsonFilePath() const {
    return ReleaseFileDownloadRoot + "serverList/vorlek/Vorlek_Douyin_Notice.json";
}

const std::string& GameConfig::ExportTestControlServerUrl() const {
    return isUseTestLoginUrl ? testControlServerUrl : releaseLoginControlServerUrl;
}

const std::string& GameConfig::ExportRechargeControlServerUrl() const {
    return isUseTestLoginUrl ? testControlServerUrl : releaseRechargeControlServerUrl;
}

std::string GameConfig::ExportGameServerUrl() const {
    // The test flag comes before any choice of area. Without the flag, a missing choice is logged
    // as an error and leads to the test host as well.
    if (isUseTestLoginUrl) return testGameServerHostUrl;
    const std::optional<int> area = ChosenArea();
    if (!area) {
        Logger::Error("local data is null !!");
        return testGameServerHostUrl;
    }
    // The area is padded to four digits: area 7 ends the address in "-0007/", area 12 in "-0012/",
    // and a five-digit area is written in full.
    std::string url = fmt::format("{}{}-{}-{:04}/", releaseGameServerHostUrl, AppName, BigChanelName(), *area);
    Logger::Info(url);
    return url;
}

std::optional<std::string> GameConfig::WsServerUrl() const {
    const server::Main* main = DataUtil::GetMain();
    if (!main) return std::nullopt;
    // Takes the area fixed for the login, or else the number last found by currentServerNum.
    // Unlike ChosenArea, it neither asks whether the login is complete nor reads the saved choice.
    const int area = m_loginArea.value_or(_currentServerNum);
    // For group name G, area 3 and player id 42 this gives "G3_42", which goes into the address in
    // base64.
    const std::string player = fmt::format("{}{}_{}", BigChanelName(), area, main->id);
    const std::string encoded = Util::EncodeToBase64(player);
    base::LogLine(LogLevel::Info, "Original: " + player);
    base::LogLine(LogLevel::Info, "Base64 Encoded: " + encoded);
    return (isUseTestLoginUrl ? TestWsUrl : ReleaseWsUrl) + AppId() + "/" + encoded;
}

std::optional<int> GameConfig::ChosenArea() const {
    const LoginManager* login = CustomGameEntry::LoginManager();
    // The fixed area counts only while the player is logged in, so picking another server in the
    // saved data does not move a running session. Otherwise the saved choice decides.
    if (m_loginArea && login && login->IsLogin()) return m_loginArea;

    const auto chosen = LocalDataSaveUtil::TryGetAppData<server::Servers>(Keys::LocalDataKey_currentServerData);
    if (!chosen) return std::nullopt;
    Logger::Info(base::WriteJson(base::ToJson(*chosen)));
    return chosen->area;
}

int GameConfig::currentServerNum() {
    // Tries the chosen area first, then the list's last server, which it also saves so that the
    // next call finds a choice. With neither, the previous number stays.
    if (const std::optional<int> area = ChosenArea()) {
        _currentServerNum = *area;
    } else if (const server::Servers* newest = AllServerListData ? AllServerListData->GetLastServer() : nullptr) {
        _currentServerNum = newest->area;
        LocalDataSaveUtil::SetAppData(Keys::LocalDataKey_currentServerData, *newest);
    }
    return _currentServerNum;
}

int GameConfig::ServerNumForLogin() {
    // Cleared first, so that the saved choice decides. If the last login used area 3 and the
    // player has since picked 5, ChosenArea could otherwise still answer 3.
    m_loginArea.reset();
    m_loginArea = currentServerNum();
    return *m_loginArea;
}

CurrencyType GameConfig::CurrentCurrencyType() const {
    // The currency is saved as a number, and 0 stands in when nothing is saved. Renumbering
    // CurrencyType would change the meaning of choices already saved.
    return static_cast<CurrencyType>(LocalDataSaveUtil::TryGetData<int>(Keys::CurrencyType).value_or(0));
}

void GameConfig::SetCurrentCurrencyType(CurrencyType currency) {
    LocalDataSaveUtil::SetData(Keys::CurrencyType, static_cast<int>(currency));
}

void GameConfig::DownLoadResourcesVersion() {
    using startup::GameEntry;
    const std::string& fileName = startup::TolvSettingsUtils::Global().ResourceVersionFileName;
    GameEntry::Download()->AddUnlistedDownloadWithDeadline(GameEntry::Resource()->ReadWritePath() + "/" + fileName,
                                                           startup::TolvSettingsUtils::GetResDownLoadPath(fileName));
}

void GameConfig::OnDownloadSuccess(const framework::DownloadSuccessEventArgs& download) {
    const base::Json json =
        base::TryParseJson(base::ReadFile(download.DownloadPath).value_or("")).value_or(base::Json());
    // An unreadable file, broken JSON and JSON that is no object all end in an empty result, so
    // one check covers them and the versions known so far are kept.
    const auto info = json.is_object() ? base::TryFromJson<startup::VersionInfo>(json) : std::nullopt;
    if (!info) return Logger::Error("Parse VersionInfo failure.");
    Logger::Info(
        base::Format("Latest game version is '{0} ({1})'", info->LatestGameVersion, info->InternalGameVersion));
    _appVersion = info->LatestGameVersion;
    _resourceVersion = info->InternalResourceVersion;
}

} // namespace shell
