#include "startup/update/ConfigInfo.h"

#include "base/Math.h"
#include "startup/util/StringUtils.h"

namespace startup {

int64_t ConfigInfo::DownloadLength() const {
    return base::Clamp(StringUtils::ToLong(Size), 1, INT32_MAX) * 1024;
}

// A size in whole kibibytes may have been rounded either way, or down to 0 for a small file.
int64_t ConfigInfo::LongestDownload() const {
    return DownloadLength() + 1024;
}

std::string ConfigInfo::HashedPath() const {
    return "Datas/" + Name.substr(0, Name.rfind('.')) + "." + HashCode + Extension;
}

std::string ConfigInfo::PlainPath() const {
    return "Datas/" + Name;
}

} // namespace startup
