#include "startup/launch/ProcedureCheckVersion.h"

#include "base/Files.h"
#include "base/Json.h"
#include "engine/net/HttpMessage.h"
#include "engine/net/Network.h"
#include "framework/event/EventComponent.h"
#include "framework/net/DownloadComponent.h"
#include "framework/resource/ResourceComponent.h"
#include "startup/launch/GameEntryMain.h"
#include "startup/launch/ProcedureUpdateResources.h"
#include "startup/launch/UIInitRootForm.h"
#include "startup/update/AssembliesComponent.h"
#include "startup/update/FileUtils.h"
#include "startup/update/TableConfigComponent.h"
#include "startup/update/TolvSettingsUtils.h"

namespace startup {
namespace {

constexpr int kInternalGameVersion = 1;
constexpr char kNoRoom[] =
    "There is not enough space on the device for the update. Please free some space and try again.";

std::string VersionFileOf(ResourcesType part) {
    const TolvGlobalSettings& global = TolvSettingsUtils::Global();
    const TolvHotCodeSettings& hotCode = TolvSettingsUtils::HotCode();
    switch (part) {
    case ResourcesType::Config: return global.ConfigFolderName + "/" + global.ConfigVersionFileName;
    case ResourcesType::Assemblies: return hotCode.HotCodeAssemblyPath + "/" + hotCode.AssembliesVersionTextFileName;
    default: return global.ResourceVersionFileName;
    }
}

void DownloadVersionFile(ResourcesType part) {
    const std::string file = VersionFileOf(part);
    GameEntryMain::Download()->AddUnlistedDownloadWithDeadline(
        FileUtils::Combine({GameEntryMain::Resource()->ReadWritePath(), file}),
        TolvSettingsUtils::GetResDownLoadPath(file), CheckData{part});
}

std::optional<VersionInfo> ReadVersionInfo(const std::string& path) {
    const std::optional<base::Json> json = base::TryParseJson(base::ReadFile(path).value_or(""));
    return json && json->is_object() ? base::TryFromJson<VersionInfo>(*json) : std::nullopt;
}

// An update cannot be checked, let alone fetched, without room for the files that say what it holds.
void OpenNoRoomNotice() {
    base::Deref(UIInitRootForm::Instance()).OpenQuittingNotice(kNoRoom);
}

} // namespace

void ProcedureCheckVersion::OnEnter(ProcedureFsm& procedureOwner) {
    ProcedureBase::OnEnter(procedureOwner);
    if (!engine::Network::IsReachable()) return Logger::Info("The device is not connected to the network");

    m_CheckVersionInfos = MakePartTable<CheckVersionInfo>();
    GameEntryMain::Resource()->SetUpdatePrefixUri(TolvSettingsUtils::GetResDownLoadPath());
    framework::EventComponent& events = *GameEntryMain::Event();
    events.Subscribe<framework::DownloadSuccessEventArgs>({m_visit, this, &ProcedureCheckVersion::OnDownloadSuccess});
    events.Subscribe<framework::DownloadFailureEventArgs>({m_visit, this, &ProcedureCheckVersion::OnDownloadFailure});
    for (const ResourcesType part : {ResourcesType::Config, ResourcesType::Resources, ResourcesType::Assemblies})
        DownloadVersionFile(part);
}

void ProcedureCheckVersion::OnUpdate(ProcedureFsm& procedureOwner, float, float) {
    if (std::ranges::all_of(m_CheckVersionInfos, &CheckVersionInfo::LatestComplete))
        ChangeState<ProcedureUpdateResources>(procedureOwner);
}

void ProcedureCheckVersion::OnLeave(ProcedureFsm& procedureOwner, bool isShutdown) {
    ProcedureBase::OnLeave(procedureOwner, isShutdown);
    m_CheckVersionInfos.clear();
    m_visit.Restart();
}

CheckVersionInfo& ProcedureCheckVersion::GetCheckVersionInfo(ResourcesType resourcesType) {
    return FindPart(m_CheckVersionInfos, resourcesType, "CheckVersionInfo");
}

// Null for an event that is to be ignored.
CheckVersionInfo* ProcedureCheckVersion::PartOf(const framework::DownloadEventArgs& event) {
    const std::optional<CheckData> data = event.UserData.TryAs<CheckData>();
    return data && !m_CheckVersionFailure ? &GetCheckVersionInfo(data->CheckType) : nullptr;
}

void ProcedureCheckVersion::OnDownloadSuccess(const framework::DownloadSuccessEventArgs& event) {
    CheckVersionInfo* info = PartOf(event);
    if (!info || std::exchange(info->UpdateVersionFlag, true)) return;

    const VersionListCompleteCallback complete(m_visit, [info] { info->LatestComplete = true; });
    switch (info->ResourcesType) {
    case ResourcesType::Config: return GameEntryMain::TableConfig()->CheckVersionList(complete);
    case ResourcesType::Assemblies: return GameEntryMain::Assemblies()->CheckVersionList(complete);
    default: return CheckResourceVersion(event.DownloadPath);
    }
}

void ProcedureCheckVersion::OnDownloadFailure(const framework::DownloadFailureEventArgs& event) {
    CheckVersionInfo* info = PartOf(event);
    if (!info) return;
    // Another try would find no more room.
    const bool full = event.ErrorMessage == base::DiskFull::kMessage;
    if (!full && info->DownLoadCount <= m_DownLoadVersionRetryCount) {
        ++info->DownLoadCount;
        return DownloadVersionFile(info->ResourcesType);
    }
    m_CheckVersionFailure = true;
    Logger::Error(fmt::format("Download failed! Please check your network and restart the game!! ErrorMessage: '{}', "
                              "downloadurl : '{}',downloadpath : '{}'",
                              event.ErrorMessage, event.DownloadUri, event.DownloadPath));
    if (full) OpenNoRoomNotice();
}

void ProcedureCheckVersion::CheckResourceVersion(const std::string& versionFile) {
    const std::optional<VersionInfo> latest = ReadVersionInfo(versionFile);
    if (!latest) return Logger::Error("Parse VersionInfo failure.");
    m_VersionInfo = *latest;
    Logger::Info(fmt::format("Latest game version is '{} ({})', local game version is '{} ({})'.",
                             latest->LatestGameVersion, latest->InternalGameVersion, VORLEK_VERSION,
                             kInternalGameVersion));

    const auto complete = [this] { GetCheckVersionInfo(ResourcesType::Resources).LatestComplete = true; };
    const auto failed = [](const std::string& downloadUri, const std::string& errorMessage) {
        Logger::Warning(fmt::format("Update latest version list from '{}' failure, error message '{}'.", downloadUri,
                                    errorMessage));
        if (errorMessage == base::DiskFull::kMessage) OpenNoRoomNotice();
    };
    framework::ResourceComponent& resources = *GameEntryMain::Resource();
    if (resources.CheckVersionList(latest->InternalResourceVersion) == CheckVersionListResult::Updated)
        return complete();
    resources.UpdateVersionList(latest->VersionListLength, latest->VersionListHashCode, latest->VersionListZipLength,
                                latest->VersionListZipHashCode, {{m_visit, complete}, failed});
}

} // namespace startup
