// Clears the stage, shows the login form and waits. A new player then goes into the first run, everyone else to the
// hall; a new player with a kept result of it, once the server has said something of that result, which may have taken
// them past it. It runs at start-up and after every logout.
#pragma once

#include "base/Json.h"
#include "base/Task.h"
#include "shell/procedures/BusinessProcedureBase.h"
#include "shell/procedures/RetryPrompt.h"

namespace shell {

// Whether a run is played although its "chapter_start" failed with this reply.
bool RunsDespite(const base::Json& refusal);

class ProcedureLogin : public BusinessProcedureBase {
public:
    // Where a login leads. Each is set by the procedure it leads to, when that is registered.
    struct Destinations {
        base::Action<ProcedureFsm&> hall;
        // Sets the battle request to a mainline run of chapter 1 and starts loading it.
        base::Action<ProcedureFsm&> tutorial;

        static Destinations& Get();
    };

protected:
    void OnEnter(ProcedureFsm& procedureOwner) override;
    void OnUpdate(ProcedureFsm& procedureOwner, float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(ProcedureFsm& procedureOwner, bool isShutdown) override;

private:
    base::Any LoginSuccess(const base::Any& sender);
    static void ApplyCode();
    void AfterTheKeptResults();
    void EnterHall();
    void StartTutorial();
    // Nothing is asked of the server for a first run that cannot be set up; one that an update kept from being set up
    // is played on what the game went back to.
    base::Task<> StartTutorialIfItCanBeSetUp(base::Owner visit);
    void OnTutorialRefused(const base::Json& reply);
    void EnterTutorial();

    bool IsLogin = false;
    RetryPrompt m_retry;
};

} // namespace shell
