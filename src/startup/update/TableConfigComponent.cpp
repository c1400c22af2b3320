#include "startup/update/TableConfigComponent.h"

#include "framework/resource/ResourceComponent.h"
#include "startup/launch/GameEntryMain.h"
#include "startup/launch/ResourceComponentExtension.h"
#include "startup/runtime/Logger.h"
#include "startup/update/FileUtils.h"
#include "startup/update/TolvSettingsUtils.h"

namespace startup {
namespace {

bool EveryFile(const VersionedFile&) {
    return true;
}

} // namespace

TableConfigManager::TableConfigManager()
    : VersionManager(
          {"FirstDownloadConfigs failure ！！ errormessage: ", "update config failure ！！ errormessage: "}) {}

void TableConfigManager::InitConfigVersion(OnInitConfigCompleteCallback onInitConfigCompleteCallback) {
    Logger::Debug("InitConfigVersion");
    InitVersion(std::move(onInitConfigCompleteCallback));
}

void TableConfigManager::CheckConfigVersion(const CheckConfigCompleteCallback& completeCallback) {
    CheckFiles(EveryFile, completeCallback);
}

void TableConfigManager::UpdateConfigs(UpdateConfigCompleteCallback updateConfigCompleteCallback) {
    UpdateFiles(EveryFile, std::move(updateConfigCompleteCallback));
}

std::shared_ptr<ConfigInfo> TableConfigManager::FindConfigInfoByName(std::string_view configName) const {
    return std::static_pointer_cast<ConfigInfo>(FindByKey(configName));
}

std::shared_ptr<ConfigInfo> TableConfigManager::FindPackagedConfigInfoByName(std::string_view configName) const {
    const Files& packaged = FilesOf(Copy::ReadOnly);
    const auto found = std::ranges::find(packaged, configName, &VersionedFile::Key);
    return found == packaged.end() ? nullptr : std::static_pointer_cast<ConfigInfo>(*found);
}

int TableConfigManager::FindConfigInfoIndexByName(std::string_view configName) const {
    const auto found = std::ranges::find_if(FilesInUse(), [&](const File& file) {
        const auto& info = static_cast<const ConfigInfo&>(*file);
        return configName == info.PlainName() || configName == info.HashedName();
    });
    return found == FilesInUse().end() ? -1 : static_cast<int>(found - FilesInUse().begin());
}

bool TableConfigManager::SetAside(const VersionedFile& file) const {
    return GameEntryMain::Resource()->TableSetAside(file.Key(), file.StoredCrc());
}

void TableConfigManager::Installed(const VersionedFile& file) const {
    GameEntryMain::Resource()->FetchedTable(file.Key(), file.StoredCrc());
}

std::string TableConfigManager::Folder() const {
    return TolvSettingsUtils::Global().ConfigFolderName;
}

std::string TableConfigManager::ListFileName() const {
    return TolvSettingsUtils::Global().ConfigVersionFileName;
}

VersionManager::Files TableConfigManager::Parse(const std::string& text, Copy copy) {
    std::string version;
    Files files;
    for (const auto& [key, info] : FileUtils::AnalyConfigXml(text, version))
        files.push_back(info);
    (copy == Copy::ReadOnly ? m_OnlyReadConfigVersion : m_ReadWriteConfigVersion) = version;
    return files;
}

framework::ResourceComponent* TableConfigComponent::m_ResourceManager() {
    return ResourceComponentExtension::GetResourceManager();
}

} // namespace startup
