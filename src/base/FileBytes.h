// Files too large to hold whole, read and written in pieces of a fixed size, so that what they cost in memory does not
// grow with them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

namespace base {

struct FileDigest {
    std::int64_t length = 0;
    std::uint32_t crc32 = 0;

    bool operator==(const FileDigest&) const = default;
};

/// Nothing if the file cannot be read.
[[nodiscard]] std::optional<FileDigest> DigestFile(const std::filesystem::path& path);

/// Unpacks a zlib or gzip file into `to`, replacing it, and answers what was written. Nothing, and no file, if the
/// stream is damaged, goes on past `limit` bytes, which is as far as it is unpacked, or cannot be read or written;
/// base::DiskFull, and no file, if the device has no room for it.
[[nodiscard]] std::optional<FileDigest> DecompressFile(const std::filesystem::path& from,
                                                       const std::filesystem::path& to, std::int64_t limit);

} // namespace base
