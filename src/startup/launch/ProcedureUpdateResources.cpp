/*
 * Brings three parts of the content up to date through callbacks that meet in one table. OnEnter
 * starts a check for each part, and the results land in that table through OnMeasured. OnUpdate
 * polls it: once each record is checked it starts the dialogue with the player, and once each is
 * updated it moves on to ProcedureLoadAssembly. Updates report back through OnUpdated, while the
 * framework's events feed m_progress and the failure notices. m_ResourceLost overrides all of this
 * and holds the procedure where it is.
 */
#include "startup/launch/ProcedureUpdateResources.h"

#include "base/Files.h"
#include "base/Text.h"
#include "engine/Engine.h"
#include "framework/event/EventComponent.h"
#include "framework/resource/ResourceComponent.h"
#include "startup/launch/GameEntryMain.h"
#include "startup/launch/ProcedureLoadAssembly.h"
#include "startup/launch/UIDialogForm.h"
#include "startup/launch/UIInitRootForm.h"
#include "startup/update/AssembliesComponent.h"
#include "startup/update/FileUtils.h"
#include "startup/update/TableConfigComponent.h"
#include "startup/update/TolvSettingsUtils.h"

namespace startup {
namespace {

using namespace framework;
using enum UpdateStateType;

constexpr const char* kNoNetwork = "Current network is unavailable. Please check your Wi-Fi or mobile data connection.";
constexpr const char* kNoSuchPath =
    "Current resource path does not exist. Please contact technical support and try again.";
constexpr const char* kUnreadable =
    "Part of the update could not be read, so it was not installed. The game goes on with what it had.";
constexpr const char* kNotInstalled =
    "The update could not be installed, so the game goes on with what it had. It is tried again at the next start.";

const std::string& GroupName() {
    return TolvSettingsUtils::Global().BaseAssetsRootName;
}

UIInitRootForm& BootViews() {
    return base::Deref(UIInitRootForm::Instance());
}

void Quit() {
    engine::Engine::Get().Quit();
}

// What is free on the disk that holds `folder`, which the update is about to fill, or nothing if that cannot be told.
std::optional<int64_t> FreeRoom(const std::filesystem::path& folder) {
    std::error_code error;
    // The folder may not exist yet, and space() fails on a path that is missing. An error from
    // this call needs no test of its own, as space() sets the same variable again and fails too if
    // the folder is still not there.
    std::filesystem::create_directories(folder, error);
    const std::filesystem::space_info space = std::filesystem::space(folder, error);
    if (error) return std::nullopt;
    // This is the space an ordinary process may use, which can be less than what the disk counts
    // as free.
    return static_cast<int64_t>(space.available);
}

} // namespace

void ProcedureUpdateResources::OnEnter(ProcedureFsm& procedureOwner) {
    ProcedureBase::OnEnter(procedureOwner);
    m_NoticeUpdate = false;
    m_ResourceLost = false;
    m_NotInstalled = false;
    // The records must be fresh before the checks start, as their callbacks write into this table.
    // Flags kept from an earlier visit would let OnUpdate leave before anything was checked.
    m_UpdateResourceInfos = MakePartTable<UpdateResourceInfo>();
    m_progress = {};
    FollowResourceUpdates();
    FollowDownloads();
    BootViews().OnOpenLoadingForm(true);

    // The config and assemblies checks report just a count and a length, so the part is bound in
    // here to reach the right record. Resources take another way, since their figures are read
    // from the group once the check is over.
    const auto measured = [this](ResourcesType part) {
        return CheckCompleteCallback(m_visit,
                                     [this, part](int count, int64_t length) { OnMeasured(part, count, length); });
    };
    GameEntryMain::TableConfig()->CheckConfigVersion(measured(ResourcesType::Config));
    GameEntryMain::Resource()->CheckResources({m_visit, this, &ProcedureUpdateResources::OnResourcesChecked});
    GameEntryMain::Assemblies()->CheckAssemblies(GroupName(), measured(ResourcesType::Assemblies));
}

void ProcedureUpdateResources::OnUpdate(ProcedureFsm& procedureOwner, float, float) {
    // Only OnEnter clears this flag, so once it is set this visit neither asks the player anything
    // nor changes state.
    if (m_ResourceLost) return;
    if (!std::ranges::all_of(m_UpdateResourceInfos, &UpdateResourceInfo::CheckComplete)) return;
    // If nothing needs an update and there is nothing to tell, this call runs through AskUpdate
    // and StartUpdates at once, and the test below can change the state in the same frame.
    if (!m_NoticeUpdate) NoticeUpdate();
    if (std::ranges::all_of(m_UpdateResourceInfos, &UpdateResourceInfo::UpdateComplete))
        ChangeState<ProcedureLoadAssembly>(procedureOwner);
}

void ProcedureUpdateResources::OnLeave(ProcedureFsm& procedureOwner, bool isShutdown) {
    ProcedureBase::OnLeave(procedureOwner, isShutdown);
    BootViews().UIDialogForm->CloseView(); // A retry may have mended what a failure notice still reports.
    // No handler is unsubscribed by name. Each subscription and callback was given m_visit, and
    // restarting it marks the end of this visit.
    m_visit.Restart();
}

// The reference points into the table and holds until OnEnter builds a new one. A type without a
// record, such as None, throws std::out_of_range.
UpdateResourceInfo& ProcedureUpdateResources::GetUpdateResourceInfo(ResourcesType resourcesType) {
    return FindPart(m_UpdateResourceInfos, resourcesType, "UpdateResourceInfo");
}

// Progress is kept by resource name: zero at the start, the current length on the way, the full
// length on success. Failure has a handler of its own because it can end the launch.
void ProcedureUpdateResources::FollowResourceUpdates() {
    EventComponent& events = *GameEntryMain::Event();
    events.Subscribe<ResourceUpdateStartEventArgs>(
        {m_visit, [this](const auto& event) { m_progress.Record(event.Name, 0, Start); }});
    events.Subscribe<ResourceUpdateChangedEventArgs>(
        {m_visit, [this](const auto& event) { m_progress.Record(event.Name, event.CurrentLength, Change); }});
    events.Subscribe<ResourceUpdateSuccessEventArgs>(
        {m_visit, [this](const auto& event) { m_progress.Record(event.Name, event.Length, Success); }});
    events.Subscribe<ResourceUpdateFailureEventArgs>(
        {m_visit, this, &ProcedureUpdateResources::OnResourceUpdateFailure});
}

void ProcedureUpdateResources::FollowDownloads() {
    const auto recordAs = [this](UpdateStateType state) {
        // Other code's downloads raise the same events. Only those whose user data holds a
        // VersionedFile are counted here.
        return [this, state](const DownloadEventArgs& event) {
            if (const auto file = event.UserData.Shared<VersionedFile>())
                m_progress.Record(file->Name, state == Start ? 0 : event.CurrentLength, state);
        };
    };
    EventComponent& events = *GameEntryMain::Event();
    events.Subscribe<DownloadStartEventArgs>({m_visit, recordAs(Start)});
    events.Subscribe<DownloadUpdateEventArgs>({m_visit, recordAs(Change)});
    events.Subscribe<DownloadSuccessEventArgs>({m_visit, recordAs(Success)});
    events.Subscribe<DownloadFailureEventArgs>({m_visit, this, &ProcedureUpdateResources::OnDownloadFailure});
}

void ProcedureUpdateResources::OnResourcesChecked() {
    const ResourceGroup* group = GameEntryMain::Resource()->GetResourceGroup(GroupName());
    if (!group) return Logger::Error("has no resource group '" + GroupName() + "',");
    // Packs that have arrived but are not ready still count as packs to update, though their bytes
    // need no download. With 10 packs of 100 MB in all, 7 of them ready with 60 MB and 15 MB
    // arrived, this gives 3 packs and 25 MB.
    OnMeasured(ResourcesType::Resources, group->TotalCount - group->ReadyCount,
               group->TotalCompressedLength - group->ReadyCompressedLength - group->ArrivedCompressedLength);
    // This has to follow OnMeasured, which replaces the whole record and sets Room to the download
    // length.
    GetUpdateResourceInfo(ResourcesType::Resources).Room = group->RoomToFetch();
    // Every pack was there already, and installing them found the disk full.
    if (group->DiskFull) {
        // AskUpdate, which otherwise fills in these two, has not run yet. Free space that cannot
        // be told counts as zero, so the notice then asks for the full room.
        m_room = group->RoomToFetch();
        m_free = FreeRoom(GameEntryMain::Resource()->ReadWritePath()).value_or(0);
        NoRoomToInstall();
    }
    m_NotInstalled = group->InstallFailed;
}

// The need for an update follows from the count and not from the length. Packs that have all
// arrived have nothing left to download, yet must still go through the update to be installed.
void ProcedureUpdateResources::OnMeasured(ResourcesType part, int count, int64_t length) {
    GetUpdateResourceInfo(part) = {.ResourcesType = part,
                                   .CheckComplete = true,
                                   .NeedUpdate = count > 0,
                                   .UpdateCount = count,
                                   .UpdateLength = length,
                                   .Room = length};
}

// An update that the launch before took back, or one that came whole before and could not be installed now, is told of
// first, once.
void ProcedureUpdateResources::NoticeUpdate() {
    // Set before anything is shown, because OnUpdate comes by every frame while the dialog is open
    // and would otherwise open it again.
    m_NoticeUpdate = true;
    const bool setAside = !GameEntryMain::Resource()->TakeSetAside().empty();
    // If both reasons hold, the message about the packs set aside is the one shown.
    if (!setAside && !m_NotInstalled) return AskUpdate();
    const auto notice = base::Acquire<ui::DialogParams>();
    notice->Title = "Notice";
    notice->Message = setAside ? kSetAsideNotice : kNotInstalled;
    notice->ConfirmText = "OK";
    notice->OnClickConfirm = {m_visit, this, &ProcedureUpdateResources::AskUpdate};
    BootViews().OnOpenUIDialogForm(notice);
    // This must come after the dialog is opened, as OpenView turns the Cancel button on each time.
    BootViews().UIDialogForm->HideCancel();
}

void ProcedureUpdateResources::AskUpdate() {
    int64_t total = 0;
    for (const UpdateResourceInfo& info : m_UpdateResourceInfos)
        total += info.UpdateLength;
    m_progress.m_UpdateTotalZipLength = total;
    // With no bytes to fetch there is nothing to ask. Parts with a count above zero are still
    // started, for instance to install packs that are already here.
    if (total <= 0) return StartUpdates();
    // A disk without room for the update is said to be full before anything is fetched.
    m_room = 0;
    for (const UpdateResourceInfo& info : m_UpdateResourceInfos)
        m_room += info.Room;
    // If the free space cannot be told, the test is passed over and the player is asked as usual.
    if (const std::optional<int64_t> free = FreeRoom(GameEntryMain::Resource()->ReadWritePath())) {
        m_free = *free;
        // Nothing has been started at this point, so the records stay incomplete and OnUpdate does
        // not move on.
        if (m_free < m_room) return OpenNoRoomNotice();
    }

    const std::string size = FileUtils::GetLengthString(total);
    Logger::Info("There is " + size + " update(s)");
    const auto question = base::Acquire<ui::DialogParams>();
    question->Title = "Notice";
    question->Message = "Update size is " + size + ". It is recommended to download on Wi-Fi. Update now?";
    question->ConfirmText = "OK";
    question->OnClickConfirm = {m_visit, this, &ProcedureUpdateResources::StartUpdates};
    question->CancelText = "Cancel";
    question->OnClickCancel = Quit;
    BootViews().OnOpenUIDialogForm(question);
}

// The parts are started one after another in table order, without a look at how the one before
// turned out. A part with nothing to update is marked complete here, or OnUpdate would wait for it
// for ever.
void ProcedureUpdateResources::StartUpdates() {
    for (UpdateResourceInfo& info : m_UpdateResourceInfos) {
        if (info.NeedUpdate)
            StartUpdate(info.ResourcesType);
        else
            info.UpdateComplete = true;
    }
}

void ProcedureUpdateResources::StartUpdate(ResourcesType part) {
    if (part == ResourcesType::Resources) {
        Logger::Info("Start update resource group " + GroupName() + " ");
        GameEntryMain::Resource()->UpdateResources(GroupName(),
                                                   {m_visit, [this, part](const ResourceGroup& group, bool result) {
                                                        // The order of these tests matters. A full disk
                                                        // stops the launch, while an install that failed for
                                                        // another reason lets it go on with the old content;
                                                        // only what is left goes to OnUpdated.
                                                        if (!result && group.DiskFull) return NoRoomToInstall();
                                                        if (!result && group.InstallFailed)
                                                            return KeepInstalledResources(kNotInstalled);
                                                        OnUpdated(part, "resources", result);
                                                    }});
    } else if (part == ResourcesType::Config) {
        Logger::Info("Start update config ");
        GameEntryMain::TableConfig()->UpdateConfigs(
            {m_visit, [this, part](bool result) { OnUpdated(part, "config", result); }});
    } else {
        GameEntryMain::Assemblies()->UpdateAssemblies(
            GroupName(),
            {m_visit, [this, part](const std::string&, bool result) { OnUpdated(part, "Assemblies", result); }});
    }
}

void ProcedureUpdateResources::OnUpdated(ResourcesType part, const std::string& what, bool result) {
    // Refused packs are forgiven only while no pack has been lost. Once m_ResourceLost is set,
    // going on with the installed content is no longer a choice.
    if (!result && part == ResourcesType::Resources && !m_ResourceLost &&
        !GameEntryMain::Resource()->RefusedPacks().empty())
        return KeepInstalledResources(kUnreadable);
    // The record stays incomplete after a failure, which keeps OnUpdate from changing state.
    if (!result) return Logger::Error("Update " + what + " complete with errors.");
    GetUpdateResourceInfo(part).UpdateComplete = true;
    Logger::Info("Update " + what + " complete with no errors.");
}

// The packs that came whole were refused as they do not read, or could not be installed, and what is installed stays:
// the player is told why, and the launch goes on with it once they have read that.
void ProcedureUpdateResources::KeepInstalledResources(const char* why) {
    Logger::Warning("Update resources not installed; the installed resources stay.");
    const auto notice = base::Acquire<ui::DialogParams>();
    notice->Title = "Notice";
    notice->Message = why;
    notice->ConfirmText = "OK";
    // The part counts as complete only when the player presses OK, so the launch waits until then.
    // The flag is set directly, as OnUpdated would log a success.
    notice->OnClickConfirm = {m_visit,
                              [this] { GetUpdateResourceInfo(ResourcesType::Resources).UpdateComplete = true; }};
    BootViews().OnOpenUIDialogForm(notice);
    BootViews().UIDialogForm->HideCancel();
}

// Reads m_room and m_free, so one of the places that measure them must have run first. With 120 MB
// needed and 80 MB free, the player is asked for 40 MB more. If 500 MB was free when measured and
// the disk filled up later, the difference would be negative, so the text says "some more space"
// instead.
void ProcedureUpdateResources::OpenNoRoomNotice() {
    const std::string room = FileUtils::GetLengthString(m_room);
    Logger::Error(
        fmt::format("The update needs {} on the disk, and {} is free.", room, FileUtils::GetLengthString(m_free)));
    BootViews().OpenQuittingNotice(fmt::format(
        "There is not enough space on the device for the update, which needs {}. Please free {} and try again.", room,
        m_room > m_free ? FileUtils::GetLengthString(m_room - m_free) + " more" : std::string("some more space")));
}

// The packs came, but the records that would make them the content in use did not fit: what was installed stays.
void ProcedureUpdateResources::NoRoomToInstall() {
    Logger::Error("Update resources not installed, as the disk is full; the installed resources stay.");
    // Stops OnUpdate, so the launch does not go on behind the notice.
    m_ResourceLost = true;
    OpenNoRoomNotice();
}

void ProcedureUpdateResources::OnResourceUpdateFailure(const ResourceUpdateFailureEventArgs& event) {
    const std::string line =
        fmt::format("Update resource '{}' failure from '{}' with error message '{}', retry count '{}'.", event.Name,
                    event.DownloadUri, event.ErrorMessage, event.RetryCount);
    // A full disk ends the update at once, however many tries are left.
    if (event.ErrorMessage == base::DiskFull::kMessage) {
        Logger::Error(line);
        m_ResourceLost = true;
        return OpenNoRoomNotice();
    }
    // With a total of 3, failures that carry retry counts 0 to 2 are logged as information and set
    // the pack's progress back to zero. The one that carries 3 is final.
    if (event.RetryCount < event.TotalRetryCount) {
        Logger::Info(line);
        m_progress.Record(event.Name, 0, Failure);
    } else {
        Logger::Error(line);
        m_ResourceLost = true;
        BootViews().OpenQuittingNotice(kNoNetwork);
    }
}

void ProcedureUpdateResources::OnDownloadFailure(const DownloadFailureEventArgs& event) {
    const auto file = event.UserData.Shared<VersionedFile>();
    if (!file) return;
    // Three kinds of failure are worth a notice; others just set the file's progress back to zero.
    // The 404 text is searched for within the message, while the other two must match exactly.
    // None of them sets m_ResourceLost, so if the part completes after all, OnUpdate still goes on
    // and OnLeave closes the notice.
    if (event.ErrorMessage == base::DiskFull::kMessage)
        OpenNoRoomNotice();
    else if (event.ErrorMessage == "Received no data in response")
        BootViews().OpenQuittingNotice(kNoNetwork);
    else if (base::Contains(event.ErrorMessage, "HTTP/1.1 404 Not Found"))
        BootViews().OpenQuittingNotice(kNoSuchPath);
    else
        m_progress.Record(file->Name, 0, Failure);
}

} // namespace startup
