/*
 * Empties folders and copies files or whole trees. The two file copies list the source first and
 * then pass each file to CopyOver; they differ only in how they build the destination path.
 */
#include "startup/util/FolderUtils.h"

#include <vector>

namespace startup::FolderUtils {
namespace {

namespace fs = std::filesystem;

// Listed before anything is copied, so that a destination inside the source is not walked into.
std::vector<fs::path> ListFiles(const fs::path& root, SearchOption option) {
    std::vector<fs::path> files;
    for (auto entry = fs::recursive_directory_iterator(root); entry != fs::end(entry); ++entry) {
        // Must be called for each entry before the iterator advances, as it holds for the current
        // entry only.
        if (option == SearchOption::TopDirectoryOnly) entry.disable_recursion_pending();
        if (entry->is_regular_file()) files.push_back(entry->path());
    }
    return files;
}

void CopyOver(const fs::path& from, const fs::path& to) {
    // copy_file does not create missing folders.
    fs::create_directories(to.parent_path());
    fs::copy_file(from, to, fs::copy_options::overwrite_existing);
}

} // namespace

bool ClearFolder(const fs::path& path) {
    if (!fs::is_directory(path)) return false;
    // Collected first, because deleting while a directory iterator runs may or may not affect what
    // it still finds.
    const std::vector<fs::path> entries(fs::directory_iterator(path), fs::directory_iterator{});
    for (const fs::path& entry : entries)
        fs::remove_all(entry);
    return true;
}

bool CopyFilesToRootPath(const fs::path& sourceRootPath, const fs::path& destRootPath, SearchOption searchOption) {
    for (const fs::path& file : ListFiles(sourceRootPath, searchOption))
        CopyOver(file, destRootPath / file.lexically_relative(sourceRootPath));
    return true;
}

bool CopyFiles(const fs::path& sourceRootPath, const fs::path& destRootPath, SearchOption searchOption) {
    // Files of the same name from different folders overwrite each other, and the order of listing
    // is unspecified.
    for (const fs::path& file : ListFiles(sourceRootPath, searchOption))
        CopyOver(file, destRootPath / file.filename());
    return true;
}

bool CopyFolder(const fs::path& srcPath, const fs::path& tarPath) {
    if (!fs::is_directory(srcPath)) return false;
    // Creates missing parents too, which fs::copy would not.
    fs::create_directories(tarPath);
    fs::copy(srcPath, tarPath, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    return true;
}

} // namespace startup::FolderUtils
