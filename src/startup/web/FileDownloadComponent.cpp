/*
 * Forwards size queries and downloads to the manager that OnCreate looks up once and keeps. The
 * shorter size overloads end in the fuller ones, adding the configured retry count and automatic
 * recycling. No task state is held here: the ids handed back come from the manager, and the
 * callbacks travel on with the request. OnCreate has to run before a request is made, since
 * requests go through the stored pointer.
 */
#include "startup/web/FileDownloadComponent.h"

#include "startup/runtime/Logger.h"

namespace startup {

void FileDownloadComponent::OnCreate() {
    FrameworkComponent::OnCreate();
    m_FileDownloadManager = GetComponent<FileDownloadManager>();
    if (!m_FileDownloadManager)
        Logger::Error("In FileDownloadComponent, the FileDownloadManager must be on the gameObject");
}

int FileDownloadComponent::GetAllFileSize(const Urls& urls, FileSizeCallbacks callbacks) {
    return GetAllFileSize(urls, m_RetryCount, true, std::move(callbacks));
}

// The empty braces are the user data, so the callbacks see an empty UserData; a caller that needs
// context has to bind it into the callbacks themselves.
int FileDownloadComponent::GetAllFileSize(const Urls& urls, int retryCount, bool isAutoRecycle,
                                          FileSizeCallbacks callbacks) {
    return m_FileDownloadManager->GetAllFileSize(urls, retryCount, isAutoRecycle, {}, std::move(callbacks));
}

int FileDownloadComponent::GetAllFileSize(const std::string& url, FileSizeCallbacks callbacks) {
    return GetAllFileSize(url, m_RetryCount, true, std::move(callbacks));
}

int FileDownloadComponent::GetAllFileSize(const std::string& url, int retryCount, bool isAutoRecycle,
                                          FileSizeCallbacks callbacks) {
    return m_FileDownloadManager->GetAllFileSize(url, retryCount, isAutoRecycle, {}, std::move(callbacks));
}

int FileDownloadComponent::AddFileDownload(DownloadList urlsDic, FileDownloadCallbacks callbacks) {
    return m_FileDownloadManager->AddFileDownload(std::move(urlsDic), std::move(callbacks));
}

int FileDownloadComponent::AddFileDownload(const Urls& urls, const std::string& folderPath,
                                           FileDownloadCallbacks callbacks) {
    return m_FileDownloadManager->AddFileDownload(urls, folderPath, std::move(callbacks));
}

int FileDownloadComponent::AddFileDownload(const Urls& urls, const std::vector<std::string>& folderPaths,
                                           FileDownloadCallbacks callbacks) {
    return m_FileDownloadManager->AddFileDownload(urls, folderPaths, std::move(callbacks));
}

int FileDownloadComponent::AddFileDownloadWithoutLocalFile(const Urls& urls, const std::string& folderPath,
                                                           FileDownloadCallbacks callbacks) {
    // The folder is looked at once, during this call. If one of three files exists, the other two
    // become one task. Zero cannot be mistaken for a task, because the manager's ids start at 1.
    const Urls missing = CheckLocalFileDownload(urls, folderPath);
    return missing.empty() ? 0 : AddFileDownload(missing, folderPath, std::move(callbacks));
}

int FileDownloadComponent::AddFileDownloadWithoutLocalFile(const Urls& urls,
                                                           const std::vector<std::string>& folderPaths,
                                                           FileDownloadCallbacks callbacks) {
    return AddFileDownload(urls, folderPaths, std::move(callbacks));
}

FileDownloadComponent::Urls FileDownloadComponent::CheckLocalFileDownload(const Urls& urls,
                                                                          const std::string& folderPath) {
    return FileDownloadManager::CheckLocalFile(urls, folderPath);
}

} // namespace startup
