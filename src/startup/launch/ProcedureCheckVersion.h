// Fetches the three version files from the content server and has each checked against what the device holds. If one
// cannot be had, the launch stops here.
#pragma once

#include "framework/net/DownloadEvents.h"
#include "startup/launch/LaunchProcedures.h"
#include "startup/launch/ResourcesType.h"
#include "startup/launch/VersionInfo.h"

namespace startup {

struct CheckVersionInfo {
    startup::ResourcesType ResourcesType;
    int DownLoadCount = 0; // Failed attempts so far.
    bool LatestComplete = false;
    bool UpdateVersionFlag = false; // A download has been taken up; later ones are ignored.
};

// The user data that marks a download as this procedure's.
struct CheckData {
    ResourcesType CheckType;
};

class ProcedureCheckVersion : public LaunchProcedure {
protected:
    void OnEnter(ProcedureFsm& procedureOwner) override;
    void OnUpdate(ProcedureFsm& procedureOwner, float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(ProcedureFsm& procedureOwner, bool isShutdown) override;

private:
    // The limit is tested before the count goes up, so a file is requested seven times in all.
    static constexpr int m_DownLoadVersionRetryCount = 5;

    CheckVersionInfo& GetCheckVersionInfo(ResourcesType resourcesType);
    CheckVersionInfo* PartOf(const framework::DownloadEventArgs& event);
    void OnDownloadSuccess(const framework::DownloadSuccessEventArgs& event);
    void OnDownloadFailure(const framework::DownloadFailureEventArgs& event);
    void CheckResourceVersion(const std::string& versionFile);

    std::vector<CheckVersionInfo> m_CheckVersionInfos;
    bool m_CheckVersionFailure = false;
    VersionInfo m_VersionInfo;
    base::Scope m_visit;
};

} // namespace startup
