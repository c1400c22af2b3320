// Whole files as strings of bytes.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace base {

enum class FileAccess { Usual, OwnerOnly };

/// What a write throws when the device has no room left for it, so that the player can be told so.
class DiskFull : public std::runtime_error {
public:
    static constexpr char kMessage[] = "There is no space left on the device.";
    DiskFull() : std::runtime_error(kMessage) {}
};

/// Throws DiskFull if `error`, the errno of a failed write, says that the device is full.
void ThrowIfDiskFull(int error);

/// Empty if it is not a readable regular file.
[[nodiscard]] std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Makes the folders, writes a temporary and renames it, so that a kill leaves the old file or the new. Throws on
/// failure, DiskFull if the device is full, and leaves no temporary behind.
void WriteFile(const std::filesystem::path& path, std::string_view bytes, FileAccess access = FileAccess::Usual);
/// The same, and on the disk before it answers: the temporary is flushed before the rename and the folder after it, so
/// that not even a power cut leaves a file that is neither. For what the player would lose.
void WriteFileDurably(const std::filesystem::path& path, std::string_view bytes);
/// Removes the file, if it is there, and flushes its folder. Throws on failure.
void RemoveFileDurably(const std::filesystem::path& path);
/// As WriteFile, for several files that belong together: each is written beside its place, and flushed, before any
/// takes it, so that a failure, DiskFull among them, leaves every one as it was and no temporary behind. A kill between
/// the renames that follow, or a rename that fails, leaves the first ones new. Their folders are flushed after, so that
/// once it answers, not even a power cut takes them back, as with WriteFileDurably.
void WriteFiles(std::span<const std::pair<std::filesystem::path, std::string>> files);

/// Whether a name from outside stays inside any folder it is appended to: relative, with no "..", backslash or NUL.
[[nodiscard]] bool IsSafeRelativePath(std::string_view name);

/// The folder that holds the running program.
[[nodiscard]] std::filesystem::path ExecutableFolder();

/// The packed content: beside bin/ in a build tree, under share/ once installed.
[[nodiscard]] std::filesystem::path ContentFolder();

/// Where saves, settings and logs live unless the player names another place.
[[nodiscard]] std::filesystem::path DefaultHomeFolder();
/// Why a --home option cannot name that folder, or nothing if it can. An empty name would put everything wherever the
/// program was started from.
[[nodiscard]] std::string HomeFolderRefusal(const std::string& folder);

} // namespace base
