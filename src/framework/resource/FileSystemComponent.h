// Small file systems that each live in one file on the device. The component owns those that are open, by path.
#pragma once

#include "framework/FrameworkComponent.h"
#include "framework/resource/Archive.h"

#include <optional>
#include <span>

namespace framework {

class FileSystem {
public:
    const std::string& FullPath() const { return m_fullPath; }
    int FileCount() const { return static_cast<int>(m_files.size()); }
    int MaxFileCount() const { return m_maxFileCount; }

    bool HasFile(const std::string& name) const { return m_files.contains(name); }
    std::optional<size_t> GetFileLength(const std::string& name) const;
    std::vector<std::string> GetAllFileNames() const;
    // Answers how many bytes were read: as many as fit, 0 if there is no such file.
    size_t ReadFile(const std::string& name, std::span<char> buffer) const;
    // False if the name is empty, there is no room, or the device refuses; nothing has changed then.
    bool WriteFile(const std::string& name, std::string_view bytes);

private:
    friend class FileSystemComponent;

    bool Flush() const;

    std::string m_fullPath;
    int m_maxFileCount = 0;
    int m_maxBlockCount = 0; // Each file takes one block.
    Archive m_files;
};

class FileSystemComponent : public FrameworkComponent {
public:
    // In place of any file at that path.
    FileSystem* CreateFileSystem(const std::string& fullPath, int maxFileCount, int maxBlockCount);
    // Null, and logged, if the file is missing or damaged.
    FileSystem* LoadFileSystem(const std::string& fullPath);
    void DestroyFileSystem(FileSystem* fileSystem, bool deletePhysicalFile);

private:
    std::map<std::string, FileSystem> m_open;
};

} // namespace framework
