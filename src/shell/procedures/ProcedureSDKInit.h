// Starts the platform's SDK and moves on to the login once it is ready. It asks once: after a failure it stays.
#pragma once

#include "base/Task.h"
#include "shell/procedures/BusinessProcedureBase.h"

namespace shell {

class ProcedureSDKInit : public BusinessProcedureBase {
protected:
    void OnEnter(ProcedureFsm& procedureOwner) override;

private:
    base::Task<> Initialize();
};

} // namespace shell
