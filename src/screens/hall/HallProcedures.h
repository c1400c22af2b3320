// A visit to the hall, after the login and after every battle: its screens are preloaded behind the loading form, what
// the last scene left is cleared away, and the hall stays until a battle or a logout is asked for.
#pragma once

#include "base/Task.h"
#include "shell/procedures/BusinessProcedureBase.h"

namespace framework {
struct LoadSceneFailureEventArgs;
struct LoadSceneSuccessEventArgs;
} // namespace framework
namespace shell {
class UiPreloaderUtil;
}

namespace screens {

using shell::ProcedureFsm;

class ProcedurePreloadMainSceneRecource : public shell::BusinessProcedureBase {
protected:
    void OnEnter(ProcedureFsm& procedureOwner) override;
    void OnUpdate(ProcedureFsm& procedureOwner, float elapseSeconds, float realElapseSeconds) override;

private:
    base::Task<> Preload(base::Owner visit);

    std::shared_ptr<shell::UiPreloaderUtil> _uiPreloaderUtil;
};

// Leads to the hall if the state machine's "NextSceneId" is 0, else to the battle.
class ProcedureChangeScene : public shell::BusinessProcedureBase {
protected:
    void OnEnter(ProcedureFsm& procedureOwner) override;
    void OnUpdate(ProcedureFsm& procedureOwner, float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(ProcedureFsm& procedureOwner, bool isShutdown) override;

private:
    void OnLoadSceneSuccess(const framework::LoadSceneSuccessEventArgs& event);
    void OnLoadSceneFailure(const framework::LoadSceneFailureEventArgs& event);

    bool m_LoadSceneComplete = false;
    bool m_ChangeToBattleScene = false;
};

class ProcedureMainScene : public shell::BusinessProcedureBase {
public:
    bool WatchesTriggers() const override { return true; }

protected:
    void OnInit(ProcedureFsm& procedureOwner) override;
    void OnEnter(ProcedureFsm& procedureOwner) override;
    void OnUpdate(ProcedureFsm& procedureOwner, float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(ProcedureFsm& procedureOwner, bool isShutdown) override;
};

} // namespace screens
