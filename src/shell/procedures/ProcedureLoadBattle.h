// Builds the requested battle behind the loading form, and moves on once the ground, the hero and the battle's forms
// are all there. A battle that cannot be loaded is given up.
#pragma once

#include "base/Task.h"
#include "shell/procedures/BusinessProcedureBase.h"

#include <deque>
#include <memory>

namespace shell {

class UiPreloaderUtil;

class ProcedureLoadBattle : public BusinessProcedureBase {
protected:
    void OnEnter(ProcedureFsm& procedureOwner) override;
    void OnUpdate(ProcedureFsm& procedureOwner, float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(ProcedureFsm& procedureOwner, bool isShutdown) override;

private:
    base::Task<> LoadPlayer(base::Owner visit);
    base::Task<> PreloadForms(base::Owner visit);
    void GiveUp(ProcedureFsm& procedureOwner);

    std::shared_ptr<UiPreloaderUtil> _uiPreloaderUtil;
    std::deque<base::Delegate<bool()>> _loadDoneChecker; // those still to pass
    bool m_playerLoaded = false;
    bool m_playerFailed = false;
};

} // namespace shell
