// The two kinds of work that FileDownloadManager holds, and what their callbacks are told. Lengths are bytes.
#pragma once

#include "base/Any.h"
#include "base/Delegate.h"

#include <cstdint>
#include <deque>
#include <map>
#include <set>

namespace startup {

struct FileSizeArgs {
    int SerialId = 0; // The size task's.
    std::int64_t CurrentLength = 0;
    std::string ErrorMessage;
    base::Any UserData;
};

struct FileDownloadArgs {
    int SerialId = 0; // That of the framework download whose event this is.
    std::int64_t TotalLength = 0;
    std::int64_t CurrentLength = 0;
    std::string ErrorMessage = {};
    base::Any UserData = {}; // A download task carries none.
};

using OnFilesSizeCallback = base::Action<const FileSizeArgs&>;
using OnFileDownloadEvent = base::Action<const FileDownloadArgs&>;

struct FileSizeCallbacks {
    OnFilesSizeCallback success = {};
    OnFilesSizeCallback failed = {};
};

struct FileDownloadCallbacks {
    OnFileDownloadEvent success = {};
    OnFileDownloadEvent update = {};
    OnFileDownloadEvent failed = {};
};

// Addresses with their local paths, in the order they are downloaded.
using DownloadList = std::vector<std::pair<std::string, std::string>>;

// Asks the server for the sizes of some files, one after another. A request in flight dies with its task.
class FileSizeTask : public base::Object {
public:
    bool IsWaitRequest() const { return m_IsWaitRequestAllFilesSize; }
    bool IsRequesting() const { return m_IsStartRequest; }
    bool IsFinishRequest() const { return m_IsRequestAllFilesSize; }

    void StartRequestAllFilesSize() {
        m_IsWaitRequestAllFilesSize = false;
        m_IsStartRequest = true;
    }
    void StopRequestAllFilesSize() { m_IsWaitRequestAllFilesSize = false; }
    void AddFileSize(std::int64_t size) { m_AllFileSize += size; }

private:
    friend class FileDownloadManager;

    int m_SerialId = 0;
    int m_RetryCount = 0;
    std::deque<std::string> m_DownloadUrls;
    std::int64_t m_AllFileSize = 0;
    FileSizeCallbacks m_callbacks;
    base::Any m_UserData;
    bool m_IsWaitRequestAllFilesSize = true;
    bool m_IsStartRequest = false;
    bool m_IsRequestAllFilesSize = false;
    bool m_IsAutoRecycle = true;
    bool m_RequsetFailed = false;
};

// Some files that succeed or fail together.
class FileDownloadTask {
public:
    int SerialId() const { return m_SerialId; }
    std::optional<std::string> GetFolderPathByKey(const std::string& url) const;

private:
    friend class FileDownloadManager;

    int m_SerialId = 0;
    DownloadList m_DownloadUrls;
    FileDownloadCallbacks m_callbacks;
    // By framework download id: every download's address, those not yet finished, and the bytes received.
    std::map<int, std::string> m_DicDownloadSerialIds;
    std::set<int> m_ListDownloadSerialIds;
    std::map<int, std::int64_t> m_DicDownloadUpdateSerialIds;
    std::int64_t m_TotalLength = 0;
    std::int64_t m_CurrentLength = 0; // Of the finished files.
};

} // namespace startup
