// Keeps the configuration tables' data files up to date, and tells the table loader which copy of each to read. The
// component lives in the start-up scene and is reached through GameEntryMain::TableConfig().
#pragma once

#include "framework/FrameworkComponent.h"
#include "startup/update/ConfigInfo.h"
#include "startup/update/VersionManager.h"

namespace framework {
class ResourceComponent;
}

namespace startup {

using OnInitConfigCompleteCallback = base::Action<>;
using CheckConfigVersionListCompleteCallback = VersionListCompleteCallback;
using CheckConfigCompleteCallback = CheckCompleteCallback;
using UpdateConfigCompleteCallback = base::Action<bool>;

class TableConfigManager : public VersionManager {
public:
    TableConfigManager();

    void InitConfigVersion(OnInitConfigCompleteCallback onInitConfigCompleteCallback);
    // Lists with the same version string need nothing, whatever their hashes say.
    void CheckConfigVersion(const CheckConfigCompleteCallback& completeCallback);
    void UpdateConfigs(UpdateConfigCompleteCallback updateConfigCompleteCallback);

    // By key, "tolv_tbitem.bytes", in the list in use. Null if it has no such entry.
    std::shared_ptr<ConfigInfo> FindConfigInfoByName(std::string_view configName) const;
    // The same in the list packaged with the application.
    std::shared_ptr<ConfigInfo> FindPackagedConfigInfoByName(std::string_view configName) const;
    // By plain or hashed file name; -1 if there is none.
    int FindConfigInfoIndexByName(std::string_view configName) const;

private:
    std::string Folder() const override;
    std::string ListFileName() const override;
    Files Parse(const std::string& text, Copy copy) override;
    bool ListsAgree() const override { return m_OnlyReadConfigVersion == m_ReadWriteConfigVersion; }
    bool SetAside(const VersionedFile& file) const override;
    // On trial with the update once read (ResourceComponent::FetchedTable).
    void Installed(const VersionedFile& file) const override;

    std::optional<std::string> m_OnlyReadConfigVersion;
    std::optional<std::string> m_ReadWriteConfigVersion;
};

class TableConfigComponent : public framework::FrameworkComponent, public TableConfigManager {
public:
    static framework::ResourceComponent* m_ResourceManager();
};

} // namespace startup
