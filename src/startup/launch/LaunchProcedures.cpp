#include "startup/launch/LaunchProcedures.h"

#include "framework/BaseComponent.h"
#include "framework/resource/ResourceComponent.h"
#include "startup/launch/GameEntryMain.h"
#include "startup/launch/ProcedureCheckVersion.h"
#include "startup/launch/ProcedureLoadAssembly.h"
#include "startup/runtime/Logger.h"
#include "startup/update/AssembliesComponent.h"
#include "startup/update/TableConfigComponent.h"
#include "ui/form/UIRoot.h"

namespace startup {

void ProcedureLauncher::OnEnter(ProcedureFsm& procedureOwner) {
    ProcedureBase::OnEnter(procedureOwner);
    ui::UIExtension::OpenUIInitRootForm();
    ChangeState<ProcedureSplash>(procedureOwner);
}

void ProcedureSplash::OnEnter(ProcedureFsm& procedureOwner) {
    ProcedureBase::OnEnter(procedureOwner);
    if (GameEntryMain::Base()->EditorResourceMode()) {
        Logger::Info("Edtior resource mode detected.");
        ChangeState<ProcedureLoadAssembly>(procedureOwner);
    } else if (GameEntryMain::Resource()->GetResourceMode() == framework::ResourceMode::Package) {
        Logger::Info("Package resource mode detected.");
        ChangeState<ProcedureInitResources>(procedureOwner);
    } else {
        Logger::Info("Updatable resource mode detected.");
        ChangeState<ProcedureCheckVersion>(procedureOwner);
    }
}

void ProcedureInitResources::OnEnter(ProcedureFsm& procedureOwner) {
    ProcedureBase::OnEnter(procedureOwner);
    m_InitResourcesComplete = false;
    GameEntryMain::Assemblies()->InitAssembliesVersion(
        Completes(m_InitAssembliesComplete, "Init assemblies complete."));
    GameEntryMain::TableConfig()->InitConfigVersion(Completes(m_InitConfigComplete, "Init config complete."));
    GameEntryMain::Resource()->InitResources(Completes(m_InitResourcesComplete, "Init resources complete."));
}

void ProcedureInitResources::OnUpdate(ProcedureFsm& procedureOwner, float, float) {
    if (m_InitResourcesComplete && m_InitAssembliesComplete && m_InitConfigComplete)
        ChangeState<ProcedureLoadAssembly>(procedureOwner);
}

base::Action<> ProcedureInitResources::Completes(bool& flag, const char* message) {
    return {this, [&flag, message] {
                flag = true;
                Logger::Info(message);
            }};
}

} // namespace startup
