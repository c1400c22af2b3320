#include "shell/procedures/BusinessProcedureBase.h"

#include "shell/managers/LoginManager.h"
#include "shell/registry/CustomGameEntry.h"
#include "startup/launch/GameEntry.h"

namespace shell {

BusinessProcedureBase* BusinessProcedureBase::Current() {
    return dynamic_cast<BusinessProcedureBase*>(startup::GameEntry::Procedure()->CurrentProcedure());
}

void BusinessProcedureBase::OnEnter(ProcedureFsm& procedureOwner) {
    ProcedureBase::OnEnter(procedureOwner);
    m_visit.Restart();
    // A logout on the way here, while the screens were loaded, found nothing that would take it to the login.
    if (WatchesTriggers() && !CustomGameEntry::LoginManager()->IsLogin()) LoginOutTrigger = true;
}

void BusinessProcedureBase::OnLeave(ProcedureFsm& procedureOwner, bool isShutdown) {
    ProcedureBase::OnLeave(procedureOwner, isShutdown);
    m_visit.End();
}

} // namespace shell
