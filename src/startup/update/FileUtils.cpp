/*
 * Gives the launch and the downloaders their file access, path building, size texts and the
 * reading of the table list. The functions keep no state; folders come from the engine's options
 * and the resource component, which must be up before the platform paths are asked for. Writers go
 * through EnsureFolderOf, which decides whether a missing folder is made or refused. Lookups by
 * address all go through GetAssetBundleNameByUrl, so its check of the name holds for each of them.
 * A refusal is returned as false or none, while a failing disk mostly shows as an exception.
 */
#include "startup/update/FileUtils.h"

#include "base/Bytes.h"
#include "base/Files.h"
#include "base/Format.h"
#include "base/Text.h"
#include "engine/Engine.h"
#include "engine/net/Http.h"
#include "engine/time/Time.h"
#include "framework/resource/ResourceComponent.h"
#include "startup/launch/GameEntryMain.h"
#include "startup/runtime/Logger.h"

#include <fstream>
#include <pugixml.hpp>

namespace startup {
namespace {

namespace fs = std::filesystem;
using std::string;
using std::string_view;

// Appended to the home folder as text. Joined as a path, its leading slash would make it absolute
// and drop the home folder.
constexpr string_view localFilePath = "/u3dres/xxx";

// `lastUnit` counts from KB as 0.
string SizeText(int64_t length, int lastUnit) {
    constexpr const char* kUnits[] = {"KB", "MB", "GB", "TB", "PB", "EB"};
    if (length < 1024) return std::to_string(length) + " Bytes";
    int unit = 0;
    float scaled = static_cast<float>(length) / 1024;
    // The unit is tested before the shift, which keeps the shift at 60 bits or less even when EB
    // is allowed. 1536 stays in KB as "1.50 KB", and 1048576 moves on once to "1.00 MB". With GB
    // as the last unit, 2 TB reads "2048.00 GB".
    for (; unit < lastUnit && length >> (10 * (unit + 2)) > 0; ++unit)
        scaled /= 1024;
    return base::Format("{0:F2} {1}", scaled, kUnits[unit]);
}

// An attribute that is absent reads as empty text, not as an error. The path check comes last
// because it needs the fields filled in, and it throws for the whole list.
std::shared_ptr<ConfigInfo> ReadEntry(pugi::xml_node element) {
    const auto info = std::make_shared<ConfigInfo>();
    info->Name = element.attribute("name").value();
    info->Path = element.attribute("file").value();
    info->HashCode = element.attribute("hashCode").value();
    info->Size = element.attribute("size").value();
    info->NameWithoutExtension = element.attribute("nameWithoutExtension").value();
    info->Extension = element.attribute("extension").value();
    info->RequireSafePaths();
    return info;
}

string Created(string folder) {
    // Does nothing if the folder is there already, and throws if it cannot be made.
    fs::create_directories(folder);
    return folder;
}

bool EnsureFolderOf(const string& filePath, bool isCreateDir) {
    const fs::path folder = fs::path(filePath).parent_path();
    // A bare file name has no parent folder and counts as having one.
    if (folder.empty() || fs::is_directory(folder)) return true;
    if (isCreateDir)
        fs::create_directories(folder);
    else
        Logger::Error("文件夹不存在 Path=" + folder.string());
    return isCreateDir;
}

bool Append(const string& filePath, string_view bytes, bool isCreateDir) {
    if (!EnsureFolderOf(filePath, isCreateDir)) return false;
    std::ofstream file(filePath, std::ios::app | std::ios::binary);
    // Setting the mask throws at once if the stream has already failed, so a file that did not
    // open is reported here.
    file.exceptions(std::ios::failbit | std::ios::badbit);
    // Flushed here because an error met while the stream is being destroyed would go unreported.
    file << bytes << std::flush;
    return true;
}

} // namespace

// The arguments are taken by value, since the coroutine is suspended during the request and
// references to the caller's objects could be dead when it resumes.
base::Task<> FileUtils::LoadBytesCo(string fileUri, framework::LoadBytesCallbacks loadBytesCallbacks,
                                    base::Any userData) {
    const double start = engine::Time::Realtime();
    const engine::HttpResponse response = co_await engine::Http::Send({.url = fileUri, .allowLocalFile = true});
    if (response.Ok())
        loadBytesCallbacks.success(fileUri, response.body, static_cast<float>(engine::Time::Realtime() - start),
                                   userData);
    else
        loadBytesCallbacks.failure(fileUri, response.error, userData);
}

string FileUtils::BinToUtf8(string_view bytes) {
    return string(base::WithoutByteOrderMark(bytes));
}

ConfigInfoMap FileUtils::AnalyConfigXml(string_view xml, string& version) {
    pugi::xml_document document; // Never resolves external entities.
    if (const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size()); !result)
        throw std::runtime_error(base::Format("解析配置文件出错，请检查！！errormessage:'{0}'", result.description()));

