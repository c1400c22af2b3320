/*
 * Holds each open file system wholly in memory and rewrites its one file on every change. Reads
 * are answered from memory, while WriteFile changes the map first and undoes that if Flush fails.
 * Loading and flushing share one layout, an archive within an archive, so they must be changed
 * together.
 */
#include "framework/resource/FileSystemComponent.h"

#include "base/Files.h"
#include "base/Log.h"
#include "base/Text.h"

namespace framework {

// The file is an archive of three: the two limits as text, and an archive of the files.
bool FileSystem::Flush() const {
    try {
        base::WriteFile(m_fullPath, WriteArchive({{"maxFileCount", std::to_string(m_maxFileCount)},
                                                  {"maxBlockCount", std::to_string(m_maxBlockCount)},
                                                  {"files", WriteArchive(m_files)}}));
        return true;
    } catch (const std::exception& error) {
        base::Log(base::LogLevel::Error, "Cannot write '{}': {}", m_fullPath, error.what());
        return false;
    }
}

std::optional<size_t> FileSystem::GetFileLength(const std::string& name) const {
    return HasFile(name) ? std::optional(m_files.at(name).size()) : std::nullopt;
}

std::vector<std::string> FileSystem::GetAllFileNames() const {
    std::vector<std::string> names;
    for (const auto& file : m_files)
        names.push_back(file.first);
    return names;
}

size_t FileSystem::ReadFile(const std::string& name, std::span<char> buffer) const {
    // Copies the smaller of the file's length and the buffer's, and adds no terminating null.
    return HasFile(name) ? m_files.at(name).copy(buffer.data(), buffer.size()) : 0;
}

bool FileSystem::WriteFile(const std::string& name, std::string_view bytes) {
    // Replacing a file needs no room. A new one must fit both limits: with 10 files and 8 blocks
    // allowed, the ninth name is refused.
    if (name.empty() || (!HasFile(name) && FileCount() >= std::min(m_maxFileCount, m_maxBlockCount))) return false;
    // Lifts out the old entry whole, so that it can be put back without copying. For a new name
    // the handle is empty, and inserting it later does nothing.
    auto previous = m_files.extract(name);
    m_files[name] = bytes;
    if (Flush()) return true;
    // The new entry has to go first, since insert does not replace a name that is present.
    m_files.erase(name);
    m_files.insert(std::move(previous));
    return false;
}

FileSystem* FileSystemComponent::CreateFileSystem(const std::string& fullPath, int maxFileCount, int maxBlockCount) {
    // If that path is open already, its entry is emptied and reused, so earlier pointers to it now
    // see the new file system.
    FileSystem& created = m_open[fullPath] = {};
    created.m_fullPath = fullPath;
    created.m_maxFileCount = maxFileCount;
    created.m_maxBlockCount = maxBlockCount;
    created.Flush();
    return &created;
}

FileSystem* FileSystemComponent::LoadFileSystem(const std::string& fullPath) {
    try {
        const Archive parts = ReadArchive(base::ReadFile(fullPath).value_or(""));
        // Filled on the side and stored only once everything has parsed, so a failed load leaves
        // one already open at that path as it was.
        FileSystem loaded;
        loaded.m_fullPath = fullPath;
        // A missing part makes at() throw and a limit that does not parse makes value() throw, so
        // both end in the catch below.
        loaded.m_maxFileCount = base::ParseInt(parts.at("maxFileCount")).value();
        loaded.m_maxBlockCount = base::ParseInt(parts.at("maxBlockCount")).value();
        loaded.m_files = ReadArchive(parts.at("files"));
        return &(m_open[fullPath] = std::move(loaded));
    } catch (const std::exception& error) {
        base::Log(base::LogLevel::Warning, "Cannot read '{}': {}", fullPath, error.what());
        return nullptr;
    }
}

void FileSystemComponent::DestroyFileSystem(FileSystem* fileSystem, bool deletePhysicalFile) {
    // The path is moved out first because erasing the entry destroys the file system that held it;
    // the caller's pointer is dead from then on.
    const std::string path = std::move(fileSystem->m_fullPath);
    m_open.erase(path);
    std::error_code ignored;
    if (deletePhysicalFile) std::filesystem::remove(path, ignored);
}

} // namespace framework
