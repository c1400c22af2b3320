#include "framework/resource/ResourceUpdater.h"

#include "base/Bytes.h"
#include "base/FileBytes.h"
#include "base/Files.h"
#include "base/Json.h"
#include "base/Log.h"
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
    };
    std::vector<std::unique_ptr<base::MappedFile>> packs;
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
    Events().Subscribe<DownloadStartEventArgs>({this, &ResourceUpdater::OnStart});
    Events().Subscribe<DownloadUpdateEventArgs>({this, &ResourceUpdater::OnUpdate});
    Events().Subscribe<DownloadSuccessEventArgs>({this, &ResourceUpdater::OnSuccess});
    Events().Subscribe<DownloadFailureEventArgs>({this, &ResourceUpdater::OnFailure});
    Mount(m_packaged);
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

// The last update if it is still whole, else what shipped.
ResourceList ResourceUpdater::InstalledList() const {
    const std::optional<ResourceList> updated = ReadList(m_readWritePath / ResourceList::kLocalName);
    const auto isThere = [this](const PackInfo& pack) { return ReadPack(pack).has_value(); };
    return updated && std::ranges::all_of(updated->Packs, isThere) ? *updated : m_packaged;
}

void ResourceUpdater::Mount(const ResourceList& list) {
    const auto open = [this](const ResourceList& packs) {
        auto source = std::make_shared<PackSource>();
        for (const PackInfo& pack : packs.Packs) {
            if (std::optional<base::MappedFile> file = ReadPack(pack)) {
                const base::MappedFile& mapped = *source->packs.emplace_back(std::make_unique<base::MappedFile>(*file));
                base::Guard("mounting a pack", [&] {
                    for (auto& [name, bytes] : ViewArchive(mapped))
                        source->files.try_emplace(name, PackSource::File{bytes, &mapped});
                });
            } else
                base::Log(base::LogLevel::Error, "'{}' is missing or damaged.",
                          (m_readOnlyPath / pack.LocalName()).string());
        }
        return source;
    };
    // What shipped stands behind an update, for an asset of it that this build cannot read.
    engine::Assets::SetSource(open(list), list.Version == m_packaged.Version ? nullptr : open(m_packaged));
    m_mountedVersion = list.Version;
}

CheckVersionListResult ResourceUpdater::CheckVersionList(int latestVersion) {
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
    if (!m_wanted) m_wanted = InstalledList();
    m_groups.clear();
    m_missing.clear();
    std::int64_t length = 0;
    std::int64_t zipLength = 0;
    for (const PackInfo& pack : m_wanted->Packs) {
        ResourceGroup& group = m_groups[pack.Group];
        group.Name = pack.Group;
        ++group.TotalCount;
        group.TotalCompressedLength += pack.ZipLength;
        if (ReadPack(pack)) {
            ++group.ReadyCount;
            group.ReadyCompressedLength += pack.ZipLength;
        } else {
            m_missing.push_back(pack);
            length += pack.Length;
            zipLength += pack.ZipLength;
        }
    }
    // Packs are read where they lie, so none is ever moved.
    onComplete(0, CommitIfComplete(), static_cast<int>(m_missing.size()), length, zipLength);
}

// Answers how many packs of older versions it removed.
int ResourceUpdater::CommitIfComplete() {
    if (!m_missing.empty()) return 0;
    if (m_wanted->Version != m_mountedVersion) Mount(*m_wanted);
    base::WriteFile(m_readWritePath / ResourceList::kLocalName, m_wanted->Write());

    std::error_code ignored;
    fs::remove(m_readWritePath / kWantedListName, ignored);
    std::vector<fs::path> stale;
    for (const auto& entry : fs::directory_iterator(m_readWritePath / ResourceList::kPackFolder, ignored))
        if (std::ranges::none_of(m_wanted->Packs, [&](const PackInfo& pack) {
                return entry.path() == m_readWritePath / pack.LocalName();
            }))
            stale.push_back(entry.path());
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
        Download({pack});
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
        });
}

void ResourceUpdater::FinishPack(const std::string& groupName) {
    if (--m_updates.at(groupName).packsLeft > 0) return;
    const auto update = m_updates.extract(groupName);
    const bool committed = base::Guard("installing an update", [this] { CommitIfComplete(); });
    const ResourceGroup& group = m_groups.at(groupName);
    update.mapped().onComplete(group, group.Ready() && committed);
}

void ResourceUpdater::OnStart(const DownloadStartEventArgs& event) {
    if (const auto download = event.UserData.TryAs<PackDownload>())
        Events().Fire(ResourceUpdateStartEventArgs{download->pack.Name});
}

void ResourceUpdater::OnUpdate(const DownloadUpdateEventArgs& event) {
    if (const auto download = event.UserData.TryAs<PackDownload>())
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
        const auto& [pack, retryCount, refusal] = *download;
        // Another try would bring the same bytes: a server that lists a pack has built it so.
        if (!refusal->empty()) {
            m_refusals.push_back(*refusal);
            base::Log(base::LogLevel::Error, "The pack '{}' is not installed, as the game cannot read it: {}",
                      pack.Name, *refusal);
            return FinishPack(pack.Group);
        }
        Events().Fire(
            ResourceUpdateFailureEventArgs{pack.Name, event.DownloadUri, retryCount, kRetryCount, event.ErrorMessage});
        if (retryCount < kRetryCount)
            Download({pack, retryCount + 1});
        else
            FinishPack(pack.Group);
    }
}

} // namespace framework
