// "ResourceVersion.txt": the newest game version, and what is needed to fetch and verify the newest resource list.
#pragma once

#include "base/Fields.h"

#include <string>

namespace startup {

struct VersionInfo {
    bool ForceUpdateGame = false;
    std::string LatestGameVersion;
    int InternalGameVersion = 0;
    int InternalResourceVersion = 0;
    std::string GameUpdateUrl;
    int VersionListLength = 0;
    int VersionListHashCode = 0;
    int VersionListZipLength = 0;
    int VersionListZipHashCode = 0;

    VORLEK_FIELDS(ForceUpdateGame, LatestGameVersion, InternalGameVersion, InternalResourceVersion, GameUpdateUrl,
                  VersionListLength, VersionListHashCode, VersionListZipLength, VersionListZipHashCode)
};

} // namespace startup
