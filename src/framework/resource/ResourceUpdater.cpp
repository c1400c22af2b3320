#include "framework/resource/ResourceUpdater.h"

#include "base/Bytes.h"
#include "base/FileBytes.h"
#include "base/Files.h"
#include "base/Json.h"
#include "base/Log.h"
#include "base/Text.h"
#include "framework/event/EventComponent.h"
#include "framework/net/DownloadComponent.h"
#include "framework/resource/Archive.h"
#include "framework/resource/PackCheck.h"
#include "framework/resource/ResourceEvents.h"

#include <map>
#include <memory>

namespace framework {
namespace {

namespace fs = std::filesystem;

constexpr int kRetryCount = 3;
constexpr char kWantedListName[] = "ResourceList.wanted.json";
// The pack files found whole, by path, with their size and time then.
constexpr char kVerifiedName[] = "ResourceList.verified.json";
// The versions of packs that were refused at their check or failed in use, by name and hash code, with why: they are
// not fetched or mounted again, while a server that lists another version of the same pack has it fetched.
constexpr char kSetAsideName[] = "ResourceList.setaside.json";
// An installed update that no launch has brought to the login yet: the list that it replaced, its own packs, and
// whether a launch with it is under way. A launch that finds one under way finds the one before it dead.
constexpr char kTrialName[] = "ResourceList.trial.json";
// What was installed before the update that a launch last brought to the login, and so the last content that worked:
// a pack of that update that fails in use later goes back to its copy here, whose file stays on the disk until another
// update has come to the login in its turn.
constexpr char kPreviousName[] = "ResourceList.previous.json";
// So many versions set aside are remembered, the latest, however many a server goes through.
constexpr std::size_t kSetAsideKept = 256;
// Why a version was set aside may quote what it held; the record keeps the start of it.
constexpr int kLongestWhy = 512;

bool Same(const PackInfo& one, const PackInfo& other) {
    return one.Name == other.Name && one.HashCode == other.HashCode;
}

std::int64_t Ticks(fs::file_time_type time) {
    return static_cast<std::int64_t>(time.time_since_epoch().count());
}

// Packs stay on the disk; only the assets that are asked for come into memory, and only as the copy that is read. The
// names are kept apart, as looking one up in the pack would bring in the pages round each name it passes.
class PackSource : public engine::AssetSource {
public:
    struct File {
        std::string_view bytes;
        const base::MappedFile* pack;
        std::size_t index; // Of `infos`.
    };
    std::vector<std::unique_ptr<base::MappedFile>> packs;
    std::vector<PackInfo> infos;
    std::map<std::string, File, std::less<>> files;

