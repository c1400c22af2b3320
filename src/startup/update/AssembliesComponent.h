// Keeps the logic modules' files up to date. They are opaque descriptors: nothing that is downloaded is ever run. The
// component lives in the start-up scene and is reached through GameEntryMain::Assemblies().
#pragma once

#include "framework/FrameworkComponent.h"
#include "startup/update/AssemblyInfo.h"
#include "startup/update/VersionManager.h"

namespace startup {

using AssemblyBytes = base::OrderedMap<std::string, std::string>;
using OnInitAssembliesCompleteCallback = base::Action<>;
using CheckAssembliesVersionListCompleteCallback = VersionListCompleteCallback;
using CheckAssembliesCompleteCallback = CheckCompleteCallback;
using UpdateAssembliesCompleteCallback = base::Action<const std::string& /*groupName*/, bool>;
using OnLoadAssembliesCompleteCallback = base::Action<const AssemblyBytes&>;

class AssembliesManager : public VersionManager {
public:
    AssembliesManager();

    void InitAssembliesVersion(OnInitAssembliesCompleteCallback onInitAssembliesCompleteCallback);
    void CheckAssemblies(const std::string& groupName, const CheckAssembliesCompleteCallback& checkAssembliesComplete);
    void UpdateAssemblies(const std::string& groupName, UpdateAssembliesCompleteCallback updateAssembliesComplete);

    // The decompressed modules that the settings list for the group, in that order. One without a record is left out.
    void LoadHotUpdateAssembliesByGroupName(const std::string& groupName,
                                            OnLoadAssembliesCompleteCallback onLoadAssembliesComplete);
    // The supplementary modules that the settings list, cut out of the merged one.
    void LoadMetadataForAOTAssembly(OnLoadAssembliesCompleteCallback onLoadAssembliesComplete);

    // All three look in the list in use. The last throws if that has no merged module.
    std::shared_ptr<AssemblyInfo> FindAssemblyInfoByName(std::string_view assemblyName) const;
    std::vector<std::shared_ptr<AssemblyInfo>> GetHotUpdateAssemblies(const std::string& groupName) const;
    const AssemblyFileData* FindAssemblyFileDataByName(std::string_view fileName) const;

private:
    std::string Folder() const override;
    std::string ListFileName() const override;
    Files Parse(const std::string& text, Copy copy) override;
    bool ListsAgree() const override;

    void LoadModule(const AssemblyInfo& info, base::Action<const std::string&> onLoaded);
    AssemblyBytes CutSupplementaryModules(const std::string& merged) const;

    // The first is none until the packaged list has been read.
    std::optional<std::vector<AssemblyFileData>> m_AotReadOnlyAssemblyFileDatas;
    std::vector<AssemblyFileData> m_AotReadWriteAssemblyFileDatas;
};

class AssembliesComponent : public framework::FrameworkComponent, public AssembliesManager {};

} // namespace startup
