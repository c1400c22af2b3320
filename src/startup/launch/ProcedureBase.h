// The base of every procedure of the client, the launch's and the game's. The procedure state machine owns them.
#pragma once

#include "base/Ref.h"
#include "framework/fsm/ProcedureComponent.h"

namespace startup {

using framework::ProcedureFsm;

class ProcedureBase : public framework::Procedure {
public:
    virtual bool UseNativeDialog() const { return false; }
    // Null until the procedure has been entered.
    virtual ProcedureFsm* ProcedureOwner() const { return m_ProcedureOwner; }

    static void ChangeStateByType(ProcedureFsm& fsm, std::type_index stateType);

    static void UnloadAllScene();
    // Leaves nothing of the last scene behind: scenes, sounds, entities, the game speed and, if asked, idle assets.
    static void UnloadAllResources(bool releaseUnusedResources = true);

protected:
    // An override calls this first.
    void OnEnter(ProcedureFsm& procedureOwner) override;

    base::Ref<ProcedureFsm> m_ProcedureOwner;
};

// A record of the last procedure, for one that wants to go back.
namespace ProcedureComponentExtension {
void SetLastProcedure(ProcedureFsm& procedureOwner, const ProcedureBase& procedureBase);
std::optional<std::type_index> GetLastProcedure();
ProcedureFsm* GetLastProcedureFsm();
} // namespace ProcedureComponentExtension

} // namespace startup
