// Measures what has changed among the resources, the tables and the logic modules, asks the player before downloading
// it, and goes on once all three are up to date. A download that leaves no way forward ends in a notice that quits;
// packs that came whole but that the game cannot read are left out, and the launch goes on with the installed ones.
#pragma once

#include "framework/net/DownloadEvents.h"
#include "framework/resource/ResourceEvents.h"
#include "startup/launch/LaunchProcedures.h"
#include "startup/launch/ResourcesType.h"
#include "startup/launch/UpdateProgress.h"

namespace startup {

// What the player is told once when packs of an installed update failed and were set aside.
inline constexpr char kSetAsideNotice[] =
    "Part of the update did not work, so the game went back to what it had before.";

struct UpdateResourceInfo {
    startup::ResourcesType ResourcesType;
    bool CheckComplete = false;
    bool UpdateComplete = false;
    bool NeedUpdate = false;
    int UpdateCount = 0;
    int64_t UpdateLength = 0;
    int64_t Room = 0; // On the disk, while it is fetched.
};

class ProcedureUpdateResources : public LaunchProcedure {
protected:
    void OnEnter(ProcedureFsm& procedureOwner) override;
    void OnUpdate(ProcedureFsm& procedureOwner, float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(ProcedureFsm& procedureOwner, bool isShutdown) override;

private:
    UpdateResourceInfo& GetUpdateResourceInfo(ResourcesType resourcesType);
    void FollowResourceUpdates();
    void FollowDownloads();
    void OnResourcesChecked();
    void OnMeasured(ResourcesType part, int count, int64_t length);
    void NoticeUpdate();
    void AskUpdate();
    void StartUpdates();
    void StartUpdate(ResourcesType part);
    void OnUpdated(ResourcesType part, const std::string& what, bool result);
    void KeepInstalledResources(const char* why);
    void OnResourceUpdateFailure(const framework::ResourceUpdateFailureEventArgs& event);
    void OnDownloadFailure(const framework::DownloadFailureEventArgs& event);
    void NoRoomToInstall();
    void OpenNoRoomNotice();

    std::vector<UpdateResourceInfo> m_UpdateResourceInfos;
    bool m_NoticeUpdate = false;
    // A pack used up its tries, or the disk had no room to install the update, so the launch cannot go on, whatever
    // else was refused.
    bool m_ResourceLost = false;
    // Every pack of the update was here already, and installing them failed for another reason than a full disk.
    bool m_NotInstalled = false;
    // The room on the disk that the update needs, and what was free when it was asked for.
    int64_t m_room = 0;
    int64_t m_free = 0;
    UpdateProgress m_progress;
    base::Scope m_visit;
};

} // namespace startup