    // Malformed text throws before this and leaves the caller's version as it was. A missing root
    // leaves it empty.
    version.clear();
    ConfigInfoMap entries;
    const pugi::xml_node root = document.child("Root");
    if (!root) {
        Logger::Error("Root node is null");
        return entries;
    }
    if (!root.first_attribute()) throw std::out_of_range("Index was out of range: \"Root\" has no attribute.");
    // The version is whatever attribute comes first on the root, whatever its name, so the order
    // of the attributes matters.
    version = root.first_attribute().value();

    for (const pugi::xml_node element : root.children()) {
        // Elements of other names are skipped without a word.
        if (!base::EqualsIgnoreCase(element.name(), "fileversion")) continue;
        const std::shared_ptr<ConfigInfo> info = ReadEntry(element);
        // The first entry with a key stays and later ones are only logged.
        if (!entries.emplace(info->Path, info).second) Logger::Error("config filePath already exists:" + info->Path);
    }
    return entries;
}

string FileUtils::GetLengthString(int64_t length) {
    return SizeText(length, 2);
}

string FileUtils::GetByteLengthString(int64_t byteLength) {
    return SizeText(byteLength, 5);
}

string FileUtils::Md5ByPathName(const string& pathName) {
    // The whole file is read into memory before it is hashed. A caller must test for "Error", as
    // an unreadable file does not throw.
    if (const std::optional<string> bytes = base::ReadFile(pathName)) return base::ToHex(base::Md5(*bytes));
    Logger::Error("to md5 fail,error:Could not read '" + pathName + "'.");
    return "Error";
}

bool FileUtils::ExistsFile(const string& filePath) {
    std::error_code absent;
    // With the error code, a path that cannot be examined counts as absent instead of throwing. A
    // folder is not a file here.
    return fs::is_regular_file(filePath, absent);
}

string FileUtils::GetLocalFilePath() {
    return Created(engine::Engine::Get().Options().homeDirectory.string().append(localFilePath));
}

string FileUtils::GetAssetBundleLocalFilePath() {
    return Created(GetLocalFilePath() + "/Android");
}

std::optional<string> FileUtils::GetAssetBundleNameByUrl(string_view url) {
    // Without a slash, rfind gives npos, and adding 1 wraps it to 0, so the whole text is the
    // name: "a/b/ui.ab" and "ui.ab" both give "ui.ab", while "a/b/" gives none.
    const string_view name = url.substr(url.rfind('/') + 1);
    return !name.empty() && base::IsSafeRelativePath(name) ? std::optional(string(name)) : std::nullopt;
}

std::optional<string> FileUtils::GetAssetBundleLocalPathByUrl(string_view url) {
    const std::optional<string> name = GetAssetBundleNameByUrl(url);
    return name ? GetAssetBundleLocalFilePath() + "/" + *name : name;
}

std::optional<string> FileUtils::GetLocalPathByUri(string_view uri) {
    const std::optional<string> name = GetAssetBundleNameByUrl(uri);
    return name ? GetLocalFilePath() + "/" + *name : name;
}

std::optional<string> FileUtils::GetLocalFileNameWithoutExtension(string_view uri) {
    const std::optional<string> name = GetAssetBundleNameByUrl(uri);
    // Only the last extension goes: "ui.main.ab" becomes "ui.main".
    return name ? fs::path(*name).stem().string() : name;
}

