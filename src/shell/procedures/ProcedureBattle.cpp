/*
 * Runs a fight from entry to exit: entering starts the fight managers, the music and the chosen
 * game mode, updates poll two flags, and leaving clears the fight's data. The three managers
 * fetched in OnInit are kept as plain pointers and are told of entry and exit in the same order.
 * The way to the hall is a callback held by ProcedureLogin::Destinations, so the hall's own
 * procedure is not named here.
 */
#include "shell/procedures/ProcedureBattle.h"

#include "battle/entities/managers/EntityManagers.h"
#include "battle/entities/managers/WeaponManager.h"
#include "battle/rules/damage/AttackManager.h"
#include "battle/rules/damage/BuffManager.h"
#include "battle/rules/data/BattleRoleData.h"
#include "battle/rules/debug/CustomDebugComponent.h"
#include "battle/rules/flow/BattleLogicManager.h"
#include "battle/rules/flow/CameraManager.h"
#include "server/routing/DataContainer.h"
#include "shell/constants/SoundId.h"
#include "shell/managers/SoundManager.h"
#include "shell/procedures/ProcedureLogin.h"
#include "shell/registry/CustomGameEntry.h"

namespace shell {

using namespace battle;
using CustomGameEntry::Get;

void ProcedureBattle::OnInit(ProcedureFsm& procedureOwner) {
    BusinessProcedureBase::OnInit(procedureOwner);
    _fightManagers = {Get<CameraManager>(), Get<BuffManager>(), Get<BattleLogicManager>()};
    // The result is dropped: the call is made because Get creates the component when there is none
    // yet.
    Get<CustomDebugComponent>();
}

void ProcedureBattle::OnEnter(ProcedureFsm& procedureOwner) {
    BusinessProcedureBase::OnEnter(procedureOwner);
    for (IFightManager* manager : _fightManagers)
        manager->OnEnterFight();
    Get<SoundManager>()->PlayMusic(BusinessConstants::SoundId::BGM::Battle);
    Entities().Weapon->RefreshEquipment();
    // A mode starts only after the managers have entered the fight and the equipment is refreshed.
    // Any other PlayMode starts nothing here.
    if (RoleData().PlayMode == EPlayMode::Run) Get<BattleLogicManager>()->StartGameRun();
    if (RoleData().PlayMode == EPlayMode::TowerDefence) Get<BattleLogicManager>()->StartGameTD();
}

void ProcedureBattle::OnUpdate(ProcedureFsm& procedureOwner, float /*elapseSeconds*/, float /*realElapseSeconds*/) {
    // Both are taken, so that neither is left over for the next battle.
    const bool logOut = std::exchange(LoginOutTrigger, false);
    const bool leave = std::exchange(ChangeSceneTrigger, false);
    // Logout wins when both flags were set in the same frame, and the request to leave is then
    // dropped.
    if (logOut)
        ChangeState<ProcedureLogin>(procedureOwner);
    else if (leave)
        ProcedureLogin::Destinations::Get().hall(procedureOwner);
}

void ProcedureBattle::OnLeave(ProcedureFsm& procedureOwner, bool isShutdown) {
    BusinessProcedureBase::OnLeave(procedureOwner, isShutdown);
    Get<server::DataContainer>()->ClearBattleData();
    Get<AttackManager>()->Clear();
    for (IFightManager* manager : _fightManagers)
        manager->OnLeaveFight();
    Entities().OnLeaveFight();
}

} // namespace shell
