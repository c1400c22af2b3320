// The packaged and updatable back ends: it serves assets out of packs and replaces packs with a server's newer ones.
// ResourceComponent owns it, and documents the operations.
//
// Nothing in use is ever overwritten. New packs arrive under names of their own, and the one write that makes them
// current is that of the list, after the last of them has been verified.
#pragma once

#include "base/MappedFile.h"
#include "framework/resource/ResourceCallbacks.h"
#include "framework/resource/ResourceList.h"

#include <filesystem>
#include <map>

namespace framework {

struct DownloadFailureEventArgs;
struct DownloadStartEventArgs;
struct DownloadSuccessEventArgs;
struct DownloadUpdateEventArgs;

class ResourceUpdater : public base::Object {
public:
    // Mounts the packaged content.
    ResourceUpdater(std::filesystem::path readOnlyPath, std::filesystem::path readWritePath);
    ~ResourceUpdater() override;

    void SetPrefixUri(std::string uri);

    CheckVersionListResult CheckVersionList(int latestVersion);
    void UpdateVersionList(const PackInfo& listFile, UpdateVersionListCallbacks callbacks);
    void CheckResources(const CheckResourcesCompleteCallback& onComplete);
    const ResourceGroup* GetGroup(const std::string& name) const;
    void UpdateResources(const std::string& groupName, UpdateResourcesCompleteCallback onComplete);
    const std::vector<std::string>& Refusals() const { return m_refusals; }

    // The installed update is kept: a launch with it has come as far as the login.
    void EndTrial();
    // The version of the pack of the mounted content that holds `path`, unless it is what shipped.
    std::optional<PackInfo> PackOf(const std::string& path) const;
    // That version of a pack failed when `path` of it was used: it is set aside and the last good copy mounted in its
    // place. Answers the pack's name, or nothing where that version was set aside already, so that several failures
    // of one version take back that version alone, however late they are told.
    std::optional<std::string> SetAside(const PackInfo& pack, const std::string& path, const std::string& why);
    // The pack of the mounted content that holds `path` failed when used, at once.
    std::optional<std::string> SetAside(const std::string& path, const std::string& why);
    // The packs and tables set aside at this launch that the player has not been told of yet, and then none.
    std::vector<std::string> TakeSetAside();
    // A downloaded table of this name and hash code that was refused when read: it is neither fetched nor read again
    // while the table list names that version.
    void SetTableAside(const std::string& name, const std::string& hashCode, const std::string& why);
    bool TableSetAside(const std::string& name, const std::string& hashCode) const;
    // That version of a downloaded table failed when it was used, at whatever moment of the launch: it is set aside as
    // one that the last launch died on, to be told of. Answers false where it was set aside already.
    bool TableFailedInUse(const std::string& name, const std::string& hashCode, const std::string& why);
    // A table of this name and hash code was downloaded in place of the one before. Once the tables are read it is on
    // trial as an installed update is, and set aside at the next launch if no launch with it reaches the login.
    bool FetchedTable(const std::string& name, const std::string& hashCode);
    // The tables are read from now on: those fetched are on trial.
    void TryTables();

private:
    // The user data of the two kinds of download.
    struct ListDownload {
        UpdateVersionListCallbacks callbacks;
    };
    struct PackDownload {
        PackInfo pack;
        int retryCount = 0;
        std::filesystem::path arrived = {}; // The pack as it came whole before, where it did.
        // Why the game cannot read what came, once its check has found that; written by the check's thread, or by the
        // main thread where it builds the layouts.
        std::shared_ptr<std::string> refusal = std::make_shared<std::string>();
    };
    // A pack file as it was when its CRC was found right.
    struct Verified {
        std::uintmax_t size;
        std::filesystem::file_time_type time;
    };
    struct Update {
        UpdateResourcesCompleteCallback onComplete;
        int packsLeft = 0;
    };

