// The battle itself. It starts the fight and stays until the result, or a logout, asks for a change.
#pragma once

#include "shell/procedures/BusinessProcedureBase.h"

#include <vector>

namespace battle {
class IFightManager;
}

namespace shell {

class ProcedureBattle : public BusinessProcedureBase {
public:
    bool WatchesTriggers() const override { return true; }

protected:
    void OnInit(ProcedureFsm& procedureOwner) override;
    void OnEnter(ProcedureFsm& procedureOwner) override;
    void OnUpdate(ProcedureFsm& procedureOwner, float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(ProcedureFsm& procedureOwner, bool isShutdown) override;

private:
    std::vector<battle::IFightManager*> _fightManagers;
};

} // namespace shell