bool FileUtils::CreateFile(const string& filePath, bool isCreateDir) {
    // Content that is already there is left alone. Opening for append is enough to create the
    // file, though nothing is written.
    return ExistsFile(filePath) || Append(filePath, "", isCreateDir);
}

bool FileUtils::CreateFile(const string& filePath, string_view info, bool isCreateDir) {
    return Append(filePath, string(info) + '\n', isCreateDir);
}

bool FileUtils::CreateFileByByte(const string& filePath, string_view info, bool isCreateDir) {
    if (!EnsureFolderOf(filePath, isCreateDir)) return false;
    base::WriteFile(filePath, info);
    return true;
}

std::vector<string> FileUtils::FindFiles(const string& path, bool subfolder) {
    std::vector<string> files;
    // Files of sub-folders are held back here until the folder's own are complete. Within one
    // folder the order is whatever the file system gives.
    std::vector<string> deeper;
    // A missing folder gives an empty result, where the iterator would throw.
    if (!fs::is_directory(path)) return files;
    for (const fs::directory_entry& entry : fs::directory_iterator(path)) {
        if (!entry.is_directory())
            files.push_back(entry.path());
        else if (subfolder)
            std::ranges::move(FindFiles(entry.path(), true), std::back_inserter(deeper));
    }
    std::ranges::move(deeper, std::back_inserter(files));
    return files;
}

string FileUtils::GetPath(string_view path) {
    return base::Replace(path, "\\", "/");
}

string FileUtils::GetRemotePath(string_view path) {
    const string regular = GetPath(path);
    return base::Contains(regular, "://") ? regular : "file://" + fs::absolute(regular).string();
}

string FileUtils::Combine(std::initializer_list<string_view> parts) {
    string path;
    for (const string_view part : parts) {
        // An empty part adds no separator, and neither does the first one, so "a/", "", "b" gives
        // "a/b", and an empty root before "b" gives "b" and not "/b".
        if (!part.empty() && !path.empty() && !path.ends_with('/')) path += '/';
        path += GetPath(part);
    }
    return path;
}

string FileUtils::GetStreamingAssetsPlatformPath(string_view filePath) {
    return GameEntryMain::Resource()->DataPath() + "!assets/" + string(filePath);
}

string FileUtils::GetPersistentDataPlatformPath(string_view filePath) {
    return GetStreamingAssetsPlatformPath(filePath);
}

string FileUtils::GetPlatformPath(string_view filePath, BaseFolder baseFolder, bool isUrl) {
    // The home folder is the start for PersistentData, which has no line of its own, and
    // TemporaryCache is a folder inside it.
    fs::path folder = engine::Engine::Get().Options().homeDirectory;
    if (baseFolder == BaseFolder::Data) folder = GameEntryMain::Resource()->DataPath();
    if (baseFolder == BaseFolder::PackagedAssets) folder = GameEntryMain::Resource()->ReadOnlyPath();
    if (baseFolder == BaseFolder::TemporaryCache) folder /= "cache";
    const string path = Combine({folder.string(), filePath});
    return isUrl ? GetRemotePath(path) : path;
}

namespace boot::AssetUtility::UI {

// The folder is the form's name without "Form": "LoginForm" gives
// "UIForms/Login/LoginForm.prefab".
string GetUIFormAsset(string_view assetName) {
    return fmt::format("Assets/Tolv/AssetsHotfix/UI/UIForms/{}/{}.prefab", base::Replace(assetName, "Form", ""),
                       assetName);
}

string GetSpritePath(string_view spriteName) {
    return fmt::format("Assets/UITemp/{}.png", spriteName);
}

string GetSpriteCollectionPath(string_view collectionName) {
    return fmt::format("Assets/Tolv/Asset/UI/UIArt/AtlasCollection/{}.asset", collectionName);
}

string GetTexturePath(string_view textureName) {
    return fmt::format("Assets/Tolv/Asset/UI/UIArt/Texture/{}.png", textureName);
}

string GetRenderTexturePath(string_view textureName) {
    return fmt::format("Assets/Tolv/Asset/UI/UIArt/Texture/{}.renderTexture", textureName);
}

} // namespace boot::AssetUtility::UI
} // namespace startup
