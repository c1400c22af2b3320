// The short procedures of the launch. The road is
//
//     Launcher -> Splash -+-> (loose files) --------------------+-> LoadAssembly -> the game's first procedure
//                         +-> InitResources (package) ----------+
//                         +-> CheckVersion -> UpdateResources --+
#pragma once

#include "base/Delegate.h"
#include "startup/launch/ProcedureBase.h"

namespace startup {

// Until the hand-over there are no forms, only the boot views.
class LaunchProcedure : public ProcedureBase {
public:
    bool UseNativeDialog() const override { return true; }
};

// Shows the boot views.
class ProcedureLauncher : public LaunchProcedure {
protected:
    void OnEnter(ProcedureFsm& procedureOwner) override;
};

// Chooses the road by the resource mode.
class ProcedureSplash : public LaunchProcedure {
protected:
    void OnEnter(ProcedureFsm& procedureOwner) override;
};

// Reads the version lists that are packed with the application.
class ProcedureInitResources : public LaunchProcedure {
protected:
    void OnEnter(ProcedureFsm& procedureOwner) override;
    void OnUpdate(ProcedureFsm& procedureOwner, float elapseSeconds, float realElapseSeconds) override;

private:
    base::Action<> Completes(bool& flag, const char* message);

    bool m_InitResourcesComplete = false;
    bool m_InitAssembliesComplete = false;
    bool m_InitConfigComplete = false;
};

} // namespace startup