    bool Has(const std::string& path) const override { return files.contains(path); }
    std::optional<std::string> Read(const std::string& path) const override {
        const auto found = files.find(path);
        if (found == files.end()) return std::nullopt;
        return found->second.pack->Copy(found->second.bytes);
    }
};

EventComponent& Events() {
    return Registry::Get<EventComponent>();
}

constexpr char kDamaged[] = "The download does not have the listed length and CRC.";

bool Matches(std::optional<std::string_view> bytes, int length, int hashCode) {
    return bytes && std::ssize(*bytes) == length && HashCodeOf(*bytes) == hashCode;
}

// Turns what was downloaded into the file that `info` describes, or throws. A stream that goes on past the listed
// length is cut there, so what a server sends can cost no more memory than what it lists.
void Unzip(std::string& bytes, const PackInfo& info) {
    std::optional<std::string> plain;
    if (Matches(bytes, info.ZipLength, info.ZipHashCode))
        plain = base::Decompress(bytes, static_cast<std::size_t>(std::max(info.Length, 0)));
    if (!Matches(plain, info.Length, info.HashCode)) throw std::runtime_error(kDamaged);
    bytes = *std::move(plain);
}

bool Has(const std::optional<base::FileDigest>& digest, int length, int hashCode) {
    return digest && digest->length == length && static_cast<std::int32_t>(digest->crc32) == hashCode;
}

// Turns the downloaded file into the pack that `info` describes, and reads it as the game will, or throws. It is
// unpacked no further than its listed length, and read in pieces, so that no more of it is held than a piece or one of
// its files.
void UnzipPack(const fs::path& received, const fs::path& checked, const PackInfo& info, const PackCheck& check,
               std::string& refusal) {
    if (!Has(base::DigestFile(received), info.ZipLength, info.ZipHashCode) ||
        !Has(base::DecompressFile(received, checked, std::max(info.Length, 0)), info.Length, info.HashCode))
        throw std::runtime_error(kDamaged);
    try {
        check.Run(checked);
    } catch (const PackRefused& refused) {
        refusal = refused.what();
        throw;
    }
}

std::optional<ResourceList> ReadList(const fs::path& file) {
    const std::optional<std::string> text = base::ReadFile(file);
    try {
        if (text) return ResourceList::Parse(*text);
    } catch (const std::exception& error) {
        base::Log(base::LogLevel::Warning, "Ignoring '{}': {}", file.string(), error.what());
    }
    return std::nullopt;
}

} // namespace

ResourceUpdater::ResourceUpdater(fs::path readOnlyPath, fs::path readWritePath)
    : m_readOnlyPath(std::move(readOnlyPath)), m_readWritePath(std::move(readWritePath)),
      m_packaged(ReadList(m_readOnlyPath / ResourceList::kLocalName).value_or(ResourceList{})) {
    ReadVerified();
    ReadSetAside();
    m_previous = ReadList(m_readWritePath / kPreviousName);
    Events().Subscribe<DownloadStartEventArgs>({this, &ResourceUpdater::OnStart});
    Events().Subscribe<DownloadUpdateEventArgs>({this, &ResourceUpdater::OnUpdate});
    Events().Subscribe<DownloadSuccessEventArgs>({this, &ResourceUpdater::OnSuccess});
    Events().Subscribe<DownloadFailureEventArgs>({this, &ResourceUpdater::OnFailure});
    Mount(m_packaged);
}

// A launch that ends by itself, as when the player quits, has not died on the update on trial: the next one tries it
// again. One that ends in an exception, or is killed, leaves it marked as under way.
ResourceUpdater::~ResourceUpdater() {
    if ((!m_lastGood && m_tablesOnTrial.empty() && m_tablesFetched.empty()) || m_takingBack ||
        std::uncaught_exceptions() > 0)
        return;
    const fs::path file = m_readWritePath / kTrialName;
    std::optional<base::Json> record = base::TryParseJson(base::ReadFile(file).value_or(""));
    if (!record || !record->is_object()) return;
    (*record)["Running"] = false;
    base::Guard("ending a launch on trial", [&] { base::WriteFile(file, base::WriteJson(*record)); });
}

void ResourceUpdater::SetPrefixUri(std::string uri) {
    m_prefixUri = uri.ends_with('/') ? uri : uri + '/';
}

std::optional<base::MappedFile> ResourceUpdater::ReadPack(const PackInfo& pack) const {
    for (const fs::path& folder : {m_readOnlyPath, m_readWritePath})
        if (IsWhole(folder / pack.LocalName(), pack)) return base::MappedFile::Open(folder / pack.LocalName());
    return std::nullopt;
}

// Read in pieces, so that a large pack is not brought into memory to tell.
bool ResourceUpdater::IsWhole(const fs::path& file, const PackInfo& pack) const {
    std::error_code error;
    const Verified now{fs::file_size(file, error), fs::last_write_time(file, error)};
    if (error) return false;
    if (const auto known = m_verified.find(file);
        known != m_verified.end() && known->second.size == now.size && known->second.time == now.time)
        return true;
    if (!Has(base::DigestFile(file), pack.Length, pack.HashCode)) return false;
    NoteWhole(file);
    return true;
}

std::optional<fs::path> ResourceUpdater::ArrivedWhole(const PackInfo& pack) const {
    for (const fs::path& part : DownloadComponent::PartsBeside(m_readWritePath / pack.LocalName())) {
        std::error_code error;
        if (std::cmp_equal(fs::file_size(part, error), pack.ZipLength) && !error &&
            Has(base::DigestFile(part), pack.ZipLength, pack.ZipHashCode))
            return part;
    }
    return std::nullopt;
}

void ResourceUpdater::NoteWhole(const fs::path& file) const {
    std::error_code error;
    const Verified now{fs::file_size(file, error), fs::last_write_time(file, error)};
    if (error) return;
    m_verified[file] = now;
    // What shipped is small, and read-only.
    const auto downloaded = [this](const fs::path& path) {
        return path.string().starts_with(m_readWritePath.string());
    };
    if (!downloaded(file)) return;
    base::Json record = base::Json::object();
    for (const auto& [path, verified] : m_verified)
        if (downloaded(path)) record[path.string()] = {verified.size, Ticks(verified.time)};
    base::Guard("noting a whole pack",
                [&] { base::WriteFile(m_readWritePath / kVerifiedName, base::WriteJson(record)); });
}

// What is not such a record is as if nothing had been found whole.
void ResourceUpdater::ReadVerified() {
    const std::optional<base::Json> record =
        base::TryParseJson(base::ReadFile(m_readWritePath / kVerifiedName).value_or(""));
    if (!record || !record->is_object()) return;
    for (const auto& [path, verified] : record->items())
        if (verified.is_array() && verified.size() == 2 && verified[0].is_number_unsigned() &&
            verified[1].is_number_integer())
            m_verified[path] = {verified[0].get<std::uintmax_t>(),
                                fs::file_time_type(fs::file_time_type::duration(verified[1].get<std::int64_t>()))};
}

// What is not such a record is as if nothing had been set aside: a pack set aside is not in the installed list, and a
// table's file is out of the way of the reader, so what such a record held is fetched again, on trial.
void ResourceUpdater::ReadSetAside() {
    const fs::path file = m_readWritePath / kSetAsideName;
    const std::optional<std::string> bytes = base::ReadFile(file);
    const std::optional<base::Json> record = base::TryParseJson(bytes.value_or(""));
    if (!record || !record->is_array()) {
        if (bytes)
            base::Log(base::LogLevel::Warning, "Ignoring '{}', which is no record of versions set aside.",
                      file.string());
        return;
    }
    for (const base::Json& entry : *record)
        if (entry.is_array() && entry.size() == 3 && entry[0].is_string() && entry[2].is_string()) {
            if (entry[1].is_number_integer())
                m_setAside.push_back({entry[0].get<std::string>(), entry[1].get<int>(), entry[2].get<std::string>()});
            else if (entry[1].is_string())
                m_setAside.push_back(
                    {entry[0].get<std::string>(), 0, entry[2].get<std::string>(), entry[1].get<std::string>()});
        }
    if (m_setAside.size() > kSetAsideKept)
        m_setAside.erase(m_setAside.begin(), m_setAside.end() - static_cast<std::ptrdiff_t>(kSetAsideKept));
}

const std::string* ResourceUpdater::WhySetAside(const PackInfo& pack) const {
    for (const SetAsideVersion& version : m_setAside)
        if (!version.tableHashCode && version.name == pack.Name && version.hashCode == pack.HashCode)
            return &version.why;
    return nullptr;
}

void ResourceUpdater::NoteSetAside(const PackInfo& pack, const std::string& why, bool tell) {
    if (RememberSetAside(pack, why, tell)) WriteSetAside();
}

bool ResourceUpdater::RememberSetAside(const PackInfo& pack, const std::string& why, bool tell) {
    if (WhySetAside(pack)) return false;
    if (m_setAside.size() >= kSetAsideKept) m_setAside.erase(m_setAside.begin());
    m_setAside.push_back({pack.Name, pack.HashCode, base::TruncateUtf16(why, kLongestWhy)});
    if (tell) m_untold.push_back(pack.Name);
    return true;
}

std::string ResourceUpdater::SetAsideRecord() const {
    base::Json record = base::Json::array();
    for (const SetAsideVersion& version : m_setAside)
        if (version.tableHashCode)
            record.push_back({version.name, *version.tableHashCode, version.why});
        else
            record.push_back({version.name, version.hashCode, version.why});
    return base::WriteJson(record);
}

// On the disk before anything that it keeps away is moved, as a table's file out of the reader's way.
void ResourceUpdater::WriteSetAside() const {
    base::Guard("noting a version set aside",
                [&] { base::WriteFileDurably(m_readWritePath / kSetAsideName, SetAsideRecord()); });
}

void ResourceUpdater::SetTableAside(const std::string& name, const std::string& hashCode, const std::string& why) {
    if (RememberTableSetAside(name, hashCode, why, false)) WriteSetAside();
}

bool ResourceUpdater::RememberTableSetAside(const std::string& name, const std::string& hashCode,
                                            const std::string& why, bool tell) {
    if (TableSetAside(name, hashCode)) return false;
    if (m_setAside.size() >= kSetAsideKept) m_setAside.erase(m_setAside.begin());
    m_setAside.push_back({name, 0, base::TruncateUtf16(why, kLongestWhy), hashCode});
    if (tell) m_untold.push_back(name);
    return true;
}

bool ResourceUpdater::TableFailedInUse(const std::string& name, const std::string& hashCode, const std::string& why) {
    if (!RememberTableSetAside(name, hashCode, "it failed in use: " + why, true)) return false;
    base::Log(base::LogLevel::Warning, "The table '{}' of the update is set aside, as it failed in use: {}", name, why);
    WriteSetAside();
    return true;
}

bool ResourceUpdater::TableSetAside(const std::string& name, const std::string& hashCode) const {
    return std::ranges::any_of(m_setAside, [&](const SetAsideVersion& version) {
        return version.tableHashCode == hashCode && version.name == name;
    });
}

ResourceList ResourceUpdater::WithoutSetAside(const ResourceList& list) const {
    const std::optional<ResourceList> installed = ReadList(m_readWritePath / ResourceList::kLocalName);
    ResourceList kept{list.Version, {}};
    for (const PackInfo& pack : list.Packs) {
        if (!WhySetAside(pack)) {
            kept.Packs.push_back(pack);
            continue;
        }
        for (const std::optional<ResourceList>& older :
             {installed, m_lastGood, m_previous, std::optional(m_packaged)}) {
            const auto copy = older ? std::ranges::find(older->Packs, pack.Name, &PackInfo::Name)
                                    : std::vector<PackInfo>::const_iterator();
            if (older && copy != older->Packs.end() && !WhySetAside(*copy) && ReadPack(*copy)) {
                kept.Packs.push_back(*copy);
                break;
            }
        }
    }
    return kept;
}

// The last update, less what is set aside, if it is still whole; else what shipped.
ResourceList ResourceUpdater::InstalledList() const {
    const std::optional<ResourceList> updated = ReadList(m_readWritePath / ResourceList::kLocalName);
    if (!updated) return m_packaged;
    const ResourceList kept = WithoutSetAside(*updated);
    const auto isThere = [this](const PackInfo& pack) { return ReadPack(pack).has_value(); };
    return std::ranges::all_of(kept.Packs, isThere) ? kept : m_packaged;
}

// A record of tables alone, which no pack of the update came with, has no list to go back to.
void ResourceUpdater::CheckTrial() {
    if (std::exchange(m_trialChecked, true)) return;
    const fs::path file = m_readWritePath / kTrialName;
    const std::optional<base::Json> record = base::TryParseJson(base::ReadFile(file).value_or(""));
    std::vector<std::string> names;
    Tables tables;
    bool running = false;
    try {
        if (!record) return;
        if (record->contains("Previous")) {
            m_lastGood = ResourceList::Parse(record->at("Previous").get<std::string>());
            names = record->at("Packs").get<std::vector<std::string>>();
        }
        if (record->contains("Tables")) tables = record->at("Tables").get<Tables>();
        if (record->contains("Fetched")) m_tablesFetched = record->at("Fetched").get<Tables>();
        running = record->at("Running").get<bool>();
    } catch (const std::exception& error) {
        base::Log(base::LogLevel::Warning, "Ignoring '{}': {}", file.string(), error.what());
        m_lastGood.reset();
        m_tablesFetched.clear();
        std::error_code ignored;
        fs::remove(file, ignored);
        return;
    }
    if (!running) {
        m_tablesOnTrial = std::move(tables);
        base::Json marked = *record;
        marked["Running"] = true;
        base::Guard("marking a launch on trial", [&] { base::WriteFile(file, base::WriteJson(marked)); });
        return;
    }

    // The last launch with the update ended before the login: each of its packs and tables read is taken back. A
    // pack of that name which is already the last good or the shipped copy, as after a failure in use or a list not yet
    // written, stays; a table fetched and not read yet stays fetched.
    constexpr char kWhy[] = "the last launch with it ended before the login";
    const auto ofTheUpdate = [&](const PackInfo& pack) {
        const auto same = [&](const PackInfo& old) { return Same(old, pack); };
        return std::ranges::find(names, pack.Name) != names.end() && std::ranges::none_of(m_packaged.Packs, same) &&
               (!m_lastGood || std::ranges::none_of(m_lastGood->Packs, same));
    };
    const std::optional<ResourceList> installed = ReadList(m_readWritePath / ResourceList::kLocalName);
    if (installed)
        for (const PackInfo& pack : installed->Packs)
            if (ofTheUpdate(pack)) {
                base::Log(base::LogLevel::Warning, "The pack '{}' of the update is set aside, as {}.", pack.Name, kWhy);
                RememberSetAside(pack, kWhy, true);
            }
    for (const auto& [name, hashCode] : tables)
        if (RememberTableSetAside(name, hashCode, kWhy, true))
            base::Log(base::LogLevel::Warning, "The table '{}' of the update is set aside, as {}.", name, kWhy);
    // Both records are written, or neither and the update stays under way, for the next launch to take back; this one
    // goes on without it all the same.
    std::vector<std::pair<fs::path, std::string>> records = {{m_readWritePath / kSetAsideName, SetAsideRecord()}};
    if (installed)
        records.emplace_back(m_readWritePath / ResourceList::kLocalName, WithoutSetAside(*installed).Write());
    try {
        base::WriteFiles(records);
    } catch (const base::DiskFull&) {
        base::Log(base::LogLevel::Error, "The update is not taken back yet, as the disk has no room left for its "
                                         "records; the next launch takes it back.");
        m_takingBack = true;
    } catch (...) {
        base::ReportException("taking an update back", std::current_exception());
        m_takingBack = true;
    }
    // Left on trial for the next launch to take back.
    if (m_takingBack) {
        m_tablesOnTrial = std::move(tables);
        return;
    }
    // What it went back to is the installed content now.
    m_lastGood.reset();
    std::error_code ignored;
    fs::remove(file, ignored);
    if (!m_tablesFetched.empty()) WriteTablesOnTrial();
}

// The packs of the wanted list that are neither what shipped nor of the last good content are on trial, with the last
// good content to go back to. A record that already holds what it would is not written again, so that a launch with
// nothing new to install writes nothing.
ResourceUpdater::Install ResourceUpdater::PlanInstall() const {
    const ResourceList installed = InstalledList();
    const ResourceList& good = m_lastGood ? *m_lastGood : installed;
    std::vector<std::string> fresh;
    for (const PackInfo& pack : m_wanted->Packs)
        if (std::ranges::none_of(good.Packs, [&](const PackInfo& old) { return Same(old, pack); }) &&
            std::ranges::none_of(m_packaged.Packs, [&](const PackInfo& old) { return Same(old, pack); }))
            fresh.push_back(pack.Name);
    Install plan{.lastGood = m_lastGood};
    const auto write = [&](const fs::path& file, std::string bytes) {
        if (base::ReadFile(file) != bytes) plan.records.emplace_back(file, std::move(bytes));
    };
    if (!fresh.empty()) {
        plan.lastGood = good;
        base::Json trial = {{"Previous", good.Write()}, {"Packs", fresh}, {"Running", true}};
        if (!m_tablesOnTrial.empty()) trial["Tables"] = m_tablesOnTrial;
        if (!m_tablesFetched.empty()) trial["Fetched"] = m_tablesFetched;
        write(m_readWritePath / kTrialName, base::WriteJson(trial));
    }
    // The take-back that the disk had no room for is written with it.
    if (m_takingBack) write(m_readWritePath / kSetAsideName, SetAsideRecord());
    write(m_readWritePath / ResourceList::kLocalName, m_wanted->Write());
    return plan;
}

// The content that the update replaced is what a pack of it that fails later goes back to: it is noted before the trial
// ends, so that no kill between the two loses it.
void ResourceUpdater::EndTrial() {
    const bool onTrial = m_lastGood || !m_tablesOnTrial.empty() || !m_tablesFetched.empty();
    if (m_lastGood)
        base::Guard("noting the content that an update replaced", [&] {
            const fs::path file = m_readWritePath / kPreviousName;
            if (m_lastGood->Version == m_packaged.Version)
                base::RemoveFileDurably(file);
            else
                base::WriteFileDurably(file, m_lastGood->Write());
            m_previous = m_lastGood->Version == m_packaged.Version ? std::nullopt : m_lastGood;
        });
    m_lastGood.reset();
    m_tablesOnTrial.clear();
    m_tablesFetched.clear();
    if (!onTrial) return;
    std::error_code ignored;
    fs::remove(m_readWritePath / kTrialName, ignored);
    base::Log(base::LogLevel::Info, "The update is kept, as a launch with it came to the login.");
}

bool ResourceUpdater::FetchedTable(const std::string& name, const std::string& hashCode) {
    CheckTrial();
    const std::pair<std::string, std::string> table{name, hashCode};
    std::erase(m_tablesOnTrial, table);
    if (std::ranges::find(m_tablesFetched, table) == m_tablesFetched.end()) m_tablesFetched.push_back(table);
    return WriteTablesOnTrial();
}

void ResourceUpdater::TryTables() {
    if (m_tablesFetched.empty()) return;
    for (auto& table : std::exchange(m_tablesFetched, {}))
        if (std::ranges::find(m_tablesOnTrial, table) == m_tablesOnTrial.end())
            m_tablesOnTrial.push_back(std::move(table));
    WriteTablesOnTrial();
}

// Into the record as it is, which may hold the packs of the update on trial; a record of tables alone is written where
// there is none.
bool ResourceUpdater::WriteTablesOnTrial() const {
    const fs::path file = m_readWritePath / kTrialName;
    std::optional<base::Json> record = base::TryParseJson(base::ReadFile(file).value_or(""));
    if (!record || !record->is_object()) record = base::Json::object();
    record->erase("Tables");
    record->erase("Fetched");
    if (!m_tablesOnTrial.empty()) (*record)["Tables"] = m_tablesOnTrial;
    if (!m_tablesFetched.empty()) (*record)["Fetched"] = m_tablesFetched;
    (*record)["Running"] = true;
    // On the disk before a table that it notes takes its place, so that not even a power cut leaves one in use unnoted.
    // A disk without room for it is no fault of the program: the caller hears of it and keeps the table out of use.
    try {
        base::WriteFileDurably(file, base::WriteJson(*record));
        return true;
    } catch (const std::exception& error) {
        base::Log(base::LogLevel::Warning, "The tables on trial could not be noted: {}", error.what());
        return false;
    }
}

std::optional<PackInfo> ResourceUpdater::PackOf(const std::string& path) const {
    const auto source = std::static_pointer_cast<const PackSource>(m_source);
    const auto found = source ? source->files.find(path) : decltype(source->files)::const_iterator();
    if (!source || found == source->files.end()) return std::nullopt;
    const PackInfo& pack = source->infos.at(found->second.index);
    if (std::ranges::any_of(m_packaged.Packs, [&](const PackInfo& shipped) { return Same(shipped, pack); }))
        return std::nullopt;
    return pack;
}

std::optional<std::string> ResourceUpdater::SetAside(const PackInfo& pack, const std::string& path,
                                                     const std::string& why) {
    if (WhySetAside(pack)) return std::nullopt;
    base::Log(base::LogLevel::Warning, "The pack '{}' of the update is set aside, as '{}' failed in use: {}", pack.Name,
              path, why);
    NoteSetAside(pack, fmt::format("'{}' failed in use: {}", path, why), true);
    const ResourceList kept = WithoutSetAside(m_mounted);
    base::Guard("setting a pack aside",
                [&] { base::WriteFile(m_readWritePath / ResourceList::kLocalName, kept.Write()); });
    Mount(kept);
    m_wanted = kept;
    return pack.Name;
}

std::optional<std::string> ResourceUpdater::SetAside(const std::string& path, const std::string& why) {
    const std::optional<PackInfo> pack = PackOf(path);
    return pack ? SetAside(*pack, path, why) : std::nullopt;
}

std::vector<std::string> ResourceUpdater::TakeSetAside() {
    return std::exchange(m_untold, {});
}

void ResourceUpdater::Mount(const ResourceList& list) {
    const auto open = [this](const ResourceList& packs) {
        auto source = std::make_shared<PackSource>();
        for (const PackInfo& pack : packs.Packs) {
            if (std::optional<base::MappedFile> file = ReadPack(pack)) {
                const base::MappedFile& mapped = *source->packs.emplace_back(std::make_unique<base::MappedFile>(*file));
                source->infos.push_back(pack);
                base::Guard("mounting a pack", [&] {
                    for (auto& [name, bytes] : ViewArchive(mapped))
                        source->files.try_emplace(name, PackSource::File{bytes, &mapped, source->infos.size() - 1});
                });
            } else
                base::Log(base::LogLevel::Error, "'{}' is missing or damaged.",
                          (m_readOnlyPath / pack.LocalName()).string());
        }
        return source;
    };
    // What shipped stands behind an update, for an asset of it that this build cannot read.
    auto source = open(list);
    m_source = source;
    engine::Assets::SetSource(std::move(source), list.Version == m_packaged.Version ? nullptr : open(m_packaged));
    m_mounted = list;
}

CheckVersionListResult ResourceUpdater::CheckVersionList(int latestVersion) {
    CheckTrial();
    m_wanted = latestVersion == m_packaged.Version ? m_packaged : InstalledList();
    return m_wanted->Version == latestVersion ? CheckVersionListResult::Updated : CheckVersionListResult::NeedUpdate;
}

void ResourceUpdater::UpdateVersionList(const PackInfo& listFile, UpdateVersionListCallbacks callbacks) {
    Registry::Get<DownloadComponent>().AddDownload(
        m_readWritePath / kWantedListName, m_prefixUri + ResourceList::RemoteName(listFile.HashCode),
        ListDownload{std::move(callbacks)},
        [listFile](std::string& bytes) {
            Unzip(bytes, listFile);
            ResourceList::Parse(bytes);
        },
        listFile.ZipLength);
}

void ResourceUpdater::CheckResources(const CheckResourcesCompleteCallback& onComplete) {
    CheckTrial();
    if (!m_wanted) m_wanted = InstalledList();
    for (const PackInfo& pack : m_wanted->Packs)
        if (const std::string* why = WhySetAside(pack))
            base::Log(base::LogLevel::Warning, "The pack '{}' of this version is not fetched, as it was set aside: {}",
                      pack.Name, *why);
    m_wanted = WithoutSetAside(*m_wanted);
    m_groups.clear();
    m_missing.clear();
    m_arrived.clear();
    std::int64_t length = 0;
    std::int64_t zipLength = 0;
    std::map<std::string, std::vector<std::int64_t>> comingLengths; // By group, as they come.
    for (const PackInfo& pack : m_wanted->Packs) {
        ResourceGroup& group = m_groups[pack.Group];
        group.Name = pack.Group;
        ++group.TotalCount;
        group.TotalCompressedLength += pack.ZipLength;
        if (ReadPack(pack)) {
            ++group.ReadyCount;
            group.ReadyCompressedLength += pack.ZipLength;
        } else {
            group.MissingLength += pack.Length;
            m_missing.push_back(pack);
            length += pack.Length;
            if (const std::optional<fs::path> arrived = ArrivedWhole(pack)) {
                m_arrived.emplace(pack.Name, *arrived);
                group.ArrivedCompressedLength += pack.ZipLength;
                continue;
            }
            comingLengths[pack.Group].push_back(pack.ZipLength);
            zipLength += pack.ZipLength;
        }
    }
    // A pack lies on the disk as it came until it is installed, and so many download at once.
    for (auto& [name, lengths] : comingLengths) {
        std::ranges::sort(lengths, std::greater());
        lengths.resize(std::min<std::size_t>(lengths.size(), DownloadComponent::kDownloadsAtOnce));
        for (const std::int64_t coming : lengths)
            m_groups.at(name).InFlightCompressedLength += coming;
    }
    std::int64_t installLength = 0;
    for (const auto& [file, bytes] : PlanInstall().records)
        installLength += std::ssize(bytes);
    for (auto& [name, group] : m_groups)
        group.InstallLength = installLength;
    // Packs are read where they lie, so none is ever moved.
    int removed = 0;
    base::Guard("installing an update", [&] { removed = CommitIfComplete().value_or(0); });
    onComplete(0, removed, static_cast<int>(m_missing.size()), length, zipLength);
}

// The records are written together before the new content is mounted, so that a disk without room for them leaves
// what was installed in use, and on the disk as it was.
std::optional<int> ResourceUpdater::CommitIfComplete() {
    if (!m_missing.empty()) return 0;
    Install plan = PlanInstall();
    try {
        base::WriteFiles(plan.records);
    } catch (const std::exception& error) {
        const bool full = dynamic_cast<const base::DiskFull*>(&error);
        if (full)
            base::Log(base::LogLevel::Error,
                      "The update is not installed, as the disk has no room left for its records; what was installed "
                      "stays.");
        else
            base::Log(base::LogLevel::Error,
                      "The update is not installed, as its records could not be written: {}; what was installed "
                      "stays, and a later launch installs it.",
                      error.what());
        for (auto& [name, group] : m_groups)
            (full ? group.DiskFull : group.InstallFailed) = true;
        if (const ResourceList installed = InstalledList(); installed.Version != m_mounted.Version) Mount(installed);
        return std::nullopt;
    }
    m_lastGood = std::move(plan.lastGood);
    m_takingBack = false;
    if (m_wanted->Version != m_mounted.Version) Mount(*m_wanted);

    std::error_code ignored;
    fs::remove(m_readWritePath / kWantedListName, ignored);
    // What is wanted stays, and so does what may be gone back to: the content before the update on trial, and the one
    // before the update last kept.
    const auto kept = [&](const fs::path& file) {
        return std::ranges::any_of(
            std::initializer_list<const std::optional<ResourceList>*>{&m_wanted, &m_lastGood, &m_previous},
            [&](const std::optional<ResourceList>* list) {
                return *list && std::ranges::any_of((*list)->Packs, [&](const PackInfo& pack) {
                    return file == m_readWritePath / pack.LocalName();
                });
            });
    };
    std::vector<fs::path> stale;
    for (const auto& entry : fs::directory_iterator(m_readWritePath / ResourceList::kPackFolder, ignored))
        if (!kept(entry.path())) stale.push_back(entry.path());
    for (const fs::path& file : stale)
        fs::remove(file, ignored);
    return static_cast<int>(stale.size());
}

const ResourceGroup* ResourceUpdater::GetGroup(const std::string& name) const {
    return m_groups.contains(name) ? &m_groups.at(name) : nullptr;
}

void ResourceUpdater::UpdateResources(const std::string& groupName, UpdateResourcesCompleteCallback onComplete) {
    if (!GetGroup(groupName) || m_updates.contains(groupName))
        throw std::logic_error(fmt::format("Resource group '{}' is unknown or is being updated.", groupName));
    if (GetGroup(groupName)->Ready()) return onComplete(*GetGroup(groupName), true);

    Update& update = m_updates[groupName] = {std::move(onComplete)};
    for (const PackInfo& pack : m_missing) {
        if (pack.Group != groupName) continue;
        ++update.packsLeft;
        const auto arrived = m_arrived.find(pack.Name);
        Download({pack, 0, arrived == m_arrived.end() ? fs::path() : arrived->second});
    }
}

void ResourceUpdater::Download(const PackDownload& download) {
    const PackInfo& pack = download.pack;
    const PackCheck check = PackCheck::Current();
    Registry::Get<DownloadComponent>().AddFileDownload(
        m_readWritePath / pack.LocalName(), m_prefixUri + pack.RemoteName(), download,
        [pack, check, refusal = download.refusal](const fs::path& received, const fs::path& checked) {
            UnzipPack(received, checked, pack, check, *refusal);
        },
        pack.ZipLength,
        // The layouts are built on the main thread, a step a frame, once the rest has passed.
        [check, refusal = download.refusal, build = std::shared_ptr<PackBuild>()](const fs::path& checked) mutable {
            if (!build) build = std::make_shared<PackBuild>(check, checked);
            try {
                return build->Step();
            } catch (const PackRefused& refused) {
                *refusal = refused.what();
                throw;
            }
        },
        download.arrived);
}

void ResourceUpdater::FinishPack(const std::string& groupName) {
    if (--m_updates.at(groupName).packsLeft > 0) return;
    const auto update = m_updates.extract(groupName);
    std::optional<int> removed;
    const bool committed = base::Guard("installing an update", [&] { removed = CommitIfComplete(); }) && removed;
    const ResourceGroup& group = m_groups.at(groupName);
    update.mapped().onComplete(group, group.Ready() && committed);
}

// A pack that came whole before is not fetched, so the progress of what is fetched does not count it.
void ResourceUpdater::OnStart(const DownloadStartEventArgs& event) {
    if (const auto download = event.UserData.TryAs<PackDownload>(); download && download->arrived.empty())
        Events().Fire(ResourceUpdateStartEventArgs{download->pack.Name});
}

void ResourceUpdater::OnUpdate(const DownloadUpdateEventArgs& event) {
    if (const auto download = event.UserData.TryAs<PackDownload>(); download && download->arrived.empty())
        Events().Fire(ResourceUpdateChangedEventArgs{download->pack.Name, static_cast<int>(event.CurrentLength)});
}

void ResourceUpdater::OnSuccess(const DownloadSuccessEventArgs& event) {
    if (const auto list = event.UserData.TryAs<ListDownload>()) {
        m_wanted = ReadList(event.DownloadPath);
        list->callbacks.success(event.DownloadPath, event.DownloadUri);
    } else if (const auto download = event.UserData.TryAs<PackDownload>()) {
        const PackInfo& pack = download->pack;
        NoteWhole(event.DownloadPath); // As its check found it a moment ago.
        std::erase_if(m_missing, [&](const PackInfo& missing) { return missing.Name == pack.Name; });
        ResourceGroup& group = m_groups.at(pack.Group);
        ++group.ReadyCount;
        group.ReadyCompressedLength += pack.ZipLength;
        Events().Fire(ResourceUpdateSuccessEventArgs{pack.Name, pack.ZipLength});
        FinishPack(pack.Group);
    }
}

void ResourceUpdater::OnFailure(const DownloadFailureEventArgs& event) {
    if (const auto list = event.UserData.TryAs<ListDownload>())
        list->callbacks.failure(event.DownloadUri, event.ErrorMessage);
    else if (const auto download = event.UserData.TryAs<PackDownload>()) {
        const auto& [pack, retryCount, arrived, refusal] = *download;
        // Another try would bring the same bytes: a server that lists a pack has built it so.
        if (!refusal->empty()) {
            m_refusals.push_back(*refusal);
            NoteSetAside(pack, *refusal, false);
            base::Log(base::LogLevel::Error, "The pack '{}' is not installed, as the game cannot read it: {}",
                      pack.Name, *refusal);
            return FinishPack(pack.Group);
        }
        // Nor would it find more room on the disk.
        const bool full = event.ErrorMessage == base::DiskFull::kMessage;
        Events().Fire(ResourceUpdateFailureEventArgs{pack.Name, event.DownloadUri, full ? kRetryCount : retryCount,
                                                     kRetryCount, event.ErrorMessage});
        if (retryCount < kRetryCount && !full)
            Download({pack, retryCount + 1});
        else
            FinishPack(pack.Group);
    }
}

} // namespace framework
