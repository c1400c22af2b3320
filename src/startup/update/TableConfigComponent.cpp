/*
 * Keeps the game's data tables up to date and lets a downloaded table into use only if the whole
 * set still builds and its rows still find one another. A table is judged in stages: by its listed
 * size before the download, by itself when it has arrived, and together with all the others in
 * Accept. A refused one is set aside in the resource component by key and hash, and CopyInUse then
 * falls back to the packaged table. Refused collects the names of the tables turned down on the
 * way.
 */
#include "startup/update/TableConfigComponent.h"

#include "base/Files.h"
#include "base/Text.h"
#include "config/TableCatalogue.h"
#include "config/TableReferences.h"
#include "config/Tables.h"
#include "framework/resource/ResourceComponent.h"
#include "startup/launch/GameEntryMain.h"
#include "startup/launch/ResourceComponentExtension.h"
#include "startup/runtime/Logger.h"
#include "startup/update/FileUtils.h"
#include "startup/update/TolvSettingsUtils.h"

#include <variant>

namespace startup {
namespace {

// Tables have no groups, so checks and updates take in the whole list.
bool EveryFile(const VersionedFile&) {
    return true;
}

// Null for a class without a slot. RowNumber and Accept use the result untested, so the table
// names in a broken reference must be those of slots.
const config::TableSlot* SlotOf(std::string_view className) {
    const auto slots = config::TableSlots();
    const auto found = std::ranges::find(slots, className, &config::TableSlot::ClassName);
    return found == slots.end() ? nullptr : &*found;
}

std::string KeyOf(const config::TableSlot& slot) {
    // Must have the same form as ConfigInfo::Path, "tolv_tbitem.bytes", since slots and list
    // entries are matched by it.
    return slot.FileName() + ".bytes";
}

// The tables of `bytes` by key, or the key of the first that does not build and why.
using Built = std::variant<std::unique_ptr<config::Tables>, std::pair<std::string, std::string>>;
Built BuildAll(const std::map<std::string, std::string, std::less<>>& bytes) {
    auto tables = std::make_unique<config::Tables>();
    for (const config::TableSlot& slot : config::TableSlots()) {
        const std::string key = KeyOf(slot);
        try {
            // The lookup is inside the try as well, so a key that is missing from the map is
            // reported as the failure of that table.
            config::ConfigByteBuffer buffer = config::ConfigByteBuffer::Over(bytes.at(key));
            slot.Build(*tables, buffer);
        } catch (const std::exception& error) {
            return std::pair(key, slot.FileName() + ": " + error.what());
        }
    }
    return tables;
}

// Where the row lies in its table, from 1.
std::size_t RowNumber(const config::Tables& tables, const config::BrokenReference& broken) {
    const auto& rows = SlotOf(broken.table)->In(tables)->Rows();
    // The row is found by its address, not by its content, so it must belong to these very tables.
    // The first row is at distance 0 and gives 1.
    return std::ranges::find(rows, &broken.row, &std::unique_ptr<config::ConfigRowBase>::get) - rows.begin() + 1;
}

} // namespace

TableConfigManager::TableConfigManager()
    : VersionManager(
          {"FirstDownloadConfigs failure ！！ errormessage: ", "update config failure ！！ errormessage: "}) {}

void TableConfigManager::InitConfigVersion(OnInitConfigCompleteCallback onInitConfigCompleteCallback) {
    Logger::Debug("InitConfigVersion");
    InitVersion(std::move(onInitConfigCompleteCallback));
}

void TableConfigManager::CheckConfigVersion(const CheckConfigCompleteCallback& completeCallback) {
    CheckFiles(EveryFile, completeCallback);
}

void TableConfigManager::UpdateConfigs(UpdateConfigCompleteCallback updateConfigCompleteCallback) {
    UpdateFiles(EveryFile, std::move(updateConfigCompleteCallback));
}

std::shared_ptr<ConfigInfo> TableConfigManager::FindConfigInfoByName(std::string_view configName) const {
    return std::static_pointer_cast<ConfigInfo>(FindByKey(configName));
}

// Looks in the packaged list even when the downloaded one is in use, which is what gives CopyInUse
// something to fall back on.
std::shared_ptr<ConfigInfo> TableConfigManager::FindPackagedConfigInfoByName(std::string_view configName) const {
    const Files& packaged = FilesOf(Copy::ReadOnly);
    const auto found = std::ranges::find(packaged, configName, &VersionedFile::Key);
    return found == packaged.end() ? nullptr : std::static_pointer_cast<ConfigInfo>(*found);
}

// Goes by file name, plain or hashed, and not by key. The index counts in the list in use and
// means nothing once that list changes; -1 is for no match.
int TableConfigManager::FindConfigInfoIndexByName(std::string_view configName) const {
    const auto found = std::ranges::find_if(FilesInUse(), [&](const File& file) {
        const auto& info = static_cast<const ConfigInfo&>(*file);
        return configName == info.PlainName() || configName == info.HashedName();
    });
    return found == FilesInUse().end() ? -1 : static_cast<int>(found - FilesInUse().begin());
}

bool TableConfigManager::SetAside(const VersionedFile& file) const {
    // Asked by key and hash together, so the refusal of one version says nothing about a later one
    // with another hash.
    return GameEntryMain::Resource()->TableSetAside(file.Key(), file.StoredCrc());
}

bool TableConfigManager::Installed(const VersionedFile& file) const {
    return GameEntryMain::Resource()->FetchedTable(file.Key(), file.StoredCrc());
}

// Logs and sets aside, but does not add to Refused; both callers do that themselves.
void TableConfigManager::Refuse(const ConfigInfo& entry, const std::string& why) {
    Logger::Warning(
        fmt::format("The downloaded table {} is refused, and the one the game came with is read instead: {}",
                    entry.NameWithoutExtension, why));
    GameEntryMain::Resource()->SetTableAside(entry.Key(), entry.HashCode, why);
}

bool TableConfigManager::RefuseUnfetched(const VersionedFile& file) {
    // The list gives kibibytes, so a size of "2" is weighed as 2048 bytes. A table of exactly the
    // greatest length still passes. True tells the caller that the table has been refused without
    // being fetched.
    if (file.DownloadLength() <= static_cast<std::int64_t>(config::TableBase::kMostBytes)) return false;
    const auto& entry = static_cast<const ConfigInfo&>(file);
    const std::size_t listed = static_cast<std::size_t>(file.DownloadLength());
    Refuse(entry, fmt::format("{}: listed at {}", entry.NameWithoutExtension, config::TableBase::SizeRefusal(listed)));
    Refused.push_back(entry.NameWithoutExtension);
    return true;
}

// No more of it is read than the download could bring, its listed length.
VersionManager::Reading TableConfigManager::ReadingOf(const VersionedFile& file) const {
    // Takes a copy of the key and not the record, as the check runs later. An empty answer means
    // that the file passed; a thrown error becomes the reason for refusing it.
    return [key = file.Key()](const std::filesystem::path& received) -> std::string {
        const std::optional<std::string> bytes = base::ReadFile(received);
        if (!bytes) return key + ": the download could not be read";
        try {
            config::CheckTableFile(key, *bytes);
        } catch (const std::exception& error) {
            return error.what();
        }
        return {};
    };
}

std::optional<std::string> TableConfigManager::CopyInUse(const std::string& key) const {
    const std::shared_ptr<ConfigInfo> entry = FindConfigInfoByName(key);
    std::error_code error;
    // The downloaded copy counts only if the list in use points to it and it has not been set
    // aside. If it is missing, too long or unreadable, the packaged one is read instead.
    if (entry && !entry->IsLoadReadOnly && !SetAside(*entry)) {
        const std::string path = LocalPath(Copy::ReadWrite, entry->PlainPath());
        const std::uintmax_t length = std::filesystem::file_size(path, error);
        // The length is tested before reading, so an oversized file is never brought into memory.
        if (!error && length <= config::TableBase::kMostBytes)
            if (std::optional<std::string> bytes = base::ReadFile(path)) return bytes;
    }
    const std::shared_ptr<ConfigInfo> shipped = FindPackagedConfigInfoByName(key);
    if (!shipped) return std::nullopt;
    // Packaged tables lie under their hashed names, downloaded ones under their plain names.
    return base::ReadFile(LocalPath(Copy::ReadOnly, shipped->HashedPath()));
}

// Reads the downloads, fills the gaps with the copies in use, and drops downloads until the set
// holds together. What is left is then moved into place. The result is the first failure to
// install, or empty; a refused table is not a failure.
std::string TableConfigManager::Accept(std::vector<Fetched> fetched) {
    // Every table as the update leaves it, by key, and the downloads among them that are still taken.
    std::map<std::string, std::string, std::less<>> bytes;
    // The pointers lead to the records that the downloads hold, so those must stay as they are
    // until the end.
    std::map<std::string, const ConfigInfo*, std::less<>> taken;
    // Dropping the bytes makes the next round read the copy in use in their place. The key must
    // not be a reference into either map, because it is still needed after the first erase.
    const auto refuse = [&](const std::string& key, const std::string& why) {
        Refuse(*taken.at(key), why);
        Refused.push_back(taken.at(key)->NameWithoutExtension);
        taken.erase(key);
        bytes.erase(key);
    };
    for (const Fetched& download : fetched) {
        const auto& entry = static_cast<const ConfigInfo&>(*download.file);
        taken[entry.Key()] = &entry;
        if (!download.refusal.empty()) {
            refuse(entry.Key(), download.refusal);
        } else if (std::optional<std::string> read = base::ReadFile(download.path); !read) {
            refuse(entry.Key(), entry.NameWithoutExtension + ": the download could not be read");
        } else {
            bytes[entry.Key()] = std::move(*read);
        }
    }
    // Each round refuses at least one download, or ends.
    for (bool checking = true; checking && !taken.empty();) {
        // In the first round this brings in the tables that were not downloaded, and later those
        // whose download has just been refused.
        for (const config::TableSlot& slot : config::TableSlots())
            if (!bytes.contains(KeyOf(slot)))
                if (std::optional<std::string> copy = CopyInUse(KeyOf(slot))) bytes[KeyOf(slot)] = std::move(*copy);
        // Without every table no set can be built. The check ends, and the downloads not refused
        // so far are still put in place below.
        if (std::ranges::any_of(config::TableSlots(), [&](const auto& slot) { return !bytes.contains(KeyOf(slot)); })) {
            Logger::Error("The downloaded tables are not held to the rows that they name, as a table of the game "
                          "cannot be read.");
            break;
        }
        Built built = BuildAll(bytes);
        if (auto* failed = std::get_if<1>(&built)) {
            // A table that is not a download cannot be refused, and another round would fail on it
            // again, so the check ends here.
            if (!taken.contains(failed->first)) {
                Logger::Error("The downloaded tables are not held to the rows that they name, as " + failed->second);
                break;
            }
            refuse(failed->first, failed->second);
            continue;
        }
        const config::Tables& tables = *std::get<0>(built);
        // Faults are gathered first and refused after the walk, because refusing changes the set
        // of downloads that the walk is testing against. Each table keeps the first reason found
        // for it.
        std::map<std::string, std::string, std::less<>> faults;
        config::ForEachBrokenReference(tables, [&](const config::BrokenReference& broken) {
            const std::string why = fmt::format("{}, row {}, {}: '{}' is no {}", SlotOf(broken.table)->FileName(),
                                                RowNumber(tables, broken), broken.column, broken.value,
                                                base::Replace(broken.target, " ", " or "));
            // The row's own table where it is a download, else each download among those that it may name.
            if (const std::string key = KeyOf(*SlotOf(broken.table)); taken.contains(key)) {
                faults.try_emplace(key, why);
                return;
            }
            // The target may name several places divided by spaces, and the class stands before
            // the dot: "Item.Id Skill.Id" leads to Item and Skill. If no download is involved, no
            // fault is noted.
            for (const std::string& target : base::Tokens(broken.target))
                if (const std::string key = KeyOf(*SlotOf(base::Tokens(target, ".").at(0))); taken.contains(key))
                    faults.try_emplace(key, why);
        });
        for (const auto& [key, why] : faults)
            refuse(key, why);
        // A table that has gone back to its older copy may break references that held before, so
        // the set is checked again after any refusal.
        checking = !faults.empty();
    }

    // Noted before it takes its place, so that no kill leaves a table in use that is not on trial.
    std::string failed;
    for (const Fetched& download : fetched) {
        std::error_code error;
        // A refused download leaves only its received file behind, which is removed.
        if (!taken.contains(download.file->Key())) {
            std::filesystem::remove(download.path, error);
            continue;
        }
        if (!Installed(*download.file)) {
            std::filesystem::remove(download.path, error);
            // Only the first failure is kept for the report, and the loop goes on with the other
            // downloads.
            if (failed.empty()) failed = UnnotedRefusal(*download.file);
            continue;
        }
        // Takes the place of an earlier copy of the same plain name. With the error code, a failed
        // move is reported and does not stop the rest.
        std::filesystem::rename(download.path, LocalPath(Copy::ReadWrite, download.file->PlainPath()), error);
        if (error && failed.empty())
            failed = fmt::format("'{}' could not be put in place: {}", download.file->Name, error.message());
    }
    return failed;
}

std::string TableConfigManager::Folder() const {
    return TolvSettingsUtils::Global().ConfigFolderName;
}

std::string TableConfigManager::ListFileName() const {
    return TolvSettingsUtils::Global().ConfigVersionFileName;
}

// The version is stored only after the whole list has been read, so a list that throws changes
// neither version. The files keep the order of the map of entries.
VersionManager::Files TableConfigManager::Parse(const std::string& text, Copy copy) {
    std::string version;
    Files files;
    for (const auto& [key, info] : FileUtils::AnalyConfigXml(text, version))
        files.push_back(info);
    (copy == Copy::ReadOnly ? m_OnlyReadConfigVersion : m_ReadWriteConfigVersion) = version;
    return files;
}

framework::ResourceComponent* TableConfigComponent::m_ResourceManager() {
    return ResourceComponentExtension::GetResourceManager();
}

} // namespace startup
