/*
 * Stores, finds and removes values as pairs of files, always starting from the type file, because
 * its content supplies the extension of the value file. The application and role variants only put
 * a prefix before the key and then use the plain operations. Paths to single entries are built by
 * FileIn, which throws on a key or type name that is no plain file name. Decoding errors pass
 * through to the caller, except in Delete, which must also work on damaged entries.
 */
#include "shell/store/LocalDataSaveUtil.h"

#include "base/Files.h"
#include "base/Log.h"
#include "engine/Engine.h"
#include "server/records/Main.h"
#include "shell/data/DataUtil.h"
#include "shell/managers/LoginManager.h"
#include "shell/registry/CustomGameEntry.h"
#include "shell/registry/GameConfig.h"
#include "startup/runtime/Logger.h"
#include "ui/UIExtension.h"

namespace shell::LocalDataSaveUtil {
namespace {

namespace fs = std::filesystem;
using startup::Logger;

constexpr auto kTypeFolder = "Extensions";
constexpr auto kValueFolder = "DataType";

fs::path Folder(const char* name) {
    return engine::Engine::Get().Options().homeDirectory / name;
}

// Keys carry an id that the server sent, and type names are read from disk: neither may lead out of the folder.
fs::path FileIn(const char* folder, std::string_view key, std::string_view extension) {
    const std::string name = fmt::format("{}.{}", key, extension);
    // The empty key needs its own test, since it would still give the name ".dat". A slash is
    // refused even where the path would stay inside, so an entry lies directly in its folder.
    if (key.empty() || name.find('/') != name.npos || !base::IsSafeRelativePath(name))
        throw std::invalid_argument("The local store takes only plain file names.");
    return Folder(folder) / name;
}

fs::path TypeFile(std::string_view key) {
    return FileIn(kTypeFolder, key, "dat");
}

fs::path ValueFile(std::string_view key, std::string_view typeName) {
    return FileIn(kValueFolder, key, typeName);
}

} // namespace

// With the AppName "vorlek", the name "volume" becomes "vorlek_volume". Without an application
// name there is no key at all, so nothing is stored unprefixed.
std::optional<std::string> detail::AppKey(std::string_view dataName) {
    const std::string& appName = base::Deref(CustomGameEntry::GameConfig()).AppName;
    if (!appName.empty()) return fmt::format("{}_{}", appName, dataName);
    Logger::Error("AppName is null or empty, please set it in GameConfig.");
    return std::nullopt;
}

// The uuid in front keeps the roles on one device apart. Being logged in is not enough, since the
// uuid comes from the main record; if either is lacking, the player sees a tip and the log gets a
// line. A missing login manager gives no key and no report.
std::optional<std::string> detail::RoleKey(std::string_view dataName, Access access) {
    const LoginManager* login = CustomGameEntry::LoginManager();
    if (!login) return std::nullopt;
    const server::Main* main = login->IsLogin() ? DataUtil::GetMain() : nullptr;
    if (main) return fmt::format("{}_{}", main->uuid, dataName);

    const char* verb = access == Access::Save ? "Save" : access == Access::Read ? "Read" : "Delete";
    const char* reason = login->IsLogin() ? "mainServerData null" : "Currently Not Logged In,";
    const auto complaint = [&](const char* colon) {
        return fmt::format("{} Unable to {} Data{}{}", reason, verb, colon, dataName);
    };
    ui::UIExtension::OpenTips(complaint(": "));
    base::LogLine(base::LogLevel::Error, complaint(login->IsLogin() ? ":" : "："));
    return std::nullopt;
}

void detail::Write(std::string_view key, std::string_view typeName, const StoredValue& value) {
    // The value goes first, so that the type file never names one that is not there.
    base::WriteFile(ValueFile(key, typeName), EncodeStoredValue(value));
    // Until this second write a new key still counts as absent, because readers begin with the
    // type file.
    base::WriteFile(TypeFile(key), EncodeStoredValue(std::string(typeName)));
}

std::optional<StoredValue> detail::Read(std::string_view key) {
    const std::string typeName = DataExistAndGetValue(key);
    if (typeName.empty()) return std::nullopt;
    // The type name came from the disk, so ValueFile checks it like a key and throws if it holds a
    // slash. A type file whose value file is gone is logged and reads as nothing.
    if (const std::optional<std::string> bytes = base::ReadFile(ValueFile(key, typeName)))
        return DecodeStoredValue(*bytes);
    Logger::Error(fmt::format("Doesn't Exit:/{}/{}.{}", kValueFolder, key, typeName));
    return std::nullopt;
}

void detail::LogDamaged(std::string_view key, const std::exception& error) {
    Logger::Error(fmt::format("The stored '{}' is damaged and counts as absent: {}", key, error.what()));
}

bool DataExist(std::string_view dataName) {
    return fs::exists(TypeFile(dataName));
}

std::string DataExistAndGetValue(std::string_view dataName) {
    const std::optional<std::string> bytes = base::ReadFile(TypeFile(dataName));
    // A type file that decodes to a number instead of text makes std::get throw, so it counts as
    // damaged too.
    return bytes ? std::get<std::string>(DecodeStoredValue(*bytes)) : std::string();
}

void Delete(std::string_view dataName) {
    const fs::path typeFile = TypeFile(dataName);
    // The value file's path must be worked out before anything is removed, as only the type file
    // tells its extension. If that file is damaged, the error is logged and the type file alone is
    // deleted.
    std::optional<fs::path> valueFile;
    try {
        if (const std::string typeName = DataExistAndGetValue(dataName); !typeName.empty())
            valueFile = ValueFile(dataName, typeName);
    } catch (const std::exception& error) {
        detail::LogDamaged(dataName, error);
    }
    // The type file goes first: should the second removal fail, the key is already absent and does
    // not point to a missing value.
    fs::remove(typeFile);
    if (valueFile) fs::remove(*valueFile);
}

void DeleteAllData() {
    for (const char* name : {kTypeFolder, kValueFolder}) {
        std::error_code noSuchFolder;
        // With an error code passed, a folder that does not exist yet gives an empty range instead
        // of an exception. Subfolders are left alone.
        for (const fs::directory_entry& entry : fs::directory_iterator(Folder(name), noSuchFolder))
            if (!entry.is_directory()) fs::remove(entry);
    }
}

void DeleteAppData(std::string_view dataName) {
    if (const auto key = detail::AppKey(dataName)) Delete(*key);
}

bool RoleDataExist(std::string_view dataName) {
    // Asking counts as a read, so without a role the tip appears and the answer is false.
    const auto key = detail::RoleKey(dataName, detail::Access::Read);
    return key && DataExist(*key);
}

void DeleteRoleData(std::string_view dataName) {
    if (const auto key = detail::RoleKey(dataName, detail::Access::Delete)) Delete(*key);
}

} // namespace shell::LocalDataSaveUtil
