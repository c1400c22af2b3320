// The base of the game's procedures: preload, SDK start, login, the hall and the battle. The procedure state machine
// owns them, and their fields last from one visit to the next.
#pragma once

#include "base/Delegate.h"
#include "startup/launch/ProcedureBase.h"

namespace shell {

using startup::ProcedureFsm;

class BusinessProcedureBase : public startup::ProcedureBase {
public:
    // Null while the launch is still running.
    static BusinessProcedureBase* Current();

    // Requests, acted on in the next update: to switch between the hall and a battle, and to go back to the login.
    bool ChangeSceneTrigger = false;
    bool LoginOutTrigger = false;
    // Only the hall and the battle look at them.
    virtual bool WatchesTriggers() const { return false; }

    // One stay in this procedure: tasks and callbacks bound to it end when it is left.
    const base::Scope& Visit() const { return m_visit; }

protected:
    // Overrides call these first.
    void OnEnter(ProcedureFsm& procedureOwner) override;
    void OnLeave(ProcedureFsm& procedureOwner, bool isShutdown) override;

private:
    base::Scope m_visit;
};

} // namespace shell
