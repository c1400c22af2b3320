// A fixture with the client's server interface and player state, talking over real loopback sockets to a server whose
// every reply the test writes by hand. The tables are a few lines of CSV; those that a test does not give are empty.
#pragma once

#include "server/commands/WebApi.h"
#include "server/reddot/RedDotManager.h"
#include "server/routing/DataBase.h"
#include "server/routing/MainSceneData.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LoopbackServer.h"
#include "ui/catalogue/EUIFormId.h"

namespace tests {

class ScriptedServerTest : public EngineTest {
protected:
    // CSV text by table class name.
    using Sheets = std::map<std::string, std::string>;
    using Lines = std::vector<std::string>;

    // Items 1 and 2 are money and jade; ids from 9000 are equipment.
    static constexpr auto kItems = "ItemId,ResourceType,ResourceId,PackageClass,EquipmentClass,ItemQuality\n"
                                   "1,resource,money,0,0,0\n2,resource,jade,0,0,0\n1001,,,3,0,0\n";

    ScriptedServerTest();

    // On top of the tables given so far.
    void UseTables(const Sheets& sheets);
    // Logs in as player 7 at chapter 5 and level 10, with that state besides. Members of "main" are merged.
    void LogIn(std::string_view state = "{}");
    // Dispatches an incremental block.
    void Apply(std::string_view change, const std::string& api = "test");
    void EnterHall();

    void Answer(const std::string& path, std::string body) { wire.On(path, {.body = std::move(body)}); }
    // Serves the sockets, with next to no game time passing, until the condition holds.
    [[nodiscard]] bool Await(const std::function<bool()>& condition);
    // Until every request sent so far has had its outcome.
    void Settle();
    const engine::HttpRequest& LastRequest(std::string_view path) const;

    // A callback that appends "name:JSON" to `heard`.
    server::Reply Note(std::string name);
    // Appends those name events to `heard` in the same way.
    void Listen(const Lines& eventNames);
    // How often that form has been asked for.
    int Opened(ui::EUIFormId form);
    static bool Dot(server::ERedDotSingleType single) { return server::Hall().RedDotManager().CheckRedDot(single); }

    LoopbackServer wire;
    Lines heard;

private:
    Sheets m_sheets;
};

} // namespace tests
