// Downloads a set of files as one task with one progress, or only asks how large they are. It needs a
// FileDownloadManager on its node, which documents the operations. There is one: GameEntry::FileDownload().
#pragma once

#include "engine/layout/Reflect.h"
#include "framework/FrameworkComponent.h"
#include "startup/web/FileDownloadManager.h"

namespace startup {

class FileDownloadComponent : public framework::FrameworkComponent {
    VORLEK_COMPONENT(FileDownloadComponent, framework::FrameworkComponent);

public:
    using Urls = FileDownloadManager::Urls;

    int GetAllFileSize(const Urls& urls, FileSizeCallbacks callbacks);
    int GetAllFileSize(const Urls& urls, int retryCount, bool isAutoRecycle, FileSizeCallbacks callbacks);
    int GetAllFileSize(const std::string& url, FileSizeCallbacks callbacks);
    int GetAllFileSize(const std::string& url, int retryCount, bool isAutoRecycle, FileSizeCallbacks callbacks);

    int AddFileDownload(DownloadList urlsDic, FileDownloadCallbacks callbacks = {});
    int AddFileDownload(const Urls& urls, const std::string& folderPath, FileDownloadCallbacks callbacks = {});
    int AddFileDownload(const Urls& urls, const std::vector<std::string>& folderPaths,
                        FileDownloadCallbacks callbacks = {});

    // Leaves out the files that the folder holds. Answers 0, and calls nobody, if it holds them all.
    int AddFileDownloadWithoutLocalFile(const Urls& urls, const std::string& folderPath,
                                        FileDownloadCallbacks callbacks = {});
    // With full paths every file is downloaded.
    int AddFileDownloadWithoutLocalFile(const Urls& urls, const std::vector<std::string>& folderPaths,
                                        FileDownloadCallbacks callbacks = {});
    static Urls CheckLocalFileDownload(const Urls& urls, const std::string& folderPath);

protected:
    void OnCreate() override;

private:
    int m_RetryCount = 2;
    VORLEK_PROPERTIES(m_RetryCount);

    base::Ref<FileDownloadManager> m_FileDownloadManager;
};

} // namespace startup
