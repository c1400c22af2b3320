// One entry of "ConfigVersion.xml": a table's data file.
#pragma once

#include "base/OrderedMap.h"
#include "startup/update/VersionedFile.h"

namespace startup {

struct ConfigInfo : VersionedFile {
    std::string NameWithoutExtension;
    std::string Extension;
    std::string Path; // The key: "tolv_tbitem.bytes".
    std::string Size; // In kibibytes.
    std::string HashCode;

    const std::string& Key() const override { return Path; }
    std::string StoredCrc() const override { return HashCode; }
    int64_t DownloadLength() const override;
    int64_t LongestDownload() const override;
    std::string HashedPath() const override;
    std::string PlainPath() const override;

    // The two file names that the table loader goes by.
    std::string HashedName() const { return NameWithoutExtension + "." + HashCode + Extension; }
    std::string PlainName() const { return NameWithoutExtension + Extension; }

protected:
    std::vector<std::string> Paths() const override { return {Name, HashedPath(), HashedName(), PlainName()}; }
};

using ConfigInfoMap = base::OrderedMap<std::string, std::shared_ptr<ConfigInfo>>;

} // namespace startup
