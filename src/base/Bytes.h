// Digests, compression and encodings of byte strings.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace base {

[[nodiscard]] std::uint32_t Crc32(std::string_view bytes);
/// Raw digests; see ToHex.
[[nodiscard]] std::string Md5(std::string_view bytes);
[[nodiscard]] std::string Sha256(std::string_view bytes);
[[nodiscard]] std::string ToHex(std::string_view bytes); ///< Lower case.
[[nodiscard]] std::string ToBase64(std::string_view bytes);
/// Empty if the text is not padded Base64.
[[nodiscard]] std::optional<std::string> FromBase64(std::string_view text);

/// From the system's generator: for secrets, never for the game.
[[nodiscard]] std::string SecureRandomBytes(std::size_t count);

/// A random version 4 GUID in its 36-character form, from the same generator.
[[nodiscard]] std::string NewGuid();
/// Makes the current Context's GUIDs follow a seed, and so guessable: only for simulated runs, which must repeat.
void SeedGuids(std::uint64_t seed);

/// A zlib stream.
[[nodiscard]] std::string Compress(std::string_view bytes);
/// Reads zlib or gzip. Empty if the stream is damaged or goes on past `limit` bytes, which is as far as it is unpacked:
/// pass the length that the file is listed at, as a few KiB can unpack to GiB.
[[nodiscard]] std::optional<std::string> Decompress(std::string_view bytes, std::size_t limit);

} // namespace base
