/*
 * Passes a file through a fixed buffer one piece at a time, either only measuring it or inflating
 * it into a second file, and answers with a length and CRC-32. Both public functions take their
 * input from ReadPiece and stop at its 0 or -1. DecompressFile measures the unpacked bytes, not
 * the packed ones, and judges the outcome once, after its loop.
 */
#include "base/FileBytes.h"

#include "base/Files.h"

#include <zlib.h>

#include <cerrno>
#include <fstream>
#include <memory>
#include <string>
#include <system_error>

namespace base {
namespace {

constexpr std::size_t kPiece = std::size_t{1} << 20;

// Reads up to a piece into `buffer`, and answers how much; 0 at the end, -1 on a fault.
std::streamsize ReadPiece(std::ifstream& file, std::string& buffer) {
    // A short last piece sets the end and fail bits but not the bad bit, so its bytes still count.
    // The call after it finds the stream failed and gets 0.
    file.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
    return file.bad() ? -1 : file.gcount();
}

} // namespace

std::optional<FileDigest> DigestFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::string buffer(kPiece, '\0');
    FileDigest digest;
    uLong crc = crc32_z(0, nullptr, 0);
    for (std::streamsize got; (got = ReadPiece(file, buffer)) != 0;) {
        if (got < 0) return std::nullopt;
        crc = crc32_z(crc, reinterpret_cast<const Bytef*>(buffer.data()), static_cast<std::size_t>(got));
        digest.length += got;
    }
    digest.crc32 = static_cast<std::uint32_t>(crc);
    return digest;
}

std::optional<FileDigest> DecompressFile(const std::filesystem::path& from, const std::filesystem::path& to,
                                         std::int64_t limit) {
    // 15 is zlib's largest window; adding 32 makes it detect a zlib or gzip header by itself.
    constexpr int kZlibOrGzip = 15 + 32;
    std::ifstream in(from, std::ios::binary);
    std::ofstream out(to, std::ios::binary | std::ios::trunc);
    z_stream stream{};
    if (!in || !out || inflateInit2(&stream, kZlibOrGzip) != Z_OK) return std::nullopt;
    const std::unique_ptr<z_stream, decltype(&inflateEnd)> ending(&stream, inflateEnd);
    errno = 0;

    std::string input(kPiece, '\0'), output(kPiece, '\0');
    FileDigest digest;
    uLong crc = crc32_z(0, nullptr, 0);
    int status = Z_OK;
    while (status == Z_OK && digest.length <= limit) {
        if (stream.avail_in == 0) {
            const std::streamsize got = ReadPiece(in, input);
            if (got <= 0) break; // A stream cut short, or a fault.
            stream.next_in = reinterpret_cast<Bytef*>(input.data());
            stream.avail_in = static_cast<uInt>(got);
        }
        // Room for one byte past the limit, which shows that the stream goes on.
        const auto room = static_cast<std::size_t>(
            std::min<std::int64_t>(limit - digest.length + 1, static_cast<std::int64_t>(output.size())));
        // With limit 10 and nothing made yet, room is 11, and an eleventh byte ends the loop. At
        // exactly 10, room is 1, so inflate can still report the end.
        stream.next_out = reinterpret_cast<Bytef*>(output.data());
        stream.avail_out = static_cast<uInt>(room);
        status = inflate(&stream, Z_NO_FLUSH);
        const std::size_t made = room - stream.avail_out;
        crc = crc32_z(crc, reinterpret_cast<const Bytef*>(output.data()), made);
        digest.length += static_cast<std::int64_t>(made);
        out.write(output.data(), static_cast<std::streamsize>(made));
        if (!out) break;
        if (status == Z_BUF_ERROR && stream.avail_in == 0) status = Z_OK; // It wants more input.
    }
    // Closing writes out what is still buffered, so a late failure shows in `out` only after this.
    out.close();
    if (status != Z_STREAM_END || digest.length > limit || !out) {
        // Taken before the removal, which may change errno. While `out` is healthy, 0 keeps
        // ThrowIfDiskFull from throwing.
        const int error = out ? 0 : errno;
        std::error_code ignored;
        std::filesystem::remove(to, ignored);
        ThrowIfDiskFull(error);
        return std::nullopt;
    }
    digest.crc32 = static_cast<std::uint32_t>(crc);
    return digest;
}

} // namespace base
