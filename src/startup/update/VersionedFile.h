// One downloadable file as a version list describes it. Each exists in up to two copies: the one packed with the
// application, whose name carries its hash, and a downloaded one under its plain name in the writable folder. Its
// list and any download under way share the record; it is the user data of that download.
#pragma once

#include "base/Object.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace startup {

struct VersionedFile : base::Object {
    std::string Name;
    bool IsLoadReadOnly = true; // Which copy is the current one.
    int RetryCount = 0;

    // What identifies the file from one list to the next.
    virtual const std::string& Key() const = 0;
    // The CRC-32 of the stored file as a signed decimal.
    virtual std::string StoredCrc() const = 0;
    virtual int64_t DownloadLength() const = 0;
    // Past this many bytes a download of the file fails. Its listed length, where the list gives one to the byte.
    virtual int64_t LongestDownload() const { return DownloadLength(); }
    // Both are relative to the folder of the version list.
    virtual std::string HashedPath() const = 0;
    virtual std::string PlainPath() const = 0;

    bool Matches(std::string_view bytes) const;
    // The same of a file, read in pieces; false if it cannot be read.
    bool MatchesFile(const std::filesystem::path& path) const;
    // Lists come from outside. Throws if a path would leave the folder.
    void RequireSafePaths() const;

protected:
    // Every path that the record can be made to spell.
    virtual std::vector<std::string> Paths() const { return {Name, HashedPath(), PlainPath()}; }
};

} // namespace startup
