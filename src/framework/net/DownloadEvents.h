// The queued events of DownloadComponent: a start, any number of updates, then a success or a failure.
#pragma once

#include "base/Any.h"

#include <cstdint>
#include <string>

namespace framework {

struct DownloadEventArgs {
    int SerialId = 0;
    std::string DownloadPath;
    std::string DownloadUri;
    std::int64_t CurrentLength = 0;
    base::Any UserData;
};

struct DownloadStartEventArgs : DownloadEventArgs {};
struct DownloadUpdateEventArgs : DownloadEventArgs {};
struct DownloadSuccessEventArgs : DownloadEventArgs {};

struct DownloadFailureEventArgs : DownloadEventArgs {
    std::string ErrorMessage;
};

} // namespace framework
