/*
 * Takes the game from the preload through the scene change into the hall, and from there to the
 * login or a battle. The preload step shows the loading form, works through a queue of forms and
 * assets, and leaves the next scene's number in the state machine's data. The change step reads
 * that number, unloads resources and picks the hall or the battle. The hall step clears the old
 * forms, opens the main one and then watches two flags for the way out. The state objects are
 * entered again on later visits, so each sets or clears its own flags.
 */
#include "screens/hall/HallProcedures.h"

#include "base/Log.h"
#include "config/global/FunctionTables.h"
#include "config/loading/GameTables.h"
#include "engine/time/Time.h"
#include "framework/event/EventComponent.h"
#include "framework/scene/SceneComponent.h"
#include "framework/sound/SoundComponent.h"
#include "framework/ui/UIComponent.h"
#include "playerdata/progress/ChapterChallengeServerData.h"
#include "screens/hall/NoticeService.h"
#include "server/reddot/FunctionShowManager.h"
#include "server/routing/MainSceneData.h"
#include "server/routing/MainServerData.h"
#include "shell/constants/SoundId.h"
#include "shell/managers/SoundManager.h"
#include "shell/procedures/ProcedureBattle.h"
#include "shell/procedures/ProcedureLoadBattle.h"
#include "shell/procedures/ProcedureLogin.h"
#include "shell/registry/CustomGameEntry.h"
#include "shell/util/Preloading.h"
#include "startup/launch/GameEntry.h"
#include "startup/launch/UIInitRootForm.h"
#include "startup/runtime/AssetUtility.h"
#include "startup/runtime/Logger.h"
#include "ui/UIExtension.h"

