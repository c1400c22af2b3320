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

    // A downloaded version of a table that the game cannot take: it is logged by name and set aside by its list key
    // and hash code, so that the copy the game came with is read in its place and that version is neither fetched nor
    // told of again while the list names it. The load tells the player.
    void Refuse(const ConfigInfo& entry, const std::string& why);
    // Those refused at this launch's update, by file name, "tolv_tbchapter", before a byte of them was in use.
    std::vector<std::string> Refused;

private:
    std::string Folder() const override;
    std::string ListFileName() const override;
    Files Parse(const std::string& text, Copy copy) override;
    bool ListsAgree() const override { return m_OnlyReadConfigVersion == m_ReadWriteConfigVersion; }
    bool SetAside(const VersionedFile& file) const override;
    // On trial with the update once read (ResourceComponent::FetchedTable).
    bool Installed(const VersionedFile& file) const override;
    // A table listed longer than a table may be is not fetched.
    bool RefuseUnfetched(const VersionedFile& file) override;
    // Each download is read as the load will read it, and then all of them together with the tables that they leave
    // as they are, row by row, as the pack tool reads the tables it ships: one that names a row that is not there
    // is refused, or, where the row is missing from a download, that download.
    Reading ReadingOf(const VersionedFile& file) const override;
    std::string Accept(std::vector<Fetched> fetched) override;
    // The bytes that the load would read of the table at `key` but for the downloads; nothing if they cannot be had.
    std::optional<std::string> CopyInUse(const std::string& key) const;

    std::optional<std::string> m_OnlyReadConfigVersion;
    std::optional<std::string> m_ReadWriteConfigVersion;
};

class TableConfigComponent : public framework::FrameworkComponent, public TableConfigManager {
public:
    static framework::ResourceComponent* m_ResourceManager();
};

} // namespace startup
