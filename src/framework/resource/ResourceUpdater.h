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

    void SetPrefixUri(std::string uri);

    CheckVersionListResult CheckVersionList(int latestVersion);
    void UpdateVersionList(const PackInfo& listFile, UpdateVersionListCallbacks callbacks);
    void CheckResources(const CheckResourcesCompleteCallback& onComplete);
    const ResourceGroup* GetGroup(const std::string& name) const;
    void UpdateResources(const std::string& groupName, UpdateResourcesCompleteCallback onComplete);

private:
    // The user data of the two kinds of download.
    struct ListDownload {
        UpdateVersionListCallbacks callbacks;
    };
    struct PackDownload {
        PackInfo pack;
        int retryCount = 0;
    };
    struct Update {
        UpdateResourcesCompleteCallback onComplete;
        int packsLeft = 0;
    };

    std::optional<base::MappedFile> ReadPack(const PackInfo& pack) const;
    ResourceList InstalledList() const;
    void Mount(const ResourceList& list);
    int CommitIfComplete();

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
    int m_mountedVersion = 0;
    std::vector<PackInfo> m_missing;
    std::map<std::string, ResourceGroup> m_groups;
    std::map<std::string, Update> m_updates; // By group.
};

} // namespace framework
