// The one way to the packed settings. Each record is loaded on first use and kept for the life of the client.
// It also builds the address of everything that is downloaded from the content server.
#pragma once

#include "startup/update/Settings.h"

#include <memory>
#include <string_view>

namespace startup::TolvSettingsUtils {

// Reads one of the three records afresh. Null, with an error logged, if it is missing.
template <class T>
std::unique_ptr<T> GetSingletonAssetsByResources(const std::string& assetsPath);

// The records in use; null while one is missing.
startup::TolvGlobalSettings* TolvGlobalSettings();
startup::TolvHotCodeSettings* TolvHotCodeSettings();
TolvPathSetting* TolvPathConfig();

// The launch has no fallback for these two: they throw when the record is missing.
startup::TolvGlobalSettings& Global();
startup::TolvHotCodeSettings& HotCode();

startup::ResourcesArea& ResourcesArea();
std::string CompleteDownLoadPath();
// Throws for a platform that the content server has no folder for.
std::string GetPlatformName();
// {source address}[/{admin type}{admin code}]/{platform folder}/{fileName}
std::string GetResDownLoadPath(std::string_view fileName = "");
std::string GetAppUpdateUrl();

// An empty channel name stands for the current channel.
const ServerIpAndPort* FindServerIpAndPort(std::string_view channelName = "");
std::string GetServerIp(std::string_view channelName = "");
int GetServerPort(std::string_view channelName = "");
void SetCurUseServerChannel(std::string_view channelName);
void AddServerChannel(const std::string& ip, int port, const std::string& serverName, bool isUse,
                      const std::string& channelName);

std::vector<std::string> GetHotUpdateAssemblies(std::string_view assetGroupName);
// Modules that stay keep their asset group; new ones get none.
void SetHotCodeHotUpdateAssemblies(const std::vector<std::string>& hotUpdateAssemblies);
void SetHotCodeAOTMetaAssemblies(std::vector<std::string> aOTMetaAssemblies);
void AddOrRemoveHotUpdateAssemblies(bool isAdd, const std::string& assetGroupName, const std::string& assemblyName);

// Folders of the build tooling.
std::string HotCodeAssemblyPath();
std::string HotfixAssemblyTextAssetPath();
std::string AOTAssemblyTextAssetPath();
std::string GetIosBuildPath();
std::string GetOutputXCodePath();

} // namespace startup::TolvSettingsUtils
