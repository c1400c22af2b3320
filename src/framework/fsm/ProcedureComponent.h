// The top-level state machine. Its states are procedures: launch, login, the hall, a battle.
#pragma once

#include "framework/FrameworkComponent.h"
#include "framework/fsm/Fsm.h"

namespace framework {

class ProcedureComponent;
using Procedure = FsmState<ProcedureComponent>;
using ProcedureFsm = Fsm<ProcedureComponent>;
using Procedures = FsmStates<ProcedureComponent>;

class ProcedureComponent : public FrameworkComponent {
public:
    // Builds the machine. An earlier one must have been destroyed first: fsms.DestroyFsm(procedures.GetFsm()).
    void Initialize(const Procedures& procedures);
    // Throws without a machine.
    void StartProcedure(std::type_index procedure);
    template <class T>
    void StartProcedure() {
        StartProcedure(typeid(T));
    }

    // Each is null, or empty, while there is no machine.
    ProcedureFsm* GetFsm() const;
    Procedure* CurrentProcedure() const;
    std::string CurrentProcedureName() const;
};

} // namespace framework
