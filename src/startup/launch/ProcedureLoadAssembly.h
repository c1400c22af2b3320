// The last procedure of the launch. It finds the logic modules in the registry and calls the main one's entry, every
// frame, until that replaces the procedure state machine.
#pragma once

#include "startup/launch/Assembly.h"
#include "startup/launch/LaunchProcedures.h"

namespace startup {

class ProcedureLoadAssembly : public LaunchProcedure {
public:
    using Blocks = std::vector<std::pair<std::string, std::optional<std::string>>>;

    // For modules that arrive as named blocks of bytes. Only the names count: downloaded bytes are never run.
    void OnLoadAssembliesComplete(const Blocks& modules);
    void OnLoadMetadataAssembliesComplete(const Blocks& metadata);

protected:
    void OnEnter(ProcedureFsm& procedureOwner) override;
    void OnUpdate(ProcedureFsm& procedureOwner, float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(ProcedureFsm& procedureOwner, bool isShutdown) override;

private:
    bool m_LoadAssemblyComplete = false;
    bool m_LoadMetadataAssemblyComplete = false;
    const Assembly* m_MainLogicAssembly = nullptr;
    AssemblyList m_HotfixAssemblys;
};

} // namespace startup
