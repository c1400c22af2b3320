// What the table files and the logic modules have in common. A folder of files is described by a version list, of
// which one copy is packed with the application and a newer one may have been downloaded. This reads both, decides
// file by file which copy is current, and downloads what is missing. A download is written only if it has the listed
// CRC. A fault in a list throws inside the load, and then no result is reported.
#pragma once

#include "base/OrderedMap.h"
#include "base/Task.h"
#include "framework/net/DownloadEvents.h"
#include "framework/resource/ResourceCallbacks.h"
#include "startup/update/VersionedFile.h"

#include <map>

namespace startup {

using framework::CheckVersionListResult;
using VersionListCompleteCallback = base::Action<CheckVersionListResult>;
// How many files must be downloaded, and how many bytes.
using CheckCompleteCallback = base::Action<int, int64_t>;

class VersionManager {
public:
    virtual ~VersionManager() = default;

    // Reads both lists. If they agree, the packaged files are copied to the writable folder before the report.
    void CheckVersionList(VersionListCompleteCallback onComplete);

protected:
    using File = std::shared_ptr<VersionedFile>;
    using Files = std::vector<File>;
    using Filter = std::function<bool(const VersionedFile&)>;
    enum class Copy { ReadOnly, ReadWrite };

    struct Texts {
        const char* firstCopyFailed; // Both are followed by the error.
        const char* updateFailed;
    };

    explicit VersionManager(Texts texts);

    // Relative to the read-only path, the read-write path and the content server alike.
    virtual std::string Folder() const = 0;
    virtual std::string ListFileName() const = 0;
    virtual Files Parse(const std::string& text, Copy copy) = 0;
    // Whether the downloaded list describes the packaged content.
    virtual bool ListsAgree() const = 0;
    // A version of a file that was refused when read is not fetched again.
    virtual bool SetAside(const VersionedFile&) const { return false; }
    // A file is about to take the place of the copy before, and is in use from then on. It is told before the file is
    // moved into its place, so that a kill between the two leaves a note of a file that is not there yet rather than a
    // file that nobody noted. One whose note could not be written, as on a full disk, does not take its place.
    virtual bool Installed(const VersionedFile&) const { return true; }
    // Refuses a file that is not to be fetched at all, as one listed longer than the game takes; answers whether it
    // did. Nothing of it is fetched, and the copy in use stays.
    virtual bool RefuseUnfetched(const VersionedFile&) { return false; }

    // A download, whole and with its listed CRC, lying beside its place.
    struct Fetched {
        File file;
        std::filesystem::path path;
        std::string refusal; // Why the game cannot take it, as its reading found; empty if it can.
    };
    // Reads a download before it is kept, on the download's own thread, so it may use only what it holds: answers why
    // the game cannot take it, or nothing.
    using Reading = std::function<std::string(const std::filesystem::path& received)>;
    // A manager that has one keeps each download of an update beside its place until every one is there, and then
    // hands them to Accept together, which puts in place those that it takes. Otherwise each download takes its place
    // as it comes.
    virtual Reading ReadingOf(const VersionedFile&) const { return {}; }
    // Answers why one that it took could not be put in place, which fails the update, or nothing.
    virtual std::string Accept(std::vector<Fetched> fetched) { return {}; }

    // Reads the packaged list only.
    void InitVersion(base::Action<> onComplete);
    void CheckFiles(const Filter& wanted, const CheckCompleteCallback& onComplete);
    // Downloads what the last check found.
    void UpdateFiles(const Filter& wanted, base::Action<bool> onComplete);

    // Empty for a list that has not been read.
    const Files& FilesOf(Copy copy) const { return copy == Copy::ReadOnly ? m_readOnly : m_readWrite; }
    const Files& FilesInUse() const { return m_IsLoadReadOnlyVersion ? m_readOnly : m_readWrite; }
    File FindByKey(std::string_view key) const;
    std::string LocalPath(Copy copy, std::string_view relativePath) const;
    // Why a download whose note Installed could not write stays out of its place.
    static std::string UnnotedRefusal(const VersionedFile& file);
    // Loads the file's current copy; throws inside the load if that fails.
    void LoadCurrentCopy(const VersionedFile& file, base::Action<const std::string&> onLoaded,
                         const char* failureFormat);

    base::Scope m_life;

private:
    using OnBytes = base::Action<const std::string&>;
    using OnError = base::Action<const std::string& /*uri*/, const std::string& /*error*/>;

    void Load(Copy copy, std::string_view relativePath, OnBytes onBytes, OnError onError);
    void ReadReadOnlyList();
    void OnReadOnlyListHandled();
    void ReadReadWriteList();
    void Refresh();
    void StartFirstCopy(const File& file);
    void Classify();
    void Download(const File& file);
    File DownloadedFile(const framework::DownloadEventArgs& event) const;
    void OnDownloadSuccess(const framework::DownloadSuccessEventArgs& event);
    void OnDownloadFailure(const framework::DownloadFailureEventArgs& event);

    static constexpr int m_UpdateRetryCount = 3;

    Texts m_texts;
    Files m_readOnly;
    Files m_readWrite;
    bool m_ReadOnlyVersionReady = false;
    bool m_ReadWriteVersionReady = false;
    bool m_IsLoadReadOnlyVersion = false;
    bool m_FailureFlag = false; // A download has failed for good; nothing more is taken up.
    int m_MoveingCount = 0;     // First copies still to be written.
    base::OrderedMap<std::string, File> m_needUpdate;
    Files m_downloading;
    std::vector<Fetched> m_fetched;
    // What the reading of each download under way found, by key, once its check has run.
    std::map<std::string, std::shared_ptr<std::string>> m_readings;
    base::Action<> m_onInit;
    VersionListCompleteCallback m_CheckVersionListCompleteCallback;
    base::Action<bool> m_onUpdated;
};

} // namespace startup
