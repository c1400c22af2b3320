// The three settings records that are packed with the application. They are fixed when the content is built; a value
// that a settings file leaves out keeps the default written here. TolvSettingsUtils loads and owns them.
#pragma once

#include "base/Fields.h"

#include <optional>
#include <string>
#include <vector>

namespace startup {

// Counting starts at 1, so Release is 5 and 0 names no stage.
enum class AppStageEnum { Debug = 1, Alpha, Beta, Rc, Release };
enum class ServerTypeEnum { None, Intranet, Extranet, Formal };

// Where downloads come from.
struct ResourcesArea {
    // Shared by the three source addresses below, so a settings file that gives none of them has
    // one source whatever the server type.
    static constexpr const char* kDefaultSourceUrl = "https://content.vorlek.invalid";

    std::string ResAdminType = "Default";
    std::string ResAdminCode = "0";
    bool WhetherCopyResToCommitPath = false;
    bool CleanCommitPathRes = true;
    ServerTypeEnum ServerType = ServerTypeEnum::Intranet;
    std::string InnerResourceSourceUrl = kDefaultSourceUrl;
    std::string ExtraResourceSourceUrl = kDefaultSourceUrl;
    std::string FormalResourceSourceUrl = kDefaultSourceUrl;

    // A new member must be named here too. One that is left out, like AssemblyInfo::Extension, is
    // not filled from the JSON.
    VORLEK_FIELDS(ResAdminType, ResAdminCode, WhetherCopyResToCommitPath, CleanCommitPathRes, ServerType,
                  InnerResourceSourceUrl, ExtraResourceSourceUrl, FormalResourceSourceUrl)
};

struct ServerIpAndPort {
    std::string ServerName;
    std::string Ip;
    // Stays 0 when the file gives no port.
    int Port = 0;

    VORLEK_FIELDS(ServerName, Ip, Port)
};

struct ServerChannelInfo {
    std::string ChannelName;
    std::string CurUseServerName;
    // None and an empty list are different states, so test for a value before walking the servers.
    std::optional<std::vector<ServerIpAndPort>> ServerIpAndPorts;

    VORLEK_FIELDS(ChannelName, CurUseServerName, ServerIpAndPorts)
};

struct TolvGlobalSettings {
    bool UseTolvExample = false;
    std::string ScriptAuthor = "Default";
    std::string ScriptVersion = "0.1";
    AppStageEnum AppStage = AppStageEnum::Debug;
    std::string DefaultFont = "wryhSDF";
    std::string BaseAssetsRootName = "BaseAssets";
    // The type is written with its namespace because the member has the same name. Unqualified,
    // the name would change its meaning within the struct, which the language does not allow.
    startup::ResourcesArea ResourcesArea;
    std::string ResourceVersionFileName = "ResourceVersion.txt";
    std::string WindowsAppUrl;
    std::string MacOSAppUrl;
    std::string IOSAppUrl;
    std::string AndroidAppUrl;
    std::string CurUseServerChannel;
    std::vector<ServerChannelInfo> ServerChannelInfos;
    bool ReadLocalConfigInEditor = true;
    // TableConfigManager takes the name of its list from this and its folder from
    // ConfigFolderName.
    std::string ConfigVersionFileName = "ConfigVersion.xml";
    std::string ConfigFolderName = "TableConfig";

    VORLEK_FIELDS(UseTolvExample, ScriptAuthor, ScriptVersion, AppStage, DefaultFont, BaseAssetsRootName, ResourcesArea,
                  ResourceVersionFileName, WindowsAppUrl, MacOSAppUrl, IOSAppUrl, AndroidAppUrl, CurUseServerChannel,
                  ServerChannelInfos, ReadLocalConfigInEditor, ConfigVersionFileName, ConfigFolderName)
};

struct HotUpdateAssemblie {
    std::string AssetGroupName;
    std::string Assembly; // the module's file name, "HotfixFramework.Runtime.dll"

    VORLEK_FIELDS(AssetGroupName, Assembly)
};

struct TolvHotCodeSettings {
    bool Enable = false;
    bool Gitee = true;
    // The order counts: the modules of a group are handed over in the order in which they stand
    // here.
    std::vector<HotUpdateAssemblie> HotUpdateAssemblies;
    // Each name is looked up among the ranges of the merged module, and one without a range is
    // left out. When the list is empty, the merged module is not loaded at all.
    std::vector<std::string> AOTMetaAssemblies; // the supplementary modules inside "Merged.dll"
    std::string CompressionHelperTypeName;
    std::string LogicMainDllName = "HotfixFramework.Runtime.dll";
    // Has to bring its own dot, as it is put straight after the name or the hash. A module
    // "Logic.dll" with hash 123 is "Logic.dll.123.bytes" by its hashed path and "Logic.dll.bytes"
    // by its plain one.
    std::string AssemblyAssetExtension = ".bytes";
    std::string HotCodeDataPath = "HotCodeData";
    // AssembliesManager answers with this as its folder and with AssembliesVersionTextFileName as
    // the name of its list.
    std::string HotCodeAssemblyPath = "HotCodeAssemblies";
    std::string AssembliesVersionTextFileName = "AssembliesVersion.dat";
    std::string HotCodeIosBuildPath = "HotCodeData/iOSBuild";
    std::string HotCodeIosXCodePath;

    VORLEK_FIELDS(Enable, Gitee, HotUpdateAssemblies, AOTMetaAssemblies, CompressionHelperTypeName, LogicMainDllName,
                  AssemblyAssetExtension, HotCodeDataPath, HotCodeAssemblyPath, AssembliesVersionTextFileName,
                  HotCodeIosBuildPath, HotCodeIosXCodePath)
};

// Paths for editing tools; the client reads none of them.
struct TolvPathSetting {
    std::string SublimePath;
    std::string NotepadPath;
    std::string AtlasFolder = "Assets/Tolv/Atlas/";
    std::string ResourceCollectionPath;

    VORLEK_FIELDS(SublimePath, NotepadPath, AtlasFolder, ResourceCollectionPath)
};

} // namespace startup
