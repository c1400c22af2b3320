// Loads assets by logical path, a frame later, and keeps the packs they come from up to date. The loose or packaged
// assets are there from its creation on; code that cannot wait reads them through engine::Assets.
#pragma once

#include "framework/FrameworkComponent.h"
#include "framework/resource/ResourceCallbacks.h"
#include "framework/resource/ResourceMode.h"

#include <map>

namespace framework {

class ResourceUpdater;

class ResourceComponent : public FrameworkComponent {
public:
    explicit ResourceComponent(ResourceMode mode = ResourceMode::Package);
    ~ResourceComponent() override;

    ResourceMode GetResourceMode() const { return m_mode; }
    // What ships with the application: <content>/package.
    const std::string& ReadOnlyPath() const { return m_readOnlyPath; }
    // Where updates go: <home>/content.
    const std::string& ReadWritePath() const { return m_readWritePath; }
    // The "Assets" folder of the loose files: <content>/editor/Assets.
    const std::string& DataPath() const { return m_dataPath; }

    // --- Assets

    bool HasAsset(const std::string& assetName) const;
    // Reports in a later frame: higher priorities first, then in the order asked. A failure is logged if nobody is
    // there to be told. A loaded asset stays in the cache, whoever holds it, until as many unloads have followed.
    void LoadAsset(const std::string& assetName, LoadAssetCallbacks callbacks, base::Any userData = {},
                   int priority = 0);
    void UnloadAsset(const engine::Asset& asset);
    void ForceUnloadUnusedAssets();

    // --- Package mode

    // Reports in a later frame.
    void InitResources(base::Action<> onComplete);

    // --- Updatable modes, in the order they are called

    void SetUpdatePrefixUri(std::string uri);
    CheckVersionListResult CheckVersionList(int latestInternalResourceVersion);
    void UpdateVersionList(int length, int hashCode, int zipLength, int zipHashCode,
                           UpdateVersionListCallbacks callbacks);
    // Reports in a later frame. With no newer list at hand it finds the installed content complete.
    void CheckResources(CheckResourcesCompleteCallback onComplete);
    // Null before the check, and for a name that no pack has.
    const ResourceGroup* GetResourceGroup(const std::string& name) const;
    // The new content takes the place of the old only once every pack of the list has arrived whole.
    // A pack that the game cannot read (PackCheck.h) is not installed: the group's update then completes without
    // success, nothing of the new content takes the place of the old, and this says which file of which pack, and why.
    void UpdateResources(const std::string& groupName, UpdateResourcesCompleteCallback onComplete);
    const std::vector<std::string>& RefusedPacks() const;

    // --- The trial of an update (docs/startup.md)

    // An installed update stays on trial until a launch with it comes this far; one that never does is taken back at
    // the next launch. Nothing happens outside the updatable modes.
    void EndTrial();
    // The pack of an installed update that holds `assetName` failed in use: that version of it is set aside, and the
    // last good copy takes its place at once. Answers whether there was such a pack, and if so fires a
    // ResourceSetAsideEventArgs; an asset of what shipped answers false.
    bool SetAside(const std::string& assetName, const std::string& why);
    // The names of the packs and tables set aside at this launch that nobody has told the player of yet, and then none.
    std::vector<std::string> TakeSetAside();
    // A downloaded table refused when read is set aside by its name and hash code as the table list gives them, and
    // is neither fetched nor read again while the list names that version. Nothing outside the updatable modes.
    void SetTableAside(const std::string& name, const std::string& hashCode, const std::string& why);
    bool TableSetAside(const std::string& name, const std::string& hashCode) const;
    // A downloaded table of that version failed in use, at any moment of the launch: it is set aside as above, and
    // the player is to be told of it as of a pack, once the copy that the game came with is read in its place. Answers
    // false where it was set aside already, and outside the updatable modes.
    bool SetTableAsideInUse(const std::string& name, const std::string& hashCode, const std::string& why);
    // A table downloaded in place of the one before is on trial with the update from when the tables are next read
    // (TryTables): if no launch that read it comes to EndTrial, the next sets that version aside as above and tells the
    // player as of a pack.
    bool FetchedTable(const std::string& name, const std::string& hashCode);
    void TryTables();

protected:
    void OnCreate() override;

private:
    struct Load {
        std::string assetName;
        LoadAssetCallbacks callbacks;
        base::Any userData;
        int priority;
        int startFrame;
        double startTime;
        bool again = false; // Asked for once more, after the pack that failed it was set aside.
    };
    struct Hold {
        engine::Asset asset;
        int count = 0;
    };

    ResourceUpdater& Updater() const;
    void CompleteLoads();
    void Complete(const Load& load);
    void Fail(const Load& load, LoadResourceStatus status, const std::string& message);
    // As SetAside, a frame later, of the pack that holds the asset now.
    void SetAsideLater(const std::string& assetName, const std::string& why);

    ResourceMode m_mode;
    std::string m_readOnlyPath;
    std::string m_readWritePath;
    std::string m_dataPath;
    std::vector<Load> m_loads;
    std::map<std::string, Hold> m_holds;
    std::unique_ptr<ResourceUpdater> m_updater;
};

} // namespace framework
