/*
 * Reads and replaces whole files, and works out where the program's folders are. A write goes to a
 * neighbour with the suffix ".writing" and takes the real name by a rename, so a reader of the
 * real name meets the old bytes or the new. The durable variants add an order that has to hold:
 * flush the temporary, rename it, then flush the folder, since the rename is a change to the
 * folder. Failed writes pass their errno through ThrowIfDiskFull before falling back to a general
 * error.
 */
#include "base/Files.h"

#include "base/Text.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <set>

#include <fcntl.h>
#include <unistd.h>

namespace base {

namespace fs = std::filesystem;

// The size is taken first and the read must deliver that many bytes, so a file that shrinks in
// between gives nothing instead of a tail of zeros. An empty file gives an empty string, not
// nullopt.
std::optional<std::string> ReadFile(const fs::path& path) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

// A used-up quota counts as a full device. Any other value, 0 included, returns, and the caller
// reports the failure in its own way.
void ThrowIfDiskFull(int error) {
    if (error == ENOSPC || error == EDQUOT) throw DiskFull();
}

namespace {

// A device that found no room for what it was to keep says so.
void Flush(const fs::path& path, int flags) {
    const int descriptor = ::open(path.c_str(), flags | O_CLOEXEC);
    if (descriptor < 0) throw std::runtime_error("cannot open " + path.string());
    const bool flushed = ::fsync(descriptor) == 0;
    // Kept before close, which may overwrite errno.
    const int error = errno;
    ::close(descriptor);
    if (flushed) return;
    ThrowIfDiskFull(error);
    throw std::runtime_error("cannot flush " + path.string());
}

void FlushFolderOf(const fs::path& path) {
    // A bare file name has an empty parent path, which cannot be opened, so "." stands in for it.
    Flush(path.has_parent_path() ? path.parent_path() : fs::path("."), O_RDONLY | O_DIRECTORY);
}

fs::path TemporaryOf(const fs::path& path) {
    // Staying in the same folder keeps the rename within one file system. The name depends on the
    // path alone, so callers can work it out again to rename or remove the file.
    return fs::path(path) += ".writing";
}

// Writes what is to take the file's place beside it, or throws and leaves nothing.
void WriteTemporary(const fs::path& path, std::string_view bytes, FileAccess access) {
    if (path.has_parent_path()) fs::create_directories(path.parent_path());
    const fs::path temporary = TemporaryOf(path);
    errno = 0;
    std::ofstream file(temporary, std::ios::binary);
    // The rights are narrowed while the file is still empty, before any content can be read by
    // others.
    if (file && access == FileAccess::OwnerOnly)
        fs::permissions(temporary, fs::perms::owner_read | fs::perms::owner_write);
    // Writing to a stream that failed to open does nothing, so the one test after close covers
    // opening, writing and the last flush.
    file.write(bytes.data(), std::ssize(bytes));
    file.close();
    if (!file) {
        const int error = errno;
        std::error_code ignored;
        fs::remove(temporary, ignored);
        ThrowIfDiskFull(error);
        throw std::runtime_error("cannot write " + path.string());
    }
}

} // namespace

void WriteFile(const fs::path& path, std::string_view bytes, FileAccess access) {
    WriteTemporary(path, bytes, access);
    fs::rename(TemporaryOf(path), path);
}

void WriteFiles(std::span<const std::pair<fs::path, std::string>> files) {
    const auto removeTemporaries = [](auto first, auto last) {
        std::error_code ignored;
        for (; first != last; ++first)
            fs::remove(TemporaryOf(first->first), ignored);
    };
    for (auto file = files.begin(); file != files.end(); ++file)
        try {
            WriteTemporary(file->first, file->second, FileAccess::Usual);
            Flush(TemporaryOf(file->first), O_RDONLY);
        } catch (...) {
            // The range includes the current file, because Flush may fail after its temporary was
            // written.
            removeTemporaries(files.begin(), file + 1);
            throw;
        }
    for (auto file = files.begin(); file != files.end(); ++file)
        try {
            fs::rename(TemporaryOf(file->first), file->first);
        } catch (...) {
            // If the second of three renames fails, the first file is already new; the second and
            // third keep their old content and lose their temporaries.
            removeTemporaries(file, files.end());
            throw;
        }
    // A set, so that a folder shared by several files is flushed once.
    std::set<fs::path> folders;
    for (const auto& [path, bytes] : files)
        folders.insert(path.has_parent_path() ? path.parent_path() : fs::path("."));
    for (const fs::path& folder : folders)
        Flush(folder, O_RDONLY | O_DIRECTORY);
}

void WriteFileDurably(const fs::path& path, std::string_view bytes) {
    if (path.has_parent_path()) fs::create_directories(path.parent_path());
    const fs::path temporary = fs::path(path) += ".writing";
    // Mode 0600 gives a newly created file to its owner alone.
    const int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (descriptor < 0) throw std::runtime_error("cannot write " + path.string());
    bool written = true;
    errno = 0;
    // write may take only part: after 4 of 10 bytes, `rest` holds the other 6. With empty `bytes`
    // the loop is skipped and an empty file is still flushed and renamed.
    for (std::string_view rest = bytes; written && !rest.empty();) {
        const ssize_t count = ::write(descriptor, rest.data(), rest.size());
        written = count > 0;
        if (written) rest.remove_prefix(static_cast<std::size_t>(count));
    }
    written = written && ::fsync(descriptor) == 0;
    const int error = errno;
    // close stands first so that it runs even when the write has failed.
    written = ::close(descriptor) == 0 && written;
    if (!written) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        ThrowIfDiskFull(error);
        throw std::runtime_error("cannot write " + path.string());
    }
    fs::rename(temporary, path);
    FlushFolderOf(path);
}

void RemoveFileDurably(const fs::path& path) {
    if (fs::remove(path)) FlushFolderOf(path);
}

// The set of forbidden characters needs its length of 2, or the string would end at its NUL. Only
// a whole piece equal to ".." is refused: "a/../b" fails, "a..b" passes.
bool IsSafeRelativePath(std::string_view name) {
    if (name.empty() || name.starts_with('/') || name.find_first_of(std::string_view("\\\0", 2)) != name.npos)
        return false;
    return std::ranges::none_of(Split(name, '/'), [](const std::string& piece) { return piece == ".."; });
}

fs::path ExecutableFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

// A program in /usr/bin has the prefix /usr and finds /usr/share/games/vorlek if that exists; one
// in build/bin falls back to build/content.
fs::path ContentFolder() {
    const fs::path prefix = ExecutableFolder().parent_path();
    return fs::exists(prefix / "share/games/vorlek") ? prefix / "share/games/vorlek" : prefix / "content";
}

fs::path DefaultHomeFolder() {
    // A variable that is set but empty counts as unset.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return fs::path(data) / "vorlek";
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share/vorlek";
}

// A path that does not exist yet is accepted.
std::string HomeFolderRefusal(const std::string& folder) {
    if (folder.empty()) return "the folder needs a name";
    std::error_code error;
    if (fs::exists(folder, error) && !fs::is_directory(folder, error)) return folder + " is a file, not a folder";
    return {};
}

} // namespace base
