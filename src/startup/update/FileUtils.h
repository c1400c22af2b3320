// Files, paths and byte loads for the launch and the downloaders.
#pragma once

#include "base/Task.h"
#include "framework/resource/ResourceCallbacks.h"
#include "startup/update/ConfigInfo.h"

namespace startup {

namespace FileUtils {

// Loads a local or remote address and makes exactly one report, in a later frame.
base::Task<> LoadBytesCo(std::string fileUri, framework::LoadBytesCallbacks loadBytesCallbacks,
                         base::Any userData = {});

// Without a leading byte-order mark.
std::string BinToUtf8(std::string_view bytes);
// Reads "ConfigVersion.xml". Throws on malformed text, and on an entry whose file would lie outside its folder.
ConfigInfoMap AnalyConfigXml(std::string_view xml, std::string& version);

// "1023 Bytes", "1.50 KB": up to GB, and up to EB.
std::string GetLengthString(int64_t length);
std::string GetByteLengthString(int64_t byteLength);

// 32 lower-case digits, or "Error".
std::string Md5ByPathName(const std::string& pathName);
bool ExistsFile(const std::string& filePath);

// The folders for downloaded files and bundles, created when missing.
std::string GetLocalFilePath();
std::string GetAssetBundleLocalFilePath();
// These go by what follows the address's last "/". None for an empty address, or a name that would leave the folder.
std::optional<std::string> GetAssetBundleNameByUrl(std::string_view url);
std::optional<std::string> GetAssetBundleLocalPathByUrl(std::string_view url);
std::optional<std::string> GetLocalPathByUri(std::string_view uri);
std::optional<std::string> GetLocalFileNameWithoutExtension(std::string_view uri);

// Makes an empty file, appends a line, replaces the content. False if the folder is missing and may not be made.
bool CreateFile(const std::string& filePath, bool isCreateDir);
bool CreateFile(const std::string& filePath, std::string_view info, bool isCreateDir);
bool CreateFileByByte(const std::string& filePath, std::string_view info, bool isCreateDir);
// A folder's own files come before those of its sub-folders.
std::vector<std::string> FindFiles(const std::string& path, bool subfolder = true);

// With forward slashes only.
std::string GetPath(std::string_view path);
// A local path as a "file://" address; an address stays as it is.
std::string GetRemotePath(std::string_view path);
// Joins with one separator between two parts, skipping empty ones.
std::string Combine(std::initializer_list<std::string_view> parts);
// The form that addresses a file inside an installed package.
std::string GetStreamingAssetsPlatformPath(std::string_view filePath);
std::string GetPersistentDataPlatformPath(std::string_view filePath);

enum class BaseFolder { Data, PackagedAssets, PersistentData, TemporaryCache };
std::string GetPlatformPath(std::string_view filePath, BaseFolder baseFolder, bool isUrl);

} // namespace FileUtils

// The start-up layer's own path templates; the game's are in runtime/AssetUtility.h.
namespace boot::AssetUtility::UI {
std::string GetUIFormAsset(std::string_view assetName);
std::string GetSpritePath(std::string_view spriteName);
std::string GetSpriteCollectionPath(std::string_view collectionName);
std::string GetTexturePath(std::string_view textureName);
std::string GetRenderTexturePath(std::string_view textureName);
} // namespace boot::AssetUtility::UI

} // namespace startup
