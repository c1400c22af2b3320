/*
 * Loads the game's tables and the server list at the same time and moves on to ProcedureSDKInit
 * when both are there. Each load has its own state: Missing may be started, Running waits for its
 * callback, Done is finished. A failure puts its load back to Missing and makes an offer in
 * m_retry, whose retry calls LoadWhatIsMissing again.
 */
#include "shell/procedures/ProcedurePreload.h"

#include "base/Text.h"
#include "config/loading/ConfigComponent.h"
#include "server/commands/WebApi.h"
#include "server/records/LoginRecords.h"
#include "shell/procedures/ProcedureSDKInit.h"
#include "shell/registry/CustomGameEntry.h"
#include "shell/registry/GameConfig.h"
#include "startup/launch/GameEntry.h"
#include "startup/runtime/AwaitableExtensions.h"
#include "startup/runtime/Logger.h"
#include "ui/UIExtension.h"

namespace shell {
namespace {

using startup::Logger;

// "2024_1_31_8_0_0"
std::optional<DateTime> ParseStartTime(std::string_view text) {
    std::vector<int> parts;
    // A part that is no number becomes -1 and still counts as a part: "2024_x_31_8_0_0" yields six
    // values with -1 as the month, and TryCreate decides on them.
    for (const std::string& part : base::Split(text, '_'))
        parts.push_back(base::ParseInt(part).value_or(-1));
    if (parts.size() != 6) return std::nullopt;
    return DateTime::TryCreate(parts[0], parts[1], parts[2], parts[3], parts[4], parts[5]);
}

} // namespace

void ProcedurePreload::KeepOpenServers(server::ServerListData& list, DateTime localNow) {
    std::erase_if(list.servers, [localNow](const server::Servers& entry) {
        const std::optional<DateTime> start = ParseStartTime(entry.start_time);
        // A server that opens exactly now is kept: with a start of 08:00:00 it is dropped at
        // 07:59:59 and stays at 08:00:00. The empty case is tested first, so that no missing start
        // is read.
        return !start || *start > localNow;
    });
}

void ProcedurePreload::OnEnter(ProcedureFsm& procedureOwner) {
    BusinessProcedureBase::OnEnter(procedureOwner);
    startup::AwaitableExtensions::SubscribeEvent();
    ui::UIExtension::SubscribeEvent();
    m_tables = m_serverList = Load::Missing;
    LoadWhatIsMissing();
}

void ProcedurePreload::OnUpdate(ProcedureFsm& procedureOwner, float /*elapseSeconds*/, float /*realElapseSeconds*/) {
    // The prompt is updated only while something is still outstanding, so no dialog opens once
    // both loads are done.
    if (m_tables == Load::Done && m_serverList == Load::Done)
        ChangeState<ProcedureSDKInit>(procedureOwner);
    else
        m_retry.Update();
}

void ProcedurePreload::LoadWhatIsMissing() {
    // Only what is Missing is started, so after a failed download the retry leaves finished tables
    // alone. If both failed, one retry starts both.
    if (m_tables == Load::Missing) {
        // Set before the call: were the callback to come back at once, setting it afterwards would
        // overwrite Done with Running and the procedure would wait for ever.
        m_tables = Load::Running;
        startup::GameEntry::Config()->LoadAllUserConfig({this, &ProcedurePreload::OnTablesLoaded});
    }
    if (m_serverList == Load::Missing) {
        m_serverList = Load::Running;
        CustomGameEntry::WebApi()->DownloadServerListData(CustomGameEntry::GameConfig()->ServersListJsonFilePath(),
                                                          {this, &ProcedurePreload::OnServerList},
                                                          {this, &ProcedurePreload::OnServerListFailed});
    }
}

void ProcedurePreload::OnTablesLoaded(bool result, const std::string& message) {
    // Holds for success, including one with refused tables, which the player is merely told about.
    // On failure Fail turns it back to Missing.
    m_tables = Load::Done;
    if (result && !startup::GameEntry::Config()->RefusedTables().empty())
        ui::UIExtension::OpenTipsOverTheNextScreen(
            "Part of the update could not be read, so the game goes on with what it had.");
    if (result) return;
    Logger::ColorInfo(startup::ColorType::cadetblue, message);
    Fail(m_tables, "The game's data could not be loaded.");
}

void ProcedurePreload::OnServerList(std::shared_ptr<server::ServerListData> list) {
    if (list) {
        KeepOpenServers(*list, DateTime::Now());
        Logger::Debug("ServerList DownLoad Success");
    }
    // A null list is stored too and still counts as done, so readers of AllServerListData have to
    // test it.
    CustomGameEntry::GameConfig()->AllServerListData = std::move(list);
    m_serverList = Load::Done;
}

void ProcedurePreload::OnServerListFailed() {
    Logger::Error("ServerList DownLoad Fail");
    Fail(m_serverList, "The server list could not be fetched. Please check your connection.");
}

void ProcedurePreload::Fail(Load& load, std::string message) {
    // Must be Missing before the retry can run, since LoadWhatIsMissing passes over a load that is
    // still Running.
    load = Load::Missing;
    m_retry.Offer(std::move(message), {this, &ProcedurePreload::LoadWhatIsMissing});
}

} // namespace shell
