#include "shell/procedures/BusinessProcedureBase.h"

#include "startup/launch/GameEntry.h"

namespace shell {

BusinessProcedureBase* BusinessProcedureBase::Current() {
    return dynamic_cast<BusinessProcedureBase*>(startup::GameEntry::Procedure()->CurrentProcedure());
}

void BusinessProcedureBase::OnEnter(ProcedureFsm& procedureOwner) {
    ProcedureBase::OnEnter(procedureOwner);
    m_visit.Restart();
}

void BusinessProcedureBase::OnLeave(ProcedureFsm& procedureOwner, bool isShutdown) {
    ProcedureBase::OnLeave(procedureOwner, isShutdown);
    m_visit.End();
}

} // namespace shell
