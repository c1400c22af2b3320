// The records of "AssembliesVersion.dat": a JSON array of modules, a line of hyphens, and a JSON array of the ranges
// that the supplementary modules take up inside the merged one. The client reads the list and the pack tool writes it.
#pragma once

#include "base/Fields.h"
#include "startup/update/VersionedFile.h"

#include <memory>
#include <vector>

namespace startup {

struct AssemblyInfo : VersionedFile {
    std::string PathRoot;
    std::string GroupName;
    int32_t HashCode = 0; // Of the module itself; the two below are of the stored, compressed file.
    int64_t Length = 0;
    int32_t CompressedHashCode = 0;
    int64_t CompressedLength = 0;

    static constexpr bool kIgnoreKeyCase = true;
    VORLEK_FIELDS(Name, PathRoot, GroupName, HashCode, Length, CompressedHashCode, CompressedLength, IsLoadReadOnly,
                  RetryCount)

    // Comes from the settings, not from the list.
    std::string Extension;

    const std::string& Key() const override { return Name; }
    std::string StoredCrc() const override { return std::to_string(CompressedHashCode); }
    int64_t DownloadLength() const override;
    int64_t LongestDownload() const override;
    // As far as the stored module is unpacked.
    std::size_t LongestModule() const;
    std::string HashedPath() const override;
    std::string PlainPath() const override;
};

struct AssemblyFileData {
    std::string Name;
    int64_t StartPosition = 0;
    int64_t EndPosition = 0; // Of the last byte.

    static constexpr bool kIgnoreKeyCase = true;
    VORLEK_FIELDS(Name, StartPosition, EndPosition)

    static std::string GetSeparator() { return "\n" + std::string(21, '-') + "\n"; }
    static std::string GetMergedFileName() { return "Merged.dll"; }
};

// Two records are the same module if name and hash agree.
struct AssembliesComparer {
    bool operator()(const std::shared_ptr<VersionedFile>& a, const std::shared_ptr<VersionedFile>& b) const;
};

} // namespace startup
