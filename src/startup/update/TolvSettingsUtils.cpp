/*
 * Loads settings records from packed assets into one slot per record type and derives download
 * addresses, game server addresses and build folders from them. Global() and HotCode() lead to
 * Record, which calls GetSingletonAssetsByResources while the slot is empty. Setters change the
 * loaded record in memory and write nothing back, so later lookups in the same run see the change.
 */
#include "startup/update/TolvSettingsUtils.h"

#include "base/Json.h"
#include "base/Ref.h"
#include "engine/asset/Assets.h"
#include "startup/launch/LaunchOptions.h"
#include "startup/runtime/Logger.h"
#include "startup/update/FileUtils.h"

namespace startup::TolvSettingsUtils {

template <class T>
std::unique_ptr<T> GetSingletonAssetsByResources(const std::string& assetsPath) {
    if (const std::optional<std::string> text = engine::Assets::Read(assetsPath))
        return std::make_unique<T>(base::FromJson<T>(base::ParseJson(*text)));
    Logger::Error("没找到 " + base::TypeName(typeid(T)) + " asset，自动创建创建一个:" + assetsPath + ".");
    return nullptr;
}

// The template's body is in this source file, so a type used with it elsewhere has to be
// instantiated here, or the call does not link.
template std::unique_ptr<startup::TolvGlobalSettings> GetSingletonAssetsByResources(const std::string&);
template std::unique_ptr<startup::TolvHotCodeSettings> GetSingletonAssetsByResources(const std::string&);
template std::unique_ptr<TolvPathSetting> GetSingletonAssetsByResources(const std::string&);

namespace {

template <class T>
T* Record(const char* assetsPath) {
    // The slot is chosen by T alone, so once a record is loaded the path plays no part. A failed
    // read leaves it empty, and the next call reads, and logs, again.
    auto& slot = base::Static<std::unique_ptr<T>>();
    if (!slot) slot = GetSingletonAssetsByResources<T>(assetsPath);
    return slot.get();
}

// The result points into the list itself, so it goes stale when the vector grows or an entry is
// erased. Among duplicates the first is found.
template <class T>
T* FindBy(std::vector<T>& list, std::string T::* field, std::string_view value) {
    const auto found = std::ranges::find(list, value, field);
    return found == list.end() ? nullptr : &*found;
}

} // namespace

startup::TolvGlobalSettings* TolvGlobalSettings() {
    return Record<startup::TolvGlobalSettings>("Settings/TolvGlobalSettings");
}

startup::TolvHotCodeSettings* TolvHotCodeSettings() {
    return Record<startup::TolvHotCodeSettings>("Settings/TolvHotCodeSettings");
}

TolvPathSetting* TolvPathConfig() {
    return Record<TolvPathSetting>("Settings/TolvPathSetting");
}

startup::TolvGlobalSettings& Global() {
    return base::Deref(TolvGlobalSettings());
}

startup::TolvHotCodeSettings& HotCode() {
    return base::Deref(TolvHotCodeSettings());
}

startup::ResourcesArea& ResourcesArea() {
    return Global().ResourcesArea;
}

// A content server given at launch overrides the settings. Without one, a ServerType other than
// Extranet or Formal falls to the inner address.
std::string CompleteDownLoadPath() {
    if (const std::string& chosen = LaunchOptions::Current().contentServer; !chosen.empty()) return chosen;
    const startup::ResourcesArea& area = ResourcesArea();
    switch (area.ServerType) {
    case ServerTypeEnum::Extranet: return area.ExtraResourceSourceUrl;
    case ServerTypeEnum::Formal: return area.FormalResourceSourceUrl;
    default: return area.InnerResourceSourceUrl;
    }
}

// The name becomes a folder in the download address, so letter case counts: "Android" passes and
// "android" throws.
std::string GetPlatformName() {
    const std::string& platform = LaunchOptions::Current().platform;
    for (const char* folder : {"Android", "IOS", "MacOS", "Windows64"})
        if (platform == folder) return platform;
    throw std::runtime_error("Platform '" + platform + "' is not supported.");
}

std::string GetResDownLoadPath(std::string_view fileName) {
    const std::string admin = ResourcesArea().ResAdminType + ResourcesArea().ResAdminCode;
    return FileUtils::Combine({CompleteDownLoadPath(), admin, GetPlatformName(), fileName});
}

std::string GetAppUpdateUrl() {
    return Global().AndroidAppUrl;
}

// A channel without a server list, or whose current server is not in its list, does not end the
// search, so a later entry with the same name can still answer. The pointer leads into the shared
// record and is good until its lists change.
const ServerIpAndPort* FindServerIpAndPort(std::string_view channelName) {
    if (channelName.empty()) channelName = Global().CurUseServerChannel;
    if (channelName.empty()) {
        Logger::Error("当前网络频道名为null");
        return nullptr;
    }
    for (ServerChannelInfo& channel : Global().ServerChannelInfos) {
        if (channel.ChannelName != channelName || !channel.ServerIpAndPorts) continue;
        if (auto* server = FindBy(*channel.ServerIpAndPorts, &ServerIpAndPort::ServerName, channel.CurUseServerName))
            return server;
    }
    return nullptr;
}

std::string GetServerIp(std::string_view channelName) {
    const ServerIpAndPort* server = FindServerIpAndPort(channelName);
    return server ? server->Ip : "";
}

int GetServerPort(std::string_view channelName) {
    const ServerIpAndPort* server = FindServerIpAndPort(channelName);
    return server ? server->Port : 0;
}

void SetCurUseServerChannel(std::string_view channelName) {
    Global().CurUseServerChannel = channelName;
}

void AddServerChannel(const std::string& ip, int port, const std::string& serverName, bool isUse,
                      const std::string& channelName) {
    if (channelName.empty()) return;
    std::vector<ServerChannelInfo>& channels = Global().ServerChannelInfos;
    ServerChannelInfo* channel = FindBy(channels, &ServerChannelInfo::ChannelName, channelName);
    if (!channel) channel = &channels.emplace_back(ServerChannelInfo{channelName});

    // A channel's first server is its current one, asked for or not.
    if (isUse || !channel->ServerIpAndPorts) channel->CurUseServerName = serverName;
    // Created after the test above, which takes a missing list to mean that this is the channel's
    // first server. Created earlier, a first server added with isUse false would not become the
    // current one.
    if (!channel->ServerIpAndPorts) channel->ServerIpAndPorts.emplace();
    ServerIpAndPort* server = FindBy(*channel->ServerIpAndPorts, &ServerIpAndPort::ServerName, serverName);
    (server ? *server : channel->ServerIpAndPorts->emplace_back()) = {serverName, ip, port};
}

std::vector<std::string> GetHotUpdateAssemblies(std::string_view assetGroupName) {
    std::vector<std::string> names;
    for (const HotUpdateAssemblie& entry : HotCode().HotUpdateAssemblies)
        if (entry.AssetGroupName == assetGroupName) names.push_back(entry.Assembly);
    return names;
}

// Missing names are added before unwanted entries are dropped. With A in group g1 and B in g2,
// asking for B and C leaves B in g2 and C without a group. An empty request clears the list.
void SetHotCodeHotUpdateAssemblies(const std::vector<std::string>& hotUpdateAssemblies) {
    std::vector<HotUpdateAssemblie>& entries = HotCode().HotUpdateAssemblies;
    for (const std::string& name : hotUpdateAssemblies) {
        // Counted before the add, so a new name logs nothing and three entries of one name log two
        // errors. The duplicates stay in the list.
        for (auto matches = std::ranges::count(entries, name, &HotUpdateAssemblie::Assembly); matches > 1; --matches)
            Logger::Error("HotUpdateAssemblie is repetition. Name:" + name);
        AddOrRemoveHotUpdateAssemblies(true, "", name);
    }
    std::erase_if(entries, [&](const HotUpdateAssemblie& entry) {
        return std::ranges::count(hotUpdateAssemblies, entry.Assembly) == 0;
    });
}

void SetHotCodeAOTMetaAssemblies(std::vector<std::string> aOTMetaAssemblies) {
    HotCode().AOTMetaAssemblies = std::move(aOTMetaAssemblies);
}

// The assembly name alone decides. Adding a listed one changes nothing, not even its group, and
// removing takes out the first match whatever group was passed.
void AddOrRemoveHotUpdateAssemblies(bool isAdd, const std::string& assetGroupName, const std::string& assemblyName) {
    std::vector<HotUpdateAssemblie>& entries = HotCode().HotUpdateAssemblies;
    const auto found = std::ranges::find(entries, assemblyName, &HotUpdateAssemblie::Assembly);
    if (found != entries.end() && !isAdd)
        entries.erase(found);
    else if (found == entries.end() && isAdd)
        entries.push_back({assetGroupName, assemblyName});
}

// The leading ".." steps out of the data folder, so HotCodeDataPath is counted from that folder's
// parent.
std::string HotCodeAssemblyPath() {
    const std::string folder = FileUtils::Combine({"..", HotCode().HotCodeDataPath, HotCode().HotCodeAssemblyPath});
    return FileUtils::GetPlatformPath(folder, FileUtils::BaseFolder::Data, false);
}

std::string HotfixAssemblyTextAssetPath() {
    return HotCodeAssemblyPath() + "/Hotfix";
}

std::string AOTAssemblyTextAssetPath() {
    return HotCodeAssemblyPath() + "/AOT";
}

std::string GetIosBuildPath() {
    return HotCode().HotCodeIosBuildPath + "/build";
}

std::string GetOutputXCodePath() {
    return HotCode().HotCodeIosXCodePath;
}

} // namespace startup::TolvSettingsUtils
