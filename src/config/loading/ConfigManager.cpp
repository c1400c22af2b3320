#include "config/loading/ConfigManager.h"

#include "base/Files.h"
#include "base/Format.h"
#include "config/TableCatalogue.h"
#include "engine/net/Http.h"
#include "framework/BaseComponent.h"
#include "framework/resource/ResourceComponent.h"
#include "framework/resource/ResourceList.h"
#include "startup/launch/GameEntryMain.h"
#include "startup/runtime/Logger.h"
#include "startup/update/FileUtils.h"
#include "startup/update/TableConfigComponent.h"
#include "startup/update/TolvSettingsUtils.h"

namespace config {
namespace {

using startup::GameEntry;
using startup::FileUtils::Combine;

bool InEditorMode() {
    return GameEntry::Base()->EditorResourceMode();
}

std::string EditorFolder() {
    const std::filesystem::path folder = Combine({GameEntry::Resource()->DataPath(), "../TableTools/GenerateDatas",
                                                  startup::TolvSettingsUtils::Global().ConfigFolderName});
    return folder.lexically_normal().string();
}

const startup::ConfigInfo& Listed(const std::shared_ptr<startup::ConfigInfo>& entry, const std::string& fileKey) {
    if (!entry) throw std::runtime_error("the configuration version list has no entry for " + fileKey);
    return *entry;
}

std::string DevicePath(const startup::ConfigInfo& entry) {
    const auto& resource = GameEntry::Resource();
    return Combine({entry.IsLoadReadOnly ? resource->ReadOnlyPath() : resource->ReadWritePath(),
                    startup::TolvSettingsUtils::Global().ConfigFolderName, "Datas",
                    entry.IsLoadReadOnly ? entry.HashedName() : entry.PlainName()});
}

const startup::ConfigInfo& InUse(const std::string& fileKey) {
    return Listed(startup::GameEntryMain::TableConfig()->FindConfigInfoByName(fileKey), fileKey);
}

// A downloaded table set aside leaves the reader's way once the record of it is on the disk, so that a record lost
// later does not have it read again: a launch that updates finds it missing and fetches it again, on trial.
void OutOfTheWay(const std::string& path) {
    try {
        base::RemoveFileDurably(path);
    } catch (const std::exception& error) {
        startup::Logger::Warning(
            fmt::format("The table {} that was set aside could not be removed: {}", path, error.what()));
    }
}

std::optional<startup::ConfigInfo> ShippedEntry(const std::string& fileKey) {
    const std::shared_ptr<startup::ConfigInfo> packaged =
        startup::GameEntryMain::TableConfig()->FindPackagedConfigInfoByName(fileKey);
    if (!packaged) return std::nullopt;
    startup::ConfigInfo shipped = *packaged;
    shipped.IsLoadReadOnly = true;
    return shipped;
}

base::Task<std::string> ReadWhole(std::string address) {
    engine::HttpResponse response = co_await engine::Http::Send({.url = address, .allowLocalFile = true});
    if (!response.Ok()) throw std::runtime_error("cannot read " + address + ": " + response.error);
    co_return std::move(response.body);
}

// The copy that lies in a downloaded table's place where the version listed was refused before it took that place:
// read if it is within the bounds of a table and is no version set aside itself, as a download that took its place
// after its check, and stayed there through a launch that kept it, is.
base::Task<std::optional<ConfigByteBuffer>> KeptBefore(std::string fileKey, std::string path) {
    std::error_code error;
    const std::uintmax_t length = std::filesystem::file_size(path, error);
    if (error || !TableBase::SizeRefusal(length).empty()) co_return std::nullopt;
    std::string bytes = co_await ReadWhole(startup::FileUtils::GetRemotePath(path));
    if (GameEntry::Resource()->TableSetAside(fileKey, std::to_string(framework::HashCodeOf(bytes))))
        co_return std::nullopt;
    startup::Logger::Info(fmt::format("The copy of {} that was in use before the version set aside is read", fileKey));
    co_return ConfigByteBuffer(std::move(bytes));
}

} // namespace

base::Task<std::shared_ptr<Tables>> ConfigManager::LoadAllUserConfig() {
    // Those that the update refused before they were kept are told of with those that the load refuses.
    Refused = startup::GameEntryMain::TableConfig()->Refused;
    if (InEditorMode() && !m_Configs) co_await ReadEditorList();
    // A launch that dies from here to the login takes back the tables that were downloaded for it.
    GameEntry::Resource()->TryTables();
    auto tables = std::make_shared<Tables>();
    co_await tables->LoadAsync(
        [this](std::string file) { return ConfigLoader(std::move(file)); },
        [this](std::string file, std::string why) { return ShippedInstead(std::move(file), std::move(why)); });
    co_return tables;
}

base::Task<std::shared_ptr<Tables>> ConfigManager::LoadAgain(std::shared_ptr<const Tables> current,
                                                             std::vector<std::string> files) {
    auto tables = std::make_shared<Tables>();
#define VORLEK_KEEP_TABLE(Name) tables->Name = current->Name;
    VORLEK_TABLES(VORLEK_KEEP_TABLE)
#undef VORLEK_KEEP_TABLE
    for (const std::string& file : files) {
        const auto slot = std::ranges::find(TableSlots(), file, &TableSlot::FileName);
        if (slot == TableSlots().end()) continue;
        ConfigByteBuffer buffer = co_await ConfigLoader(file);
        slot->Build(*tables, buffer);
    }
    co_return tables;
}

base::Task<ConfigByteBuffer> ConfigManager::ConfigLoader(std::string file) {
    const std::string fileKey = file + ".bytes";
    if (InEditorMode())
        co_return ConfigByteBuffer(co_await ReadWhole(startup::FileUtils::GetRemotePath(EditorPath(fileKey))));
    const startup::ConfigInfo entry = InUse(fileKey);
    const std::string path = DevicePath(entry);
    // A version refused at an earlier launch is not read again, and nobody is told twice.
    if (!entry.IsLoadReadOnly && GameEntry::Resource()->TableSetAside(fileKey, entry.HashCode)) {
        // One that the update's check refused never took its place: what lies there is the copy before it, which an
        // earlier update brought and a launch with it kept, and it stays in use. Otherwise the shipped copy serves.
        if (entry.MatchesFile(path))
            OutOfTheWay(path);
        else if (std::optional<ConfigByteBuffer> before = co_await KeptBefore(fileKey, path))
            co_return std::move(*before);
        if (const std::optional<startup::ConfigInfo> shipped = ShippedEntry(fileKey))
            co_return ConfigByteBuffer(co_await ReadWhole(startup::FileUtils::GetRemotePath(DevicePath(*shipped))));
    }
    // A download too large to be a table is not brought into memory to be told so.
    if (std::error_code error; !entry.IsLoadReadOnly) {
        const std::uintmax_t length = std::filesystem::file_size(path, error);
        if (const std::string refusal = error ? std::string() : TableBase::SizeRefusal(length); !refusal.empty())
            if (std::optional<ConfigByteBuffer> shipped = co_await ShippedInstead(file, file + ": " + refusal))
                co_return std::move(*shipped);
    }
    const std::string address = startup::FileUtils::GetRemotePath(path);
    startup::Logger::Debug<ConfigManager>("fileLoadPath:" + address);
    co_return ConfigByteBuffer(co_await ReadWhole(address));
}

base::Task<std::optional<ConfigByteBuffer>> ConfigManager::ShippedInstead(std::string file, std::string why) {
    const std::string fileKey = file + ".bytes";
    if (InEditorMode() || InUse(fileKey).IsLoadReadOnly) co_return std::nullopt;
    const std::optional<startup::ConfigInfo> shipped = ShippedEntry(fileKey);
    if (!shipped) co_return std::nullopt;
    const startup::ConfigInfo& entry = InUse(fileKey);
    startup::GameEntryMain::TableConfig()->Refuse(entry, why);
    Refused.push_back(file);
    if (GameEntry::Resource()->TableSetAside(fileKey, entry.HashCode)) OutOfTheWay(DevicePath(entry));
    co_return ConfigByteBuffer(co_await ReadWhole(startup::FileUtils::GetRemotePath(DevicePath(*shipped))));
}

base::Task<> ConfigManager::ReadEditorList() {
    try {
        const std::string path = Combine({EditorFolder(), startup::TolvSettingsUtils::Global().ConfigVersionFileName});
        const std::string bytes = co_await ReadWhole(startup::FileUtils::GetRemotePath(path));
        std::string version;
        m_Configs = startup::FileUtils::AnalyConfigXml(startup::FileUtils::BinToUtf8(bytes), version);
    } catch (const std::exception& error) {
        throw std::runtime_error(
            base::Format("请先执行菜单[TolvTools/IOControls/Generate/GenerateConfig]生成Config表版本文件！,error: {0}",
                         error.what()));
    }
}

std::string ConfigManager::EditorPath(const std::string& fileKey) const {
    return Combine({EditorFolder(), "Datas", Listed(base::ValueOr(*m_Configs, fileKey), fileKey).HashedName()});
}

} // namespace config