    std::optional<base::MappedFile> ReadPack(const PackInfo& pack) const;
    // Whether the file has the pack's length and CRC. Each file is read for that once while it stays as it is, at this
    // launch and the later ones, so that a large pack is not read through at every launch.
    bool IsWhole(const std::filesystem::path& file, const PackInfo& pack) const;
    void NoteWhole(const std::filesystem::path& file) const;
    // The pack as it came whole to an earlier launch, beside its place, with its listed length and CRC as sent.
    std::optional<std::filesystem::path> ArrivedWhole(const PackInfo& pack) const;
    void ReadVerified();
    ResourceList InstalledList() const;
    // A version of a pack that was refused or failed in use is neither fetched nor mounted again.
    void ReadSetAside();
    const std::string* WhySetAside(const PackInfo& pack) const;
    void NoteSetAside(const PackInfo& pack, const std::string& why, bool tell);
    // As NoteSetAside, without writing the record down; answers whether that version was not set aside before.
    bool RememberSetAside(const PackInfo& pack, const std::string& why, bool tell);
    bool RememberTableSetAside(const std::string& name, const std::string& hashCode, const std::string& why, bool tell);
    // `list` with each pack that is set aside replaced by the last good copy of it that is there: that of the installed
    // list, of the content before the update on trial, or of the one before the update last kept, else what shipped.
    ResourceList WithoutSetAside(const ResourceList& list) const;
    // Takes back the update on trial if the launch that last used it never reached the login, and marks this launch
    // as one that uses it.
    void CheckTrial();
    // What installing the wanted list writes, and the last good content that it leaves on trial.
    struct Install {
        std::vector<std::pair<std::filesystem::path, std::string>> records;
        std::optional<ResourceList> lastGood;
    };
    Install PlanInstall() const;
    void Mount(const ResourceList& list);
    // Installs the wanted list once every pack of it is there. Answers how many packs of older versions it removed, or
    // nothing where the records that install it could not be written, as on a disk without room for them: then every
    // group says why, and what was installed stays as it was, in use.
    std::optional<int> CommitIfComplete();

    void Download(const PackDownload& download);
    void FinishPack(const std::string& groupName);
    void OnStart(const DownloadStartEventArgs& event);
    void OnUpdate(const DownloadUpdateEventArgs& event);
    void OnSuccess(const DownloadSuccessEventArgs& event);
    void OnFailure(const DownloadFailureEventArgs& event);

    std::filesystem::path m_readOnlyPath;
    std::filesystem::path m_readWritePath;
    std::string m_prefixUri;
    ResourceList m_packaged;
    std::optional<ResourceList> m_wanted; // The version that the check and the update work towards.
    ResourceList m_mounted;
    std::vector<PackInfo> m_missing;
    std::map<std::string, std::filesystem::path> m_arrived; // Of the missing packs, by name: see ArrivedWhole.
    std::map<std::string, ResourceGroup> m_groups;
    std::map<std::string, Update> m_updates; // By group.
    std::vector<std::string> m_refusals;     // Of this run's updates: which file of which pack, and why.
    mutable std::map<std::filesystem::path, Verified> m_verified;
    struct SetAsideVersion {
        std::string name;
        int hashCode;
        std::string why;
        std::optional<std::string> tableHashCode; // A table's, where it is one.
    };
    std::string SetAsideRecord() const;
    void WriteSetAside() const;
    std::vector<SetAsideVersion> m_setAside; // The oldest first.
    std::vector<std::string> m_untold;       // Packs and tables set aside at this launch, for the player.
    // What was installed before the update on trial, while one is: its packs are kept on the disk.
    std::optional<ResourceList> m_lastGood;
    // What was installed before the update that a launch last brought to the login, unless that is what shipped: a
    // pack of it that fails in use goes back to the copy here, and its packs are kept on the disk.
    std::optional<ResourceList> m_previous;
    // The downloaded tables by name and hash code: those on trial, and those not read yet, which are not.
    using Tables = std::vector<std::pair<std::string, std::string>>;
    Tables m_tablesOnTrial;
    Tables m_tablesFetched;
    // Writes the tables into the record of the trial as it is, under way.
    bool WriteTablesOnTrial() const; // Answers whether the record is on the disk.
    bool m_trialChecked = false;
    // The last launch died on the update on trial, and the disk took neither record of taking it back: this launch
    // goes on with the last good content, writes them as it installs, and until then leaves the update under way for
    // the next launch to take back.
    bool m_takingBack = false;
    std::shared_ptr<const engine::AssetSource> m_source; // What is mounted, to tell which pack holds an asset.
};

} // namespace framework
