// Downloads sets of files: first their sizes, one size task at a time, then the files through the framework's
// downloads. It sits on the node of FileDownloadComponent, which is its public face.
#pragma once

#include "base/Ref.h"
#include "base/Task.h"
#include "engine/scene/Component.h"
#include "startup/web/FileDownloadTasks.h"

namespace framework {
struct DownloadFailureEventArgs;
struct DownloadSuccessEventArgs;
struct DownloadUpdateEventArgs;
} // namespace framework

namespace startup {

class FileDownloadManager : public engine::Component {
public:
    using Urls = std::vector<std::string>;

    // Each address is tried `retryCount` + 1 times, and one of the callbacks runs once. A task that does not recycle
    // itself stays until it is removed. Answers the size task's id.
    int GetAllFileSize(const Urls& urls, int retryCount, bool isAutoRecycle, base::Any userData,
                       FileSizeCallbacks callbacks);
    int GetAllFileSize(const Urls& urls, int retryCount, base::Any userData, FileSizeCallbacks callbacks);
    int GetAllFileSize(const std::string& url, int retryCount, bool isAutoRecycle, base::Any userData,
                       FileSizeCallbacks callbacks);
    int GetAllFileSize(const std::string& url, int retryCount, base::Any userData, FileSizeCallbacks callbacks);
    const FileSizeTask* FindFileSizeTask(int serialId) const;
    void RemoveAllFileSizeTask(int serialId);

    // Each answers the download task's id. They throw on a repeated address, on a missing path, and on an address whose
    // file name would leave the folder.
    int AddFileDownload(DownloadList urlsDic, FileDownloadCallbacks callbacks);
    int AddFileDownload(const Urls& urls, const std::string& folderPath, FileDownloadCallbacks callbacks);
    int AddFileDownload(const Urls& urls, const std::vector<std::string>& folderPaths, FileDownloadCallbacks callbacks);
    // The addresses whose file is not in the folder yet.
    static Urls CheckLocalFile(const Urls& urls, const std::string& folderPath);

    // By the id of one of its framework downloads; null, or 0, if there is none.
    FileDownloadTask* FindDownloadTaskBySerialId(int serialId);
    int FindDownloadTaskIndexBySerialId(int serialId);

    void InitDownload();
    void ShutdownDownload();

protected:
    void OnCreate() override { InitDownload(); }
    void Update() override;

private:
    base::Task<> RequestSize(base::Owner lifeOfTask, FileSizeTask* task, std::string url);
    void FinishSizeTask();
    void StartDownloads(FileDownloadTask task, std::int64_t totalLength);
    void OnDownloadUpdate(const framework::DownloadUpdateEventArgs& event);
    void OnDownloadSuccess(const framework::DownloadSuccessEventArgs& event);
    void OnDownloadFailure(const framework::DownloadFailureEventArgs& event);

    std::map<int, FileSizeTask> m_DicTasks;
    base::Ref<FileSizeTask> m_CurRequestSizeTask;
    base::Task<> m_sizeRequest;
    std::map<int, FileDownloadTask> m_DicFileDownloadTasks;
    int m_lastSizeTaskId = 0;
    int m_lastDownloadTaskId = 0;
};

} // namespace startup
