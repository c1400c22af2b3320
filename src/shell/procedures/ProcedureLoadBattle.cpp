/*
 * Turns the battle request into a loaded battle. OnEnter builds the data and then starts the
 * terrain, the party and the preloading of forms, which go on side by side. They report through
 * flags and ready states, and OnUpdate polls those until the queue of checks is empty, then
 * changes to ProcedureBattle. A failed party or terrain goes to GiveUp instead, which clears the
 * battle data and leads to the login or the hall.
 */
#include "shell/procedures/ProcedureLoadBattle.h"

#include "battle/entities/base/ShaderManager.h"
#include "battle/entities/managers/EntityManagers.h"
#include "battle/entities/managers/TerrainManager.h"
#include "battle/rules/data/BattleInterfaceData.h"
#include "battle/rules/flow/StageSetup.h"
#include "config/loading/ConfigComponent.h"
#include "engine/time/Time.h"
#include "framework/ui/UIComponent.h"
#include "server/routing/DataContainer.h"
#include "server/routing/MainServerData.h"
#include "shell/constants/AssetNames.h"
#include "shell/procedures/ProcedureBattle.h"
#include "shell/procedures/ProcedureLogin.h"
#include "shell/registry/CustomGameEntry.h"
#include "shell/util/Preloading.h"
#include "startup/launch/GameEntry.h"
#include "startup/runtime/Logger.h"
#include "ui/UIExtension.h"

namespace shell {

using battle::Entities;
using startup::GameEntry;

void ProcedureLoadBattle::OnEnter(ProcedureFsm& procedureOwner) {
    BusinessProcedureBase::OnEnter(procedureOwner);
    ui::UIExtension::OpenUILoadingForm();
    battle::StageSetup::BuildBattleData();

    // The same object serves one battle after another. A flag left over from the last visit would
    // pass the player check too early or give up at once.
    m_playerLoaded = m_playerFailed = false;
    // Has to exist before the first update, because the third check below reads it without testing
    // for null.
    _uiPreloaderUtil = std::make_shared<UiPreloaderUtil>();
    _loadDoneChecker = {[] { return Entities().Terrain->IsReady(); }, [this] { return m_playerLoaded; },
                        [this] { return _uiPreloaderUtil->IsPreloadDone; }};

    Entities().OnEnterFight();
    battle::StageSetup::SpawnOpeningDoors();
    CustomGameEntry::Get<battle::ShaderManager>()->LoadShaderAnim();
    Entities().Terrain->SpawnTerrain();
    LoadPlayer(Visit());
    PreloadForms(Visit());
}

base::Task<> ProcedureLoadBattle::LoadPlayer(base::Owner /*visit*/) {
    try {
        // A failure to spawn becomes a flag, so that the change of state is made in OnUpdate and
        // not in the middle of this coroutine.
        co_await battle::StageSetup::SpawnParty();
        m_playerLoaded = true;
    } catch (const std::exception& error) {
        startup::Logger::Error<ProcedureLoadBattle>(error.what());
        m_playerFailed = true;
    }
}

base::Task<> ProcedureLoadBattle::PreloadForms(base::Owner /*visit*/) {
    // The loading form gets to show itself first.
    co_await engine::Time::DelayUnscaled(0.1f);
    using enum ui::EUIFormId;
    const std::string atlases =
        BusinessConstants::AssetGroup::BusinessAssetsPath + std::string("UI/UIArt/AtlasCollection/");
    _uiPreloaderUtil->Run({UIBattleForm, UIBattleTransformForm, UIBattleLotteryForm, UIBattleStoreDetailForm,
                           atlases + "Weapon.asset", atlases + "BagWeapon.asset"});
}

void ProcedureLoadBattle::OnUpdate(ProcedureFsm& procedureOwner, float /*elapseSeconds*/, float /*realElapseSeconds*/) {
    // Failure is tested first: the check of a failed party can never pass, so without this line
    // the loading form would stay up for good.
    if (m_playerFailed || Entities().Terrain->HasFailed()) return GiveUp(procedureOwner);
    // Checks are taken from the front, and one that has passed is not asked again. With the
    // terrain ready and the player not, one check is dropped and two remain; the forms are not
    // looked at until the player is there.
    while (!_loadDoneChecker.empty() && _loadDoneChecker.front()())
        _loadDoneChecker.pop_front();
    if (_loadDoneChecker.empty()) ChangeState<ProcedureBattle>(procedureOwner);
}

void ProcedureLoadBattle::GiveUp(ProcedureFsm& procedureOwner) {
    // Tables of an update that the run stood on and lacked give way to what the game came with, for the next run.
    if (const auto fault = battle::StageSetup::WhyNot(battle::BattleRequest()))
        GameEntry::Config()->TakeBack(fault->tables, fault->why);
    // ProcedureBattle does this clearing when it is left, but here it was never entered, so its
    // OnLeave will not run.
    CustomGameEntry::Get<server::DataContainer>()->ClearBattleData();
    Entities().OnLeaveFight();
    // A guide user goes back through the login, which leads to the tutorial again.
    if (server::Block<server::MainServerData>().IsGuideUser())
        ChangeState<ProcedureLogin>(procedureOwner);
    else
        ProcedureLogin::Destinations::Get().hall(procedureOwner);
    // Comes after the change of state, because OnLeave closes the open forms and drops waiting
    // toasts, which could take an earlier tip with them.
    ui::UIExtension::OpenTips("The battle could not be loaded.", true);
}

void ProcedureLoadBattle::OnLeave(ProcedureFsm& procedureOwner, bool isShutdown) {
    BusinessProcedureBase::OnLeave(procedureOwner, isShutdown);
    // The checks go before the preloader, since one of them reads through it.
    _loadDoneChecker.clear();
    _uiPreloaderUtil.reset();
    if (isShutdown) return;
    GameEntry::UI()->CloseAllLoadedUIForms();
    GameEntry::UI()->CloseAllLoadingUIForms();
    // What waited its turn was of the screen that has gone.
    ui::UIExtension::DropWaitingToasts();
    ui::UIExtension::TellOfPacksSetAside();
}

} // namespace shell
