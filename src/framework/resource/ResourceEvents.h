// The queued events of a resource update. Names are those of packs; lengths are bytes as downloaded.
#pragma once

#include <string>

namespace framework {

struct ResourceUpdateStartEventArgs {
    std::string Name;
};

struct ResourceUpdateChangedEventArgs {
    std::string Name;
    int CurrentLength = 0;
};

struct ResourceUpdateSuccessEventArgs {
    std::string Name;
    int Length = 0;
};

// Another attempt follows while RetryCount is below TotalRetryCount.
struct ResourceUpdateFailureEventArgs {
    std::string Name;
    std::string DownloadUri;
    int RetryCount = 0;
    int TotalRetryCount = 0;
    std::string ErrorMessage;
};

// A pack of an installed update failed in use and was set aside; its last good copy is mounted in its place.
struct ResourceSetAsideEventArgs {
    std::string Name;
};

} // namespace framework
