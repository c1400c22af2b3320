/*
 * Registers the battle's component and procedures, and gives the login procedure its way into the
 * tutorial.
 */
#include "battle/rules/Register.h"

#include "battle/rules/data/BattleInterfaceData.h"
#include "battle/rules/flow/CameraShakeArt.h"
#include "engine/layout/Registry.h"
#include "shell/procedures/ProcedureBattle.h"
#include "shell/procedures/ProcedureLoadBattle.h"
#include "shell/procedures/ProcedureLogin.h"
#include "startup/launch/Assembly.h"

namespace battle {

void RegisterBattleRules() {
    engine::RegisterComponents<CameraShakeArt>();
    startup::Assemblies::Define("HotfixBusiness")
        .AddProcedures<shell::ProcedureLoadBattle, shell::ProcedureBattle>("HotfixBusiness.Procedure");
    // Runs later, when login calls it. The request is cleared before the chapter is set, so
    // nothing of an earlier battle reaches the loading procedure.
    shell::ProcedureLogin::Destinations::Get().tutorial = [](shell::ProcedureFsm& procedures) {
        BattleRequest().Clear();
        BattleRequest().SetMainline(kTutorialChapter);
        procedures.ChangeState<shell::ProcedureLoadBattle>();
    };
}

} // namespace battle
