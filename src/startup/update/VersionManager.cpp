/*
 * Compares the packaged file list with the updatable one, works out which files differ, and
 * downloads those. CheckVersionList reads both lists and Refresh reports whether they agree;
 * CheckFiles then has Classify fill m_needUpdate, from which UpdateFiles picks its downloads, so
 * the check has to come before the update. Results return through the download events, which take
 * files off m_downloading until none is left or one has failed for good. Derived classes supply
 * the folder, the list format and the rules for refusing or accepting a file.
 */
#include "startup/update/VersionManager.h"

#include "base/Files.h"
#include "base/Format.h"
#include "framework/event/EventComponent.h"
#include "framework/net/DownloadComponent.h"
#include "framework/resource/ResourceComponent.h"
#include "startup/launch/GameEntryMain.h"
#include "startup/runtime/Logger.h"
#include "startup/update/FileUtils.h"
#include "startup/update/TolvSettingsUtils.h"

namespace startup {
namespace {

[[noreturn]] void ThrowLoadFailure(const char* format, const std::string& uri, const std::string& error) {
    throw std::runtime_error(base::Format(format, uri, error.empty() ? "<Empty>" : error));
}

} // namespace

VersionManager::VersionManager(Texts texts) : m_texts(texts) {
    framework::EventComponent& events = *GameEntryMain::Event();
    events.Subscribe<framework::DownloadSuccessEventArgs>({m_life, this, &VersionManager::OnDownloadSuccess});
    events.Subscribe<framework::DownloadFailureEventArgs>({m_life, this, &VersionManager::OnDownloadFailure});
}

void VersionManager::InitVersion(base::Action<> onComplete) {
    m_onInit = std::move(onComplete);
    ReadReadOnlyList();
}

// The callback is stored before the reads start, since their handlers end in Refresh, which calls
// it. The reads may finish in either order: Refresh returns early until both lists are ready.
void VersionManager::CheckVersionList(VersionListCompleteCallback onComplete) {
    m_MoveingCount = 0;
    m_CheckVersionListCompleteCallback = std::move(onComplete);
    ReadReadOnlyList();
    ReadReadWriteList();
}

void VersionManager::CheckFiles(const Filter& wanted, const CheckCompleteCallback& onComplete) {
    if (ListsAgree()) return onComplete(0, 0);
    Classify();
    int count = 0;
    int64_t length = 0;
    for (const auto& [key, file] : m_needUpdate) {
        if (!wanted(*file)) continue;
        ++count;
        length += file->DownloadLength();
    }
    onComplete(count, length);
}

void VersionManager::UpdateFiles(const Filter& wanted, base::Action<bool> onComplete) {
    m_onUpdated = std::move(onComplete);
    m_downloading.clear();
    m_fetched.clear();
    // The whole batch is listed before the first download starts, because OnDownloadSuccess takes
    // an empty m_downloading to mean that the update is finished.
    for (const auto& [key, file] : m_needUpdate)
        if (wanted(*file)) m_downloading.push_back(file);
    if (m_downloading.empty()) return m_onUpdated(true);
    for (const File& file : m_downloading)
        Download(file);
}

VersionManager::File VersionManager::FindByKey(std::string_view key) const {
    const auto found = std::ranges::find(FilesInUse(), key, &VersionedFile::Key);
    return found == FilesInUse().end() ? nullptr : *found;
}

// Packaged files are stored under their hashed path and downloaded ones under their plain path, so
// the flag that Classify sets picks both folder and name. The format pointer is kept until the
// load ends and must outlive it, as a string literal does.
void VersionManager::LoadCurrentCopy(const VersionedFile& file, OnBytes onLoaded, const char* failureFormat) {
    const OnError onError = [failureFormat](const std::string& uri, const std::string& error) {
        ThrowLoadFailure(failureFormat, uri, error);
    };
    if (file.IsLoadReadOnly)
        Load(Copy::ReadOnly, file.HashedPath(), std::move(onLoaded), onError);
    else
        Load(Copy::ReadWrite, file.PlainPath(), std::move(onLoaded), onError);
}

std::string VersionManager::UnnotedRefusal(const VersionedFile& file) {
    return "'" + file.Name + "' was not put in place, as the note that it is on trial could not be written";
}

std::string VersionManager::LocalPath(Copy copy, std::string_view relativePath) const {
    const framework::ResourceComponent& resources = *GameEntryMain::Resource();
    return FileUtils::Combine(
        {copy == Copy::ReadOnly ? resources.ReadOnlyPath() : resources.ReadWritePath(), Folder(), relativePath});
}

void VersionManager::Load(Copy copy, std::string_view relativePath, OnBytes onBytes, OnError onError) {
    FileUtils::LoadBytesCo(
        FileUtils::GetRemotePath(LocalPath(copy, relativePath)),
        {{m_life, [onBytes](const std::string&, const std::string& bytes, float, const base::Any&) { onBytes(bytes); }},
         {m_life,
          [onError](const std::string& uri, const std::string& error, const base::Any&) { onError(uri, error); }}});
}

void VersionManager::ReadReadOnlyList() {
    const auto onBytes = [this](const std::string& bytes) {
        m_readOnly = Parse(FileUtils::BinToUtf8(bytes), Copy::ReadOnly);
        m_IsLoadReadOnlyVersion = true;
        OnReadOnlyListHandled();
    };
    const auto onMissing = [this] {
        if (m_ReadOnlyVersionReady) throw std::runtime_error("Read-only version has been parsed.");
        OnReadOnlyListHandled();
    };
    Load(Copy::ReadOnly, ListFileName(), onBytes, onMissing);
}

void VersionManager::OnReadOnlyListHandled() {
    m_ReadOnlyVersionReady = true;
    m_onInit();
    Refresh();
}

void VersionManager::ReadReadWriteList() {
    const auto onBytes = [this](const std::string& bytes) {
        m_readWrite = Parse(FileUtils::BinToUtf8(bytes), Copy::ReadWrite);
        // Set after Parse, so that a list that throws while being parsed does not count as ready.
        // Unlike the packaged list, this one has to be there: failing to load it throws.
        m_ReadWriteVersionReady = true;
        m_IsLoadReadOnlyVersion = false;
        Refresh();
    };
    const auto onError = [](const std::string& uri, const std::string& error) {
        ThrowLoadFailure("Updatable version list '{0}' is invalid, error message is '{1}'.", uri, error);
    };
    Load(Copy::ReadWrite, ListFileName(), onBytes, onError);
}

// Lists that differ are reported at once. If they agree, files missing from the writable folder
// are first copied out of the package: with two of five missing, m_MoveingCount rises to 2 and the
// second finished copy reports Updated. With none missing, the last line here does.
void VersionManager::Refresh() {
    if (!m_ReadOnlyVersionReady || !m_ReadWriteVersionReady) return;
    m_IsLoadReadOnlyVersion = false;
    if (!ListsAgree()) return m_CheckVersionListCompleteCallback(CheckVersionListResult::NeedUpdate);

    for (const File& file : m_readWrite)
        if (!FileUtils::ExistsFile(LocalPath(Copy::ReadWrite, file->HashedPath()))) StartFirstCopy(file);
    if (m_MoveingCount == 0) m_CheckVersionListCompleteCallback(CheckVersionListResult::Updated);
}

void VersionManager::StartFirstCopy(const File& file) {
    ++m_MoveingCount;
    const auto onBytes = [this, file](const std::string& bytes) {
        // Written before the count drops, so Updated is not reported while the last copy is still
        // to be saved.
        base::WriteFile(LocalPath(Copy::ReadWrite, file->HashedPath()), bytes);
        if (--m_MoveingCount == 0) m_CheckVersionListCompleteCallback(CheckVersionListResult::Updated);
    };
    const auto onError = [this](const std::string&, const std::string& error) {
        Logger::Error(m_texts.firstCopyFailed + error);
    };
    Load(Copy::ReadOnly, file->HashedPath(), onBytes, onError);
}

void VersionManager::Classify() {
    m_needUpdate.clear();
    for (const File& file : m_readWrite) {
        // Both key and CRC must match. A table packaged with CRC 10 and listed now with 10 is read
        // from the package; listed with 11, it goes on to the checks below.
        file->IsLoadReadOnly = std::ranges::any_of(m_readOnly, [&](const File& packaged) {
            return packaged->Key() == file->Key() && packaged->StoredCrc() == file->StoredCrc();
        });
        // These cheap tests come before the file on disk is read. RefuseUnfetched comes last, so
        // that it is asked about files that would otherwise be downloaded.
        if (file->IsLoadReadOnly || SetAside(*file)) continue;
        // Read in pieces, so that a large download is not held whole at every launch to be told that it is there.
        if (!file->MatchesFile(LocalPath(Copy::ReadWrite, file->PlainPath())) && !RefuseUnfetched(*file))
            m_needUpdate.emplace(file->Key(), file);
    }
}

// To the disk as it comes, and checked there in pieces, so that a large file is never held whole.
void VersionManager::Download(const File& file) {
    // A new string for each attempt, shared with the check below, which fills it through its own
    // pointer without touching the manager. A retry therefore does not pick up the reading of an
    // earlier attempt.
    const auto reading = m_readings[file->Key()] = std::make_shared<std::string>();
    const auto verify = [file, read = ReadingOf(*file), reading](const std::filesystem::path& received,
                                                                 const std::filesystem::path& checked) {
        // The rename comes last, so a file with the wrong CRC, or one that the reading rejects by
        // throwing, does not reach its checked name.
        if (!file->MatchesFile(received))
            throw std::runtime_error("The download of '" + file->Name + "' does not have the listed CRC.");
        if (read) *reading = read(received);
        std::filesystem::rename(received, checked);
    };
    // Noted before it takes its place. One that is read with the others lies beside its place until they have been,
    // and Accept notes it as it puts it there.
    const bool together = static_cast<bool>(ReadingOf(*file));
    framework::DownloadComponent::MainThreadCheck note;
    if (!together)
        note = [this, file](const std::filesystem::path&) {
            if (!Installed(*file)) throw std::runtime_error(UnnotedRefusal(*file));
            return true;
        };
    // The server stores files by hashed path, while the local copy takes the plain one. A file
    // awaiting Accept ends in ".fetched", so the copy already in place stays untouched; Classify
    // does not look at that name.
    const std::string place = LocalPath(Copy::ReadWrite, file->PlainPath());
    GameEntryMain::Download()->AddFileDownload(
        together ? place + ".fetched" : place,
        TolvSettingsUtils::GetResDownLoadPath(FileUtils::Combine({Folder(), file->HashedPath()})), file, verify,
        file->LongestDownload(), note);
}

// Null unless the event concerns this manager's running update.
VersionManager::File VersionManager::DownloadedFile(const framework::DownloadEventArgs& event) const {
    const File file = event.UserData.Shared<VersionedFile>();
    // The entry itself is compared, not its name, so another manager's download of a like-named
    // file is ignored. Once the failure flag is set, late events no longer reach the callback.
    return !m_FailureFlag && std::ranges::count(m_downloading, file) > 0 ? file : nullptr;
}

void VersionManager::OnDownloadSuccess(const framework::DownloadSuccessEventArgs& event) {
    const File file = DownloadedFile(event);
    if (!file) return;
    if (ReadingOf(*file)) m_fetched.push_back({file, event.DownloadPath, *m_readings.at(file->Key())});
    m_needUpdate.erase(file->Key());
    std::erase(m_downloading, file);
    if (!m_downloading.empty()) return;
    // Runs when the last download is in, so Accept gets the whole batch and can check files
    // against each other. An empty answer means success; otherwise it is the reason that is
    // logged.
    const std::string failed = m_fetched.empty() ? std::string() : Accept(std::exchange(m_fetched, {}));
    if (failed.empty()) return m_onUpdated(true);
    m_FailureFlag = true;
    m_onUpdated(false);
    Logger::Error(m_texts.updateFailed + failed);
}

void VersionManager::OnDownloadFailure(const framework::DownloadFailureEventArgs& event) {
    const File file = DownloadedFile(event);
    if (!file) return;
    // The count is kept on the entry. Starting from 0 with a limit of 3, a file gets four attempts
    // in all, and stays in m_downloading meanwhile, so the update cannot finish without it.
    if (file->RetryCount < m_UpdateRetryCount) {
        ++file->RetryCount;
        return Download(file);
    }
    m_FailureFlag = true;
    m_onUpdated(false);
    Logger::Error(m_texts.updateFailed + event.ErrorMessage);
}

} // namespace startup
