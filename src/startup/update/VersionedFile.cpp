/*
 * Compares a file's bytes with the checksum in its version list and refuses paths that leave the
 * list's folder.
 */
#include "startup/update/VersionedFile.h"

#include "base/FileBytes.h"
#include "base/Files.h"
#include "framework/resource/ResourceList.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace startup {

bool VersionedFile::Matches(std::string_view bytes) const {
    return std::to_string(framework::HashCodeOf(bytes)) == StoredCrc();
}

bool VersionedFile::MatchesFile(const std::filesystem::path& path) const {
    const std::optional<base::FileDigest> digest = base::DigestFile(path);
    // The list holds the CRC as a signed decimal, so the cast must come before the text:
    // 0xFFFFFFFF becomes "-1", not "4294967295".
    return digest && std::to_string(static_cast<std::int32_t>(digest->crc32)) == StoredCrc();
}

void VersionedFile::RequireSafePaths() const {
    // An empty path counts as harmless here.
    const auto escapes = [](const std::string& path) { return !path.empty() && !base::IsSafeRelativePath(path); };
    if (std::ranges::any_of(Paths(), escapes))
        throw std::runtime_error("The version list is refused: '" + Key() + "' would lie outside its folder.");
}

} // namespace startup
