/*
 * Stands a client up against the loopback server that the fixture owns. The constructor points the
 * service addresses at `wire`, adds the components and loads small tables, so a test begins with a
 * client that has not logged in. A test then logs in, scripts its answers and calls Await or
 * Settle, which move the sockets and the engine forward by turns. What happened is read from
 * `heard`, the log lines and the server's list of requests.
 */
#include "tests/client/ScriptedServerTest.h"

#include "base/Text.h"
#include "config/TableCatalogue.h"
#include "config/loading/ConfigComponent.h"
#include "config/sheets/TableSheet.h"
#include "engine/asset/Assets.h"
#include "framework/Framework.h"
#include "framework/fsm/ProcedureComponent.h"
#include "framework/ui/UIComponent.h"
#include "platform/sdk/SDKManager.h"
#include "shell/data/DataUtil.h"
#include "shell/managers/LoginManager.h"
#include "shell/registry/GameConfig.h"
#include "startup/launch/GameEntry.h"
#include "startup/runtime/MessengerComponent.h"
#include "startup/runtime/TimerComponent.h"
#include "ui/UIExtension.h"

namespace tests {
namespace {

using base::Json;
using startup::GameEntry;

// Bounds Await, so a condition that stays false fails the test instead of hanging it.
constexpr int kMaxPolls = 20'000;

// The blocks know the hall by this name.
class ProcedureMainScene : public framework::Procedure {};

} // namespace

ScriptedServerTest::ScriptedServerTest() {
    shell::GameSettings settings;
    // With no server chosen, commands go to the test game server.
    settings.testGameServerHostUrl = wire.Url("/game/");
    settings.releaseLoginControlServerUrl = settings.testControlServerUrl = wire.Url("/login/");
    settings.releaseRechargeControlServerUrl = wire.Url("/pay/");
    settings.ReleaseWsUrl = wire.SocketUrl("/chat/");

    engine::Node* root = engine::Node::Create("Client");
    framework::Install(*root);
    engine::Assets::SetSource(
        nullptr); // No form's class is registered here, so opening one must find nothing to build.
    root->AddComponent<startup::MessengerComponent>();
    root->AddComponent<startup::TimerComponent>();
    root->AddComponent<config::ConfigComponent>();
    root->AddComponent<shell::GameConfig>(settings);
    root->AddComponent<platform::SDKManager>();
    root->AddComponent<shell::LoginManager>();
    root->AddComponent<server::HttpRequestManager>();
    root->AddComponent<server::WebApi>();
    for (const auto& [group, depth] : ui::ConstantUI::UIGroups)
        GameEntry::UI()->AddUIGroup(base::EnumName(group), depth);

    // Loading needs the config component added above. TbChapter has a row because a chapter table
    // without one is refused.
    UseTables({{"TbItem", kItems},
               {"TbLevel", "Level\n1"},
               {"TbChapter", "Id\n1"},
               {"TbBasic", "Type,IntValue\nmin_equipment_id,9000\nunit_strength_cd,300\ngem_compose_requirement,3\n"
                           "gem_compose_max_quality,5\nmax_idle_rewards_time,3600\nalliance_boss_times,2\n"
                           "alliance_daily_donate_times,3\ndonate_activate_after_join,60"}});
}

// A later sheet replaces an earlier one of the same table, and the whole set is then loaded afresh
// from `m_sheets`.
void ScriptedServerTest::UseTables(const Sheets& sheets) {
    for (const auto& [table, csv] : sheets)
        m_sheets[table] = csv;
    GameEntry::Config()->Tables = config::Tables::Load([this](const config::TableSlot& slot) {
        const auto sheet = m_sheets.find(std::string(slot.ClassName));
        if (sheet != m_sheets.end()) return config::TableSheet(slot.Schema(), sheet->second).Buffer();
        // A row count of zero is a complete table file, so a table without a sheet loads as empty.
        config::ConfigByteWriter noRows;
        noRows.WriteSize(0);
        return config::ConfigByteBuffer(noRows.Bytes());
    });
}

void ScriptedServerTest::LogIn(std::string_view state) {
    Json userInfo = base::ParseJson(R"({"main":{"id":7,"chapter":5,"level":10}})");
    // The flag merges objects member by member: {"main":{"level":20}} changes the level and keeps
    // id 7 and chapter 5, where a plain update would replace all of "main".
    userInfo.update(base::ParseJson(state), true);
    server::Hall().Init({{"token", "session-key"}, {"user_info", userInfo}});
}

void ScriptedServerTest::Apply(std::string_view change, const std::string& api) {
    server::Hall().Dispatcher(base::ParseJson(change), true, api);
}

void ScriptedServerTest::EnterHall() {
    GameEntry::Procedure()->Initialize({std::make_shared<ProcedureMainScene>()});
    GameEntry::Procedure()->StartProcedure<ProcedureMainScene>();
}

bool ScriptedServerTest::Await(const std::function<bool()>& condition) {
    // Asked before each poll, so a condition that already holds costs none.
    for (int poll = 0; poll < kMaxPolls && !condition(); ++poll) {
        wire.Poll();
        engine.Step(0);
    }
    // The last poll may have been the one that fulfilled it.
    return condition();
}

void ScriptedServerTest::Settle() {
    EXPECT_TRUE(Await([] { return framework::Registry::Get<server::HttpRequestManager>().CommandsInFlight() == 0; }));
    Step();
}

// Searches from the newest request back. Throwing names the path that was missing, where reading
// past the end would be undefined.
const engine::HttpRequest& ScriptedServerTest::LastRequest(std::string_view path) const {
    const auto& requests = wire.Requests();
    const auto found = std::ranges::find(requests.rbegin(), requests.rend(), path, &engine::HttpRequest::url);
    if (found == requests.rend()) throw std::runtime_error(fmt::format("{} was never requested", path));
    return *found;
}

server::Reply ScriptedServerTest::Note(std::string name) {
    // Holds the fixture by pointer, so the callback must not run once the test is over. Note("ok")
    // given 5 appends "ok:5".
    return [this, name](const Json& value) { heard.push_back(name + ":" + base::JsonText(value)); };
}

void ScriptedServerTest::Listen(const Lines& eventNames) {
    // An event whose sender is not Json is noted as null.
    for (const std::string& name : eventNames)
        shell::DataUtil::RegisterEvent(
            name, [note = Note(name)](const base::Any& sender) { note(sender.TryAs<Json>().value_or(Json())); });
}

// No form is built here, so the log line is what shows that one was asked for.
int ScriptedServerTest::Opened(ui::EUIFormId form) {
    const std::string line = "OpenUIForm: " + ui::UIExtension::GetAssetNameByUiFormId(form);
    return std::ranges::count_if(logLines, [&](const std::string& logged) { return base::Contains(logged, line); });
}

} // namespace tests
