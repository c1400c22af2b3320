/*
 * Logs a client in and records what passes between it and the server. Attach hooks the log, the
 * two places a login can lead to and the in-process transport. Each request is then noted,
 * answered from `answers` or by the server, and changed by `amendments` on its way back. LogIn
 * relies on the counters that Attach installs to see that the player was let in.
 */
#include "tests/client/PlayerTest.h"

#include "base/Log.h"
#include "base/Text.h"
#include "engine/net/InProcessTransport.h"
#include "engine/net/Network.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"
#include "server/routing/ItemServerData.h"
#include "shell/procedures/ProcedureLogin.h"

namespace tests {
namespace {

std::string NameOf(const engine::HttpRequest& request) {
    // The part after the last slash, so a path ending in /item/use is known as "use".
    return base::Split(request.url, '/').back();
}

} // namespace

PlayerTest::PlayerTest(app::Sdk sdk) : ClientTest({.client = {.sdk = sdk}}) {
    Attach();
}

PlayerTest::~PlayerTest() {
    // The sink set in Attach writes to `logLines`, which is destroyed before the base class's
    // destructor shuts the engine down. Without this empty sink, a line logged during the shutdown
    // would go to a dead vector.
    base::SetLogSink([](base::LogLevel, std::string_view) {});
}

void PlayerTest::Attach() {
    base::SetLogSink([this](base::LogLevel, std::string_view line) { logLines.emplace_back(line); });
    shell::ProcedureLogin::Destinations::Get() = {[this] { ++hallEntries; }, [this] { ++tutorialEntries; }};

    auto& transport = dynamic_cast<engine::InProcessTransport&>(engine::Network::GetTransport());
    // The capture is made before the assignment, so `server` keeps the handler that was there and
    // the new one can pass requests on to it.
    transport.onRequest = [this, server = transport.onRequest](const engine::HttpRequest& request) {
        requests.push_back(request);
        const std::string name = NameOf(request);
        // A canned answer takes precedence and the server never sees the request. It still goes
        // through the amendments below if both are set for the same name.
        engine::HttpResponse response = answers.contains(name) ? answers[name] : server(request);
        // A reply that is lost stays lost: there is nothing to change.
        if (amendments.contains(name) && !response.body.empty()) {
            base::Json reply = base::ParseJson(response.body);
            amendments[name](reply);
            response.body = base::WriteJson(reply);
        }
        return response;
    };
}

void PlayerTest::Relaunch() {
    driver.Relaunch();
    // The hooks are set again for the new run. Counters, requests, log lines and canned answers
    // carry over from the run before.
    Attach();
}

void PlayerTest::LogIn(const std::string& account) {
    // The counters are not reset by a relaunch, so the wait is for a rise. After one login the sum
    // is 1, and the next login is done when it reaches 2.
    const int before = hallEntries + tutorialEntries;
    if (driver.GetClient().GetOptions().sdk == app::Sdk::Plain) {
        driver.Until([] { return drive::Driver::CanTap("m_Btn_start"); }, "the login form");
        drive::Driver::Find("m_Input_PlayerId")->GetComponent<engine::InputField>()->SetText(account);
        driver.Tap("m_Btn_start");
    }
    driver.Until([&] { return hallEntries + tutorialEntries > before; }, "the login");
    driver.Wait(0.5f);
}

void PlayerTest::Answer(const std::string& name, const base::Json& body) {
    answers[name] = {.body = base::WriteJson(body)};
}

std::vector<base::Json> PlayerTest::Posted(std::string_view name) const {
    std::vector<base::Json> bodies;
    for (const engine::HttpRequest& request : requests)
        if (NameOf(request) == name) bodies.push_back(base::ParseJson(request.body));
    return bodies;
}

int PlayerTest::Owned(int itemId) {
    // Reads the client's own item block, so it tells what the client believes, which may differ
    // from what the server holds.
    return server::Block<server::ItemServerData>().GetItemAmountById(itemId);
}

bool PlayerTest::Shows(std::string_view text) {
    return std::ranges::any_of(engine::Scene::FindAll<engine::Label>(),
                               [&](const engine::Label* label) { return base::Contains(label->Text(), text); });
}

int PlayerTest::TimesLogged(std::string_view text) const {
    return static_cast<int>(
        std::ranges::count_if(logLines, [&](const std::string& line) { return base::Contains(line, text); }));
}

} // namespace tests
