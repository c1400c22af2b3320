#include "startup/assets/TextureStore.h"

#include "engine/Engine.h"
#include "framework/resource/FileSystemComponent.h"
#include "framework/setting/SettingComponent.h"
#include "startup/launch/GameEntry.h"

namespace startup {
namespace {

constexpr char kSetting[] = "TextureFileSystemFullPath";
constexpr char kFirstName[] = "TextureFileSystem";
constexpr char kSecondName[] = "TextureFileSystemNew";
constexpr int kBlocksPerFile = 8;

std::string CurrentName() {
    return GameEntry::Setting()->GetString(kSetting, kFirstName);
}

std::string PathOf(const std::string& name) {
    return (engine::Engine::Get().Options().homeDirectory / (name + ".dat")).generic_string();
}

framework::FileSystem* Create(const std::string& path, int maxFileCount) {
    return GameEntry::FileSystem()->CreateFileSystem(path, maxFileCount, maxFileCount * kBlocksPerFile);
}

} // namespace

TextureStore::TextureStore() : m_FullPath(PathOf(CurrentName())) {
    if (std::filesystem::exists(m_FullPath)) m_TextureFileSystem = GameEntry::FileSystem()->LoadFileSystem(m_FullPath);
}

bool TextureStore::HasFile(const std::string& name) const {
    return m_TextureFileSystem && m_TextureFileSystem->HasFile(name);
}

std::optional<std::string_view> TextureStore::Read(const std::string& name) {
    if (!HasFile(name)) return std::nullopt;
    while (m_Buffer.size() < m_TextureFileSystem->GetFileLength(name))
        m_Buffer.resize(m_Buffer.size() * 2);
    return std::string_view(m_Buffer.data(), m_TextureFileSystem->ReadFile(name, m_Buffer));
}

bool TextureStore::Write(const std::string& name, std::string_view bytes) {
    if (!m_TextureFileSystem) m_TextureFileSystem = Create(m_FullPath, m_FileSystemMaxFileLength);
    if (m_TextureFileSystem->FileCount() >= m_TextureFileSystem->MaxFileCount() && !Rotate()) return false;
    return m_TextureFileSystem->WriteFile(name, bytes);
}

// The setting changes only once the copy is whole, so that a full disk or a kill loses nothing.
bool TextureStore::Rotate() {
    const std::string name = CurrentName() == kFirstName ? kSecondName : kFirstName;
    framework::FileSystem* larger = Create(PathOf(name), m_TextureFileSystem->MaxFileCount() * 2);
    for (const std::string& file : m_TextureFileSystem->GetAllFileNames()) {
        if (larger->WriteFile(file, *Read(file))) continue;
        GameEntry::FileSystem()->DestroyFileSystem(larger, true);
        return false;
    }
    GameEntry::Setting()->SetString(kSetting, name);
    GameEntry::Setting()->Save();
    GameEntry::FileSystem()->DestroyFileSystem(std::exchange(m_TextureFileSystem, larger), true);
    m_FullPath = larger->FullPath();
    return true;
}

} // namespace startup