namespace screens {
namespace {

using startup::GameEntry;
using ui::EUIFormId;
using ui::UIExtension::OpenUI;

// The key under which the preload step leaves the scene number for ProcedureChangeScene, which
// must find it there on entry.
constexpr auto kNextSceneId = "NextSceneId";
constexpr int kHallScene = 0;
// Long enough for the loading form to be seen before the work begins.
constexpr float kPreloadDelay = 0.2f;
constexpr int kFirstOfferChapter = 2;

// Candidates only: PreloadTasks drops those whose feature is not unlocked.
constexpr EUIFormId _formPreloadOpenIds[] = {EUIFormId::UIMainBattleForm,
                                             EUIFormId::UIDialogForm,
                                             EUIFormId::UIElfForm,
                                             EUIFormId::UICharacterForm,
                                             EUIFormId::UIFirstRechargeForm,
                                             EUIFormId::UIStoreForm,
                                             EUIFormId::UIChapterChallengeForm,
                                             EUIFormId::UIDouYinAwardForm,
                                             EUIFormId::UIMonthlyCardForm,
                                             EUIFormId::UITaskForm};

constexpr std::pair<const char*, int> kSoundGroups[] = {{"Music", 1},           {"Sound", 5},
                                                        {"UISound", 3},         {"SoundPlayerFootstep", 1},
                                                        {"SoundBlade", 1},      {"SoundSceneItemGet", 3},
                                                        {"SoundWeaponFire", 5}, {"SoundEnemyHurt", 5}};

bool IsUnlockedFeature(EUIFormId form) {
    for (const config::FunctionShowConfig* row : config::Tb().TbFunctionShow->DataList())
        if (row->PrefabUrl == base::EnumName(form))
            return server::FunctionShowManager::CheckFunctionShow(row->Func) == server::EFunctionShowStatus::Unlock;
    // A form that no row names counts as locked and is left out of the preload.
    return false;
}

std::deque<shell::UiPreloaderUtil::TaskData> PreloadTasks() {
    namespace paths = startup::AssetUtility::UI;
    std::deque<shell::UiPreloaderUtil::TaskData> tasks;
    std::ranges::copy_if(_formPreloadOpenIds, std::back_inserter(tasks), IsUnlockedFeature);
    // These are queued whatever the player has unlocked, behind the forms that passed the test.
    tasks.insert(tasks.end(), {EUIFormId::UIDialogForm, paths::GetUIPrefabAsset("AsyncItems/ChapterBoxItem"),
                               paths::GetSpriteCollectionPath("BusinessAssets", "ChapterChallenge"),
                               paths::GetUIPrefabAsset("TabContainerPrefab/FundContainer"),
                               paths::GetUIPrefabAsset("AsyncItems/FundItem")});
    return tasks;
}

void HideBootViews() {
    base::Deref(startup::UIInitRootForm::Instance()).OnOpenLoadingForm(false);
}

} // namespace

void ProcedurePreloadMainSceneRecource::OnEnter(ProcedureFsm& procedureOwner) {
    BusinessProcedureBase::OnEnter(procedureOwner);
    Preload(Visit());
}

base::Task<> ProcedurePreloadMainSceneRecource::Preload(base::Owner /*visit*/) {
    // Created before the first wait, because OnUpdate reads it without a null check and may run
    // while the delay is still going.
    _uiPreloaderUtil = std::make_shared<shell::UiPreloaderUtil>();
    ui::UIExtension::OpenUILoadingForm();
    co_await engine::Time::DelayUnscaled(kPreloadDelay);
    _uiPreloaderUtil->Run(PreloadTasks());
    // ProcedureMainScene closes all forms as it is entered, this one among them, and then opens
    // the main form anew.
    OpenUI(EUIFormId::UIMainBattleForm);
}

void ProcedurePreloadMainSceneRecource::OnUpdate(ProcedureFsm& procedureOwner, float, float) {
    // The number has to be stored before the state changes, since the next state reads it in
    // OnEnter. Dropping the preloader is fine at this point because this state gets no more
    // updates until it is entered again.
    if (!_uiPreloaderUtil->IsPreloadDone) return;
    _uiPreloaderUtil = nullptr;
    procedureOwner.SetData(kNextSceneId, kHallScene);
    ChangeState<ProcedureChangeScene>(procedureOwner);
}

void ProcedureChangeScene::OnEnter(ProcedureFsm& procedureOwner) {
    BusinessProcedureBase::OnEnter(procedureOwner);
    // Cleared on entry, as the value from the last visit would still be true.
    m_LoadSceneComplete = false;
    GameEntry::Event()->Subscribe<framework::LoadSceneSuccessEventArgs>(
        {this, &ProcedureChangeScene::OnLoadSceneSuccess});
    GameEntry::Event()->Subscribe<framework::LoadSceneFailureEventArgs>(
        {this, &ProcedureChangeScene::OnLoadSceneFailure});
    HideBootViews();
    // Anything but 0 means a battle. The preload step stores 0, so OnUpdate goes on to
    // ProcedureMainScene.
    m_ChangeToBattleScene = procedureOwner.GetData(kNextSceneId).As<int>() != kHallScene;
    UnloadAllResources(m_ChangeToBattleScene);
    m_LoadSceneComplete = true; // Neither the hall nor the battle has a scene file to wait for.
}

void ProcedureChangeScene::OnUpdate(ProcedureFsm& procedureOwner, float, float) {
    if (!m_LoadSceneComplete) return;
    if (m_ChangeToBattleScene) return ChangeState<shell::ProcedureBattle>(procedureOwner);
    ChangeState<ProcedureMainScene>(procedureOwner);
}

void ProcedureChangeScene::OnLeave(ProcedureFsm& procedureOwner, bool isShutdown) {
    BusinessProcedureBase::OnLeave(procedureOwner, isShutdown);
    if (isShutdown) return;
    // Pairs with the two subscriptions in OnEnter; without it each further visit would add another
    // pair of handlers.
    GameEntry::Event()->Unsubscribe<framework::LoadSceneSuccessEventArgs>(
        {this, &ProcedureChangeScene::OnLoadSceneSuccess});
    GameEntry::Event()->Unsubscribe<framework::LoadSceneFailureEventArgs>(
        {this, &ProcedureChangeScene::OnLoadSceneFailure});
}

void ProcedureChangeScene::OnLoadSceneSuccess(const framework::LoadSceneSuccessEventArgs&) {
    m_LoadSceneComplete = true;
}

void ProcedureChangeScene::OnLoadSceneFailure(const framework::LoadSceneFailureEventArgs& event) {
    // A failure is only logged and leaves the flag alone, so it neither starts nor stops the
    // change of state.
    startup::Logger::Error("Load scene " + event.SceneAssetName + " failure, error message " + event.ErrorMessage +
                           ".");
}

void ProcedureMainScene::OnInit(ProcedureFsm& procedureOwner) {
    BusinessProcedureBase::OnInit(procedureOwner);
    // The groups are added in OnInit and not in OnEnter, so coming back to the hall does not add
    // them again.
    for (const auto& [group, agents] : kSoundGroups)
        GameEntry::Sound()->AddSoundGroup(group, agents);
}

void ProcedureMainScene::OnEnter(ProcedureFsm& procedureOwner) {
    BusinessProcedureBase::OnEnter(procedureOwner);
    GameEntry::UI()->CloseAllLoadedUIForms();
    // Forms still loading are closed as well, or they would turn up over the new hall when their
    // load ends.
    GameEntry::UI()->CloseAllLoadingUIForms();
    // What waited its turn was of the screen that has gone.
    ui::UIExtension::DropWaitingToasts();
    ui::UIExtension::TellOfPacksSetAside();
    UnloadAllScene();

    // Reads the request and clears it in one step, so the jump happens on this entry and not on
    // the next. The main form is told which form to go to, and the offer below is passed over.
    if (std::exchange(server::Block<playerdata::ChapterChallengeServerData>().NeedJumpToChapterChallenge, false)) {
        OpenUI(EUIFormId::UIMainBattleForm, ui::FormData(EUIFormId::UIChapterChallengeForm));
    } else {
        // Tested on each normal entry, so the form comes up again for as long as the player stays
        // in that chapter.
        if (server::Player().chapter == kFirstOfferChapter)
            OpenUI(EUIFormId::UIFirstRechargeForm, nullptr, true, EUIFormId::UIMainBattleForm);
        OpenUI(EUIFormId::UIMainBattleForm);
    }
    NoticeService::TryAutoOpen();
    shell::CustomGameEntry::Get<shell::SoundManager>()->PlayMusic(shell::BusinessConstants::SoundId::BGM::MainMenu);
}

void ProcedureMainScene::OnUpdate(ProcedureFsm& procedureOwner, float, float) {
    // Logging out goes before a battle. If both flags are set in one frame, only the login is
    // entered, and OnLeave clears the request for the battle.
    if (LoginOutTrigger) {
        ChangeState<shell::ProcedureLogin>(procedureOwner);
        LoginOutTrigger = false;
    } else if (ChangeSceneTrigger) {
        base::LogLine(base::LogLevel::Info, "Trigger to Battle");
        ChangeState<shell::ProcedureLoadBattle>(procedureOwner);
        ChangeSceneTrigger = false;
    }
}

void ProcedureMainScene::OnLeave(ProcedureFsm& procedureOwner, bool isShutdown) {
    BusinessProcedureBase::OnLeave(procedureOwner, isShutdown);
    // A run asked for in the frame of a logout would otherwise start by itself on the next visit.
    ChangeSceneTrigger = LoginOutTrigger = false;
    // Leaving for the login or a battle puts the boot loading view away; on shutdown it is left as
    // it is.
    if (!isShutdown) HideBootViews();
}

} // namespace screens
