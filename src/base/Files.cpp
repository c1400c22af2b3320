#include "base/Files.h"

#include "base/Text.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>

namespace base {

namespace fs = std::filesystem;

std::optional<std::string> ReadFile(const fs::path& path) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

void WriteFile(const fs::path& path, std::string_view bytes, FileAccess access) {
    if (path.has_parent_path()) fs::create_directories(path.parent_path());
    const fs::path temporary = fs::path(path) += ".writing";
    std::ofstream file(temporary, std::ios::binary);
    if (file && access == FileAccess::OwnerOnly)
        fs::permissions(temporary, fs::perms::owner_read | fs::perms::owner_write);
    file.write(bytes.data(), std::ssize(bytes));
    file.close();
    if (!file) throw std::runtime_error("cannot write " + path.string());
    fs::rename(temporary, path);
}

bool IsSafeRelativePath(std::string_view name) {
    if (name.empty() || name.starts_with('/') || name.find_first_of(std::string_view("\\\0", 2)) != name.npos)
        return false;
    return std::ranges::none_of(Split(name, '/'), [](const std::string& piece) { return piece == ".."; });
}

fs::path ExecutableFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

fs::path ContentFolder() {
    const fs::path prefix = ExecutableFolder().parent_path();
    return fs::exists(prefix / "share/games/vorlek") ? prefix / "share/games/vorlek" : prefix / "content";
}

fs::path DefaultHomeFolder() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return fs::path(data) / "vorlek";
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share/vorlek";
}

std::string HomeFolderRefusal(const std::string& folder) {
    if (folder.empty()) return "the folder needs a name";
    std::error_code error;
    if (fs::exists(folder, error) && !fs::is_directory(folder, error)) return folder + " is a file, not a folder";
    return {};
}

} // namespace base
