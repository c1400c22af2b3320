// Clearing and copying folders. Copies overwrite; a failure of the file system throws.
#pragma once

#include <filesystem>

namespace startup::FolderUtils {

enum class SearchOption { TopDirectoryOnly, AllDirectories };

// Empties the folder and keeps it. False when it does not exist.
bool ClearFolder(const std::filesystem::path& path);
// Each file keeps its path relative to the source.
bool CopyFilesToRootPath(const std::filesystem::path& sourceRootPath, const std::filesystem::path& destRootPath,
                         SearchOption searchOption = SearchOption::AllDirectories);
// Each file lands directly in the destination.
bool CopyFiles(const std::filesystem::path& sourceRootPath, const std::filesystem::path& destRootPath,
               SearchOption searchOption = SearchOption::AllDirectories);
// Copies the whole tree, empty folders included. False when the source does not exist.
bool CopyFolder(const std::filesystem::path& srcPath, const std::filesystem::path& tarPath);

} // namespace startup::FolderUtils
