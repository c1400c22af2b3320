// Pictures kept on the device by name, in one file system in the home directory. When that fills up, its files move
// into one of twice the size under the other of two names, and a setting says which is current. The texture set owns
// it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace framework {
class FileSystem;
}

namespace startup {

class TextureStore {
public:
    // Opens the store if there is one. Otherwise the first write makes it.
    TextureStore();

    bool HasFile(const std::string& name) const;
    // Good until the next read or write.
    std::optional<std::string_view> Read(const std::string& name);
    bool Write(const std::string& name, std::string_view bytes);

private:
    static constexpr int m_FileSystemMaxFileLength = 64;
    static constexpr size_t m_InitBufferLength = 65536;

    bool Rotate();

    framework::FileSystem* m_TextureFileSystem = nullptr;
    std::string m_FullPath;
    std::vector<char> m_Buffer = std::vector<char>(m_InitBufferLength);
};

} // namespace startup
