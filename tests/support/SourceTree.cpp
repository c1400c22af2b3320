/*
 * Joins a compile-time folder macro with the content's subfolder; whether it exists is not
 * checked.
 */
#include "tests/support/SourceTree.h"

namespace tests {

std::filesystem::path SourceContent() {
    return std::filesystem::path(VORLEK_SOURCE_FOLDER) / "content";
}

} // namespace tests
