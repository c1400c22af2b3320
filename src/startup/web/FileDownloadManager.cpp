/*
 * Runs two queues of work that are joined by a callback. Update advances the size tasks, one HEAD
 * request at a time, and adds up what the servers report. A download task first waits inside the
 * callbacks of its own size task; when that reports, StartDownloads hands the files to the
 * framework and files the task. From then on the framework's events drive it, matched to the task
 * by download id, so InitDownload must have subscribed before downloads run.
 */
#include "startup/web/FileDownloadManager.h"

#include "base/Log.h"
#include "base/Text.h"
#include "engine/net/Http.h"
#include "framework/event/EventComponent.h"
#include "framework/net/DownloadComponent.h"
#include "startup/launch/GameEntry.h"
#include "startup/update/FileUtils.h"

namespace startup {
namespace {

using namespace framework;

constexpr int kSizeRetryCount = 2;
// More than any file is, and little enough that a server's claims cannot overflow the sum.
constexpr std::int64_t kLargestSize = std::int64_t{1} << 40;

// Throws when the address yields no file name. AddFileDownload builds its paths with this before
// it creates a task, so a bad address leaves nothing half started.
std::string PathIn(const std::string& folder, const std::string& url) {
    const std::optional<std::string> name = FileUtils::GetAssetBundleNameByUrl(url);
    if (!name) throw std::invalid_argument(fmt::format("'{}' ends in no file name.", url));
    return FileUtils::Combine({folder, *name});
}

} // namespace

// The first match is the only one, since AddFileDownload refuses a repeated address.
std::optional<std::string> FileDownloadTask::GetFolderPathByKey(const std::string& url) const {
    const auto found = std::ranges::find(m_DownloadUrls, url, &DownloadList::value_type::first);
    return found == m_DownloadUrls.end() ? std::nullopt : std::optional(found->second);
}

void FileDownloadManager::InitDownload() {
    GameEntry::Event()->Subscribe<DownloadUpdateEventArgs>({this, &FileDownloadManager::OnDownloadUpdate});
    GameEntry::Event()->Subscribe<DownloadSuccessEventArgs>({this, &FileDownloadManager::OnDownloadSuccess});
    GameEntry::Event()->Subscribe<DownloadFailureEventArgs>({this, &FileDownloadManager::OnDownloadFailure});
}

// Must name the same event and method pairs as InitDownload; a subscription added there needs its
// counterpart here.
void FileDownloadManager::ShutdownDownload() {
    GameEntry::Event()->Unsubscribe<DownloadUpdateEventArgs>({this, &FileDownloadManager::OnDownloadUpdate});
    GameEntry::Event()->Unsubscribe<DownloadSuccessEventArgs>({this, &FileDownloadManager::OnDownloadSuccess});
    GameEntry::Event()->Unsubscribe<DownloadFailureEventArgs>({this, &FileDownloadManager::OnDownloadFailure});
}

// Only queues the work; the first request leaves in a later Update. Ids are incremented before
// use, so the first is 1. The map keeps its elements in place, so tasks added meanwhile do not
// move the one being requested.
int FileDownloadManager::GetAllFileSize(const Urls& urls, int retryCount, bool isAutoRecycle, base::Any userData,
                                        FileSizeCallbacks callbacks) {
    FileSizeTask& task = m_DicTasks[++m_lastSizeTaskId];
    task.m_SerialId = m_lastSizeTaskId;
    task.m_RetryCount = retryCount;
    task.m_DownloadUrls.assign(urls.begin(), urls.end());
    task.m_IsAutoRecycle = isAutoRecycle;
    task.m_UserData = std::move(userData);
    task.m_callbacks = std::move(callbacks);
    return task.m_SerialId;
}

int FileDownloadManager::GetAllFileSize(const Urls& urls, int retryCount, base::Any userData,
                                        FileSizeCallbacks callbacks) {
    return GetAllFileSize(urls, retryCount, true, std::move(userData), std::move(callbacks));
}

int FileDownloadManager::GetAllFileSize(const std::string& url, int retryCount, bool isAutoRecycle, base::Any userData,
                                        FileSizeCallbacks callbacks) {
    return GetAllFileSize(Urls{url}, retryCount, isAutoRecycle, std::move(userData), std::move(callbacks));
}

int FileDownloadManager::GetAllFileSize(const std::string& url, int retryCount, base::Any userData,
                                        FileSizeCallbacks callbacks) {
    return GetAllFileSize(url, retryCount, true, std::move(userData), std::move(callbacks));
}

const FileSizeTask* FileDownloadManager::FindFileSizeTask(int serialId) const {
    return m_DicTasks.contains(serialId) ? &m_DicTasks.at(serialId) : nullptr;
}

void FileDownloadManager::RemoveAllFileSizeTask(int serialId) {
    m_DicTasks.erase(serialId);
}

// Takes one step per call: pick a task, send its next request, or finish it. The map is ordered by
// id, so the oldest waiting task goes first.
void FileDownloadManager::Update() {
    FileSizeTask* task = m_CurRequestSizeTask;
    if (!task) {
        const auto next =
            std::ranges::find_if(m_DicTasks, [](const auto& each) { return each.second.IsWaitRequest(); });
        if (next == m_DicTasks.end()) return;
        m_CurRequestSizeTask = &next->second;
        return next->second.StartRequestAllFilesSize();
    }
    // This test must precede the one for an empty list. The list is already empty while the last
    // request is in flight, and finishing then would report a sum without that file.
    if (m_sizeRequest.IsPending()) return;
    if (task->m_DownloadUrls.empty()) return FinishSizeTask();
    // The coroutine takes the address by value, so removing it from the list leaves the running
    // request its own copy.
    m_sizeRequest = RequestSize(task, task, task->m_DownloadUrls.front());
    task->m_DownloadUrls.pop_front();
}

base::Task<> FileDownloadManager::RequestSize(base::Owner, FileSizeTask* task, std::string url) {
    engine::HttpResponse response;
    // A count of 2 gives up to three tries, and a negative count still gives one.
    for (int retries = 0; retries <= std::max(task->m_RetryCount, 0); ++retries) {
        response = co_await engine::Http::Send({url, "HEAD"});
        if (!response.Ok()) continue;
        // A missing or unreadable length counts as 0 and is not retried. With each size capped at
        // 2^40, it would take 2^23 files, over eight million, for the sum to reach 2^63.
        const auto size = base::ParseInt64(engine::FindHeader(response.headers, "Content-Length").value_or(""));
        co_return task->AddFileSize(std::clamp<std::int64_t>(size.value_or(0), 0, kLargestSize));
    }

    const std::string message = "Url:" + url + " Error retrieving size: " + response.error;
    base::LogLine(base::LogLevel::Info, message);
    // Only the first address to fail is reported, with the sum so far. The remaining addresses are
    // still requested, but the flag keeps FinishSizeTask from reporting success as well.
    if (!std::exchange(task->m_RequsetFailed, true))
        task->m_callbacks.failed({task->m_SerialId, task->m_AllFileSize, message, task->m_UserData});
}

void FileDownloadManager::FinishSizeTask() {
    // Cleared before the callback, so that the next Update can pick another task.
    FileSizeTask& task = *std::exchange(m_CurRequestSizeTask, nullptr);
    task.m_IsStartRequest = false;
    task.m_IsRequestAllFilesSize = true;
    // Kept here until the callback is done.
    const auto recycled =
        task.m_IsAutoRecycle ? m_DicTasks.extract(task.m_SerialId) : decltype(m_DicTasks)::node_type();
    // An empty address list also arrives here and succeeds with a length of 0.
    if (!task.m_RequsetFailed) task.m_callbacks.success({task.m_SerialId, task.m_AllFileSize, "", task.m_UserData});
}

int FileDownloadManager::AddFileDownload(DownloadList urlsDic, FileDownloadCallbacks callbacks) {
    Urls urls;
    for (const auto& [url, path] : urlsDic) {
        // Checked before an id is taken, so a refused list changes nothing.
        if (std::ranges::count(urls, url) > 0) throw std::invalid_argument(fmt::format("'{}' is named twice.", url));
        urls.push_back(url);
    }

    FileDownloadTask task;
    task.m_SerialId = ++m_lastDownloadTaskId;
    task.m_DownloadUrls = std::move(urlsDic);
    task.m_callbacks = std::move(callbacks);
    // A size that cannot be had only makes the progress inexact, so the files are fetched either way.
    const OnFilesSizeCallback start{
        this, [this, task](const FileSizeArgs& size) { StartDownloads(task, size.CurrentLength); }};
    // Both outcomes lead to StartDownloads, and just one of them runs, so the files are started
    // once. The id returned below comes from a separate counter and is not the size task's id.
    // Until the sizes are in, FindDownloadTaskBySerialId cannot find this task.
    GetAllFileSize(urls, kSizeRetryCount, {}, {start, start});
    return task.m_SerialId;
}

int FileDownloadManager::AddFileDownload(const Urls& urls, const std::string& folderPath,
                                         FileDownloadCallbacks callbacks) {
    std::vector<std::string> paths;
    for (const std::string& url : urls)
        paths.push_back(PathIn(folderPath, url));
    return AddFileDownload(urls, paths, std::move(callbacks));
}

// Pairs by position. The entries are full file paths, as they reach AddDownload unchanged. Too few
// of them make at() throw, and surplus ones are ignored.
int FileDownloadManager::AddFileDownload(const Urls& urls, const std::vector<std::string>& folderPaths,
                                         FileDownloadCallbacks callbacks) {
    DownloadList files;
    for (size_t i = 0; i < urls.size(); ++i)
        files.emplace_back(urls[i], folderPaths.at(i));
    return AddFileDownload(std::move(files), std::move(callbacks));
}

FileDownloadManager::Urls FileDownloadManager::CheckLocalFile(const Urls& urls, const std::string& folderPath) {
    Urls missing = urls;
    std::erase_if(missing, [&](const std::string& url) { return FileUtils::ExistsFile(PathIn(folderPath, url)); });
    return missing;
}

void FileDownloadManager::StartDownloads(FileDownloadTask task, std::int64_t totalLength) {
    task.m_TotalLength = totalLength;
    for (const auto& [url, path] : task.m_DownloadUrls) {
        const int id = GameEntry::Download()->AddDownload(path, url);
        // This map keeps finished downloads too, so their events still lead to the task; the set
        // below shrinks as files finish.
        task.m_DicDownloadSerialIds[id] = url;
        task.m_ListDownloadSerialIds.insert(id);
    }
    m_DicFileDownloadTasks.emplace(task.SerialId(), std::move(task));
}

FileDownloadTask* FileDownloadManager::FindDownloadTaskBySerialId(int serialId) {
    for (auto& [id, task] : m_DicFileDownloadTasks)
        if (task.m_DicDownloadSerialIds.contains(serialId)) return &task;
    return nullptr;
}

// Zero is free to mean "none" because task ids start at 1. OnDownloadFailure relies on this:
// extracting key 0 gives an empty node.
int FileDownloadManager::FindDownloadTaskIndexBySerialId(int serialId) {
    const FileDownloadTask* task = FindDownloadTaskBySerialId(serialId);
    return task ? task->SerialId() : 0;
}

void FileDownloadManager::OnDownloadUpdate(const DownloadUpdateEventArgs& event) {
    FileDownloadTask* task = FindDownloadTaskBySerialId(event.SerialId);
    if (!task) return;
    // The length replaces the previous one for this download, as it is a running count and not an
    // increment. Two files at 300 and 500 bytes give 800; when the first reports 400, the sum is
    // 900.
    task->m_DicDownloadUpdateSerialIds[event.SerialId] = event.CurrentLength;
    std::int64_t received = 0;
    for (const auto& [id, length] : task->m_DicDownloadUpdateSerialIds)
        received += length;
    task->m_callbacks.update({event.SerialId, task->m_TotalLength, received});
}

void FileDownloadManager::OnDownloadSuccess(const DownloadSuccessEventArgs& event) {
    FileDownloadTask* task = FindDownloadTaskBySerialId(event.SerialId);
    if (!task) return;
    task->m_CurrentLength += event.CurrentLength;
    base::Log(base::LogLevel::Info, "TaskCurLen{}", task->m_CurrentLength);
    // With downloads 4 and 5, the success of 4 leaves 5 in the set and returns; the success of 5
    // empties it and runs the callback, which therefore carries the id of the last file to finish.
    task->m_ListDownloadSerialIds.erase(event.SerialId);
    if (!task->m_ListDownloadSerialIds.empty()) return;
    task->m_DicDownloadUpdateSerialIds.clear();
    task->m_callbacks.success({event.SerialId, task->m_TotalLength, task->m_CurrentLength});
}

void FileDownloadManager::OnDownloadFailure(const DownloadFailureEventArgs& event) {
    // Taken out of the map before the siblings are cancelled, so later events of this task find
    // nothing and the failure is told once. The extracted node keeps the task alive for the
    // callback.
    const auto failed = m_DicFileDownloadTasks.extract(FindDownloadTaskIndexBySerialId(event.SerialId));
    if (!failed) return;
    const FileDownloadTask& task = failed.mapped();
    for (const int id : task.m_ListDownloadSerialIds)
        GameEntry::Download()->RemoveDownload(id);
    task.m_callbacks.failed({event.SerialId, task.m_TotalLength, task.m_CurrentLength, event.ErrorMessage});
}

} // namespace startup
