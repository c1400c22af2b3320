// The game's first procedure: it loads the tables and fetches the server list side by side, and moves on when it has
// both.
#pragma once

#include "shell/procedures/BusinessProcedureBase.h"
#include "shell/procedures/RetryPrompt.h"
#include "shell/time/DateTime.h"

namespace server {
struct ServerListData;
}

namespace shell {

class ProcedurePreload : public BusinessProcedureBase {
public:
    // Drops the servers that open after `localNow`, and those whose start time cannot be read.
    static void KeepOpenServers(server::ServerListData& list, DateTime localNow);

protected:
    void OnEnter(ProcedureFsm& procedureOwner) override;
    void OnUpdate(ProcedureFsm& procedureOwner, float elapseSeconds, float realElapseSeconds) override;

private:
    enum class Load { Missing, Running, Done };

    void LoadWhatIsMissing();
    void OnTablesLoaded(bool result, const std::string& message);
    void OnServerList(std::shared_ptr<server::ServerListData> list);
    void OnServerListFailed();
    void Fail(Load& load, std::string message);

    Load m_tables = Load::Missing;
    Load m_serverList = Load::Missing;
    RetryPrompt m_retry;
};

} // namespace shell
