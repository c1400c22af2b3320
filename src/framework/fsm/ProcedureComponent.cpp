/*
 * Keeps no pointer to its machine but looks it up in FsmComponent on each call, so a destroyed one
 * reads as absent at once.
 */
#include "framework/fsm/ProcedureComponent.h"

#include "framework/fsm/FsmComponent.h"

namespace framework {

void ProcedureComponent::Initialize(const Procedures& procedures) {
    // The empty name is the one that GetFsm looks for by default; the two must agree.
    Registry::Get<FsmComponent>().CreateFsm("", this, procedures);
}

void ProcedureComponent::StartProcedure(std::type_index procedure) {
    if (!GetFsm()) throw std::logic_error("The procedures have not been initialised.");
    GetFsm()->Start(procedure);
}

ProcedureFsm* ProcedureComponent::GetFsm() const {
    return Registry::Get<FsmComponent>().GetFsm<ProcedureComponent>();
}

Procedure* ProcedureComponent::CurrentProcedure() const {
    return GetFsm() ? GetFsm()->CurrentState() : nullptr;
}

std::string ProcedureComponent::CurrentProcedureName() const {
    return GetFsm() ? GetFsm()->CurrentStateName() : "";
}

} // namespace framework
