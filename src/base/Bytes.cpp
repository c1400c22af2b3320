/*
 * Wraps OpenSSL, zlib and fmt so that callers pass and receive byte strings. Each function sizes
 * its result for the library, lets it write there, then trims where the final length can be
 * smaller. Bad input to the decoders gives an empty optional, while failures in digests,
 * randomness and compression throw. The only state is the optional GUID seed, held per Context.
 */
#include "base/Bytes.h"

#include "base/Context.h"
#include "base/Random.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <zlib.h>

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace base {
namespace {

const unsigned char* Raw(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}
unsigned char* Writable(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

std::string Digest(std::string_view bytes, const EVP_MD* kind) {
    std::string digest(EVP_MD_get_size(kind), '\0');
    if (!EVP_Digest(bytes.data(), bytes.size(), Writable(digest), nullptr, kind, nullptr))
        throw std::runtime_error("digest failed");
    return digest;
}

} // namespace

std::uint32_t Crc32(std::string_view bytes) {
    return static_cast<std::uint32_t>(crc32_z(0, Raw(bytes), bytes.size()));
}
std::string Md5(std::string_view bytes) {
    return Digest(bytes, EVP_md5());
}
std::string Sha256(std::string_view bytes) {
    return Digest(bytes, EVP_sha256());
}
// Two digits per byte keep leading zeros: byte 10 becomes "0a".
std::string ToHex(std::string_view bytes) {
    return fmt::format("{:02x}", fmt::join(Raw(bytes), Raw(bytes) + bytes.size(), ""));
}

std::string ToBase64(std::string_view bytes) {
    // Four characters per started group of three bytes, plus one for the NUL that EVP_EncodeBlock
    // appends. For 4 bytes that is 9, and the resize drops the NUL to leave 8.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                                reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size())));
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    // Counts from the first '=' to the end, so the next test also refuses a '=' in the middle.
    const std::size_t padding = text.size() - std::min(text.find('='), text.size());
    if (padding > 2 || text.find_first_not_of('=', text.size() - padding) != std::string_view::npos)
        return std::nullopt;
    std::string bytes(text.size() / 4 * 3, '\0');
    const int length = EVP_DecodeBlock(Writable(bytes), Raw(text), static_cast<int>(text.size()));
    if (length < 0) return std::nullopt;
    // EVP_DecodeBlock counts padding as zero bytes: "TQ==" decodes to 3, less 2 leaves the 1 real
    // byte.
    bytes.resize(static_cast<std::size_t>(length) - padding);
    return bytes;
}

std::string SecureRandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    if (RAND_bytes(Writable(bytes), static_cast<int>(count)) != 1) throw std::runtime_error("no system randomness");
    return bytes;
}

namespace {
struct GuidSource {
    std::optional<Random> seeded;
};
} // namespace

// Seeding again restarts the sequence.
void SeedGuids(std::uint64_t seed) {
    Static<GuidSource>().seeded.emplace(seed);
}

std::string NewGuid() {
    std::string bytes = SecureRandomBytes(16);
    if (std::optional<Random>& seeded = Static<GuidSource>().seeded)
        for (char& byte : bytes)
            byte = static_cast<char>(seeded->Next());
    // Sets the version in the high four bits and keeps the low four: 0xF3 becomes 0x43. The next
    // line sets the variant's top two bits: 0xFF becomes 0xBF.
    bytes[6] = static_cast<char>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<char>((bytes[8] & 0x3F) | 0x80);
    std::string guid = ToHex(bytes);
    // Positions count the dashes already inserted, so the order must stay ascending.
    for (const int dash : {8, 13, 18, 23})
        guid.insert(dash, "-");
    return guid;
}

std::string Compress(std::string_view bytes) {
    // The worst-case size going in; compress replaces it with the length written.
    uLongf size = compressBound(bytes.size());
    std::string result(size, '\0');
    if (compress(Writable(result), &size, Raw(bytes), bytes.size()) != Z_OK)
        throw std::runtime_error("compression failed");
    result.resize(size);
    return result;
}

std::optional<std::string> Decompress(std::string_view bytes, std::size_t limit) {
    constexpr int kZlibOrGzip = 15 + 32;
    // avail_in is a uInt, so a longer input would be cut short by the cast below.
    if (bytes.size() > std::numeric_limits<uInt>::max()) return std::nullopt;
    z_stream stream{};
    if (inflateInit2(&stream, kZlibOrGzip) != Z_OK) return std::nullopt;
    stream.next_in = const_cast<unsigned char*>(Raw(bytes));
    stream.avail_in = static_cast<uInt>(bytes.size());

    // Room for one byte past the limit, which shows that the stream goes on.
    std::string result, chunk(1 << 16, '\0');
    int status = Z_OK;
    while (status == Z_OK && result.size() <= limit) {
        const std::size_t room = limit - result.size();
        // With limit 10 the first round offers 11 bytes: a stream of 10 ends within them, while a
        // longer one fills the 11th and is refused below.
        const auto given = static_cast<uInt>(room < chunk.size() ? room + 1 : chunk.size());
        stream.next_out = Writable(chunk);
        stream.avail_out = given;
        status = inflate(&stream, Z_NO_FLUSH);
        result.append(chunk, 0, given - stream.avail_out);
    }
    inflateEnd(&stream);
    // A truncated stream stops the loop with an error status, so its partial output is dropped
    // here.
    if (status != Z_STREAM_END || result.size() > limit) return std::nullopt;
    return result;
}

} // namespace base
