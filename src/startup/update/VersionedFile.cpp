#include "startup/update/VersionedFile.h"

#include "base/Files.h"
#include "framework/resource/ResourceList.h"

#include <algorithm>
#include <stdexcept>

namespace startup {

bool VersionedFile::Matches(std::string_view bytes) const {
    return std::to_string(framework::HashCodeOf(bytes)) == StoredCrc();
}

void VersionedFile::RequireSafePaths() const {
    const auto escapes = [](const std::string& path) { return !path.empty() && !base::IsSafeRelativePath(path); };
    if (std::ranges::any_of(Paths(), escapes))
        throw std::runtime_error("The version list is refused: '" + Key() + "' would lie outside its folder.");
}

} // namespace startup
